// A read fed the text in pieces must do exactly what it does on the whole text: the pass over a
// definition file cuts the file wherever its pieces end.
#include "definitions/token_read.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/shift_jis.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// Everything a complete read tells, and how many bytes it took.
struct Outcome {
  size_t taken;
  ReadConditions conditions;
  bool stored;
  uint16_t value;
  std::string text;
  uint64_t skipped;
  uint64_t length;
  bool cutShort;
  uint32_t wholeValue;
  unsigned base;
  bool zeroBeforeDecimalDigit;
  bool skippedLineFeed;
  bool stoppedAtLineFeed;
  std::string textBeforeZeroByte;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "{taken " << o.taken << ", eof " << o.conditions.endOfFile << " failed "
      << o.conditions.failed << " broken " << o.conditions.broken << ", stored " << o.stored
      << " value " << o.value << ", text " << ::testing::PrintToString(o.text) << ", skipped "
      << o.skipped << " length " << o.length << " cut " << o.cutShort << ", whole " << o.wholeValue
      << " base " << o.base << " zero before digit " << o.zeroBeforeDecimalDigit
      << ", skipped line feed " << o.skippedLineFeed << " stopped at line feed "
      << o.stoppedAtLineFeed << ", before zero " << ::testing::PrintToString(o.textBeforeZeroByte)
      << "}";
}

// Runs a read of `kind` over `text`, cut after each offset in `cuts`, then at the end of the
// text as the end of the file.
Outcome runRead(ReadKind kind, size_t capacity, std::string_view text,
                const std::vector<size_t>& cuts) {
  TokenRead read(kind, capacity);
  size_t taken = 0;
  size_t from = 0;
  std::vector<size_t> ends = cuts;
  ends.push_back(text.size());
  for (size_t end : ends) {
    if (read.complete()) break;
    std::string_view piece = text.substr(from, end - from);
    size_t got = read.feed(piece);
    taken += got;
    if (got < piece.size()) {
      EXPECT_TRUE(read.complete()) << "left bytes and is not complete";
    }
    from = end;
  }
  if (!read.complete()) read.finish();
  EXPECT_TRUE(read.complete());
  if (kind == ReadKind::word) {
    EXPECT_EQ(read.textBeforeZeroByte(), untilZeroByte(read.text()));
  }
  return {taken,
          read.conditions(),
          read.stored(),
          read.value(),
          std::string(read.text()),
          read.skipped(),
          read.length(),
          read.cutShort(),
          read.wholeValue(),
          read.base(),
          read.zeroBeforeDecimalDigit(),
          read.skippedLineFeed(),
          read.stoppedAtLineFeed(),
          kind == ReadKind::word ? std::string(read.textBeforeZeroByte()) : std::string()};
}

TEST(TokenRead, GivesTheSameResultWhereverTheTextIsCut) {
  struct Case {
    ReadKind kind;
    size_t capacity;
    std::string text;
  };
  const std::string longWord(120, 'W');
  const Case cases[] = {
      {ReadKind::number, 0, "  \n\t42 rest"},
      {ReadKind::number, 0, "-0x1fz"},
      {ReadKind::number, 0, "0x"},
      {ReadKind::number, 0, "0"},
      {ReadKind::number, 0, "0 1"},
      {ReadKind::number, 0, " 0\n"},
      {ReadKind::number, 0, "7 x"},
      {ReadKind::number, 0, std::string(48, '9') + " "},
      {ReadKind::number, 0, std::string(49, '9') + " "},
      {ReadKind::number, 0, std::string(50, '9') + " "},
      {ReadKind::number, 0, "0777"},
      {ReadKind::number, 0, "0128"},
      {ReadKind::number, 0, "08"},
      {ReadKind::number, 0, "- 5"},
      {ReadKind::number, 0, "+"},
      {ReadKind::number, 0, "   "},
      {ReadKind::number, 0, "4294967297"},
      {ReadKind::number, 0, "12ab"},
      {ReadKind::number, 0, "0x 1"},
      {ReadKind::number, 0, "//3"},
      {ReadKind::word, 0, " \n NAME next"},
      {ReadKind::word, 0, "  " + longWord + " x"},
      {ReadKind::word, 0, "AB\0CD EF"s},
      {ReadKind::word, 0, std::string(48, 'N') + "\0x y"s},
      {ReadKind::word, 0, std::string(49, 'N') + "\0x y"s},
      {ReadKind::word, 0, "\0"s + std::string(60, 'N') + " y"},
      {ReadKind::word, 0, "\x83\x41\x83\x42"},
      {ReadKind::word, 0, "\n\n"},
      {ReadKind::word, 0, "tail"},
      {ReadKind::line, 255, "abc\ndef"},
      {ReadKind::line, 5, "abcdefgh"},
      {ReadKind::line, 4, "abc\nX"},
      {ReadKind::line, 255, ""},
      {ReadKind::line, 255, "no end"},
      {ReadKind::line, 1, "abc"},
      {ReadKind::rest, 50, " /X 2\nnext"},
      {ReadKind::rest, 50, "\nnext"},
      {ReadKind::rest, 50, std::string(80, '-') + "/X"},
      {ReadKind::rest, 4, "abcdef"},
      {ReadKind::rest, 50, "abc"},
      {ReadKind::rest, 50, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    Outcome whole = runRead(c.kind, c.capacity, c.text, {});
    for (size_t cut = 0; cut <= c.text.size(); ++cut) {
      SCOPED_TRACE(cut);
      EXPECT_EQ(runRead(c.kind, c.capacity, c.text, {cut}), whole);
    }
    std::vector<size_t> everyByte;
    for (size_t cut = 1; cut < c.text.size(); ++cut) everyByte.push_back(cut);
    EXPECT_EQ(runRead(c.kind, c.capacity, c.text, everyByte), whole) << "byte by byte";
  }
}

TEST(TokenRead, TellsHowANumberWasWritten) {
  struct Case {
    std::string text;
    uint32_t wholeValue;
    uint16_t value;
    unsigned base;
    bool zeroBeforeDecimalDigit;
  };
  const Case cases[] = {
      {"186", 186, 186, 10, false},    {"010", 8, 8, 8, false},
      {"0x1F", 31, 31, 16, false},     {"-0X10", 0xFFFFFFF0, 0xFFF0, 16, false},
      {"0", 0, 0, 10, false},          {"08", 0, 0, 10, true},
      {"09 ", 0, 0, 10, true},         {"07", 7, 7, 8, false},
      {"0 8", 0, 0, 10, false},  // the 8 is not the number's next byte
      {"0a", 0, 0, 10, false},         {"70000", 70000, 4464, 10, false},
      {"65539", 65539, 3, 10, false},  {"-1", 0xFFFFFFFF, 0xFFFF, 10, false},
      {"4294967297", 1, 1, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Outcome number = runRead(ReadKind::number, 0, c.text, {});
    EXPECT_TRUE(number.stored);
    EXPECT_EQ(number.wholeValue, c.wholeValue);
    EXPECT_EQ(number.value, c.value);
    EXPECT_EQ(number.base, c.base);
    EXPECT_EQ(number.zeroBeforeDecimalDigit, c.zeroBeforeDecimalDigit);
  }
}

TEST(TokenRead, KeepsTheFirst49BytesOfAToken) {
  Outcome word = runRead(ReadKind::word, 0, "  " + std::string(100, 'N') + " x", {60});
  EXPECT_EQ(word.text, std::string(49, 'N'));
  EXPECT_EQ(word.length, 100u);
  EXPECT_EQ(word.skipped, 2u);
  EXPECT_EQ(word.taken, 102u);
}

TEST(TokenRead, KnownRunsAreTakenAsIfLookedAt) {
  const std::string text = "    " + std::string(70, 'k') + " next";
  Outcome plain = runRead(ReadKind::word, 0, text, {});
  TokenRead read(ReadKind::word);
  size_t taken = read.feed(text, 4, true);
  EXPECT_TRUE(read.complete());
  EXPECT_EQ(taken, plain.taken);
  EXPECT_EQ(read.text(), plain.text);
  TokenRead inWord(ReadKind::word);
  taken = inWord.feed(text.substr(0, 10));
  taken += inWord.feed(text.substr(10), 64, false);
  EXPECT_EQ(taken, plain.taken);
  EXPECT_EQ(inWord.text(), plain.text);
  EXPECT_EQ(inWord.length(), plain.length);
}

// A word's run that a piece measured once, with a zero byte among the bytes kept or past them:
// what an area stores of the word ends at a kept zero byte alone.
TEST(TokenRead, AKnownRunEndsTheStoredWordOnlyAtAKeptZeroByte) {
  struct Case {
    size_t zeroAt;  // in the run, which follows the word's first byte
    size_t stored;
  };
  const Case cases[] = {{3, 4}, {47, 48}, {48, TokenRead::kKept}, {60, TokenRead::kKept}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeroAt);
    std::string run(70, 'k');
    run[c.zeroAt] = '\0';
    TokenRead read(ReadKind::word);
    read.feed("k");
    read.feed(run + " next", run.size(), false);
    EXPECT_TRUE(read.complete());
    EXPECT_EQ(read.textBeforeZeroByte().size(), c.stored);
    EXPECT_EQ(read.textBeforeZeroByte(), untilZeroByte(read.text()));
  }
}

TEST(TokenRead, ARefusedReadFailsAndReadsNothing) {
  for (ReadKind kind : {ReadKind::number, ReadKind::word, ReadKind::line, ReadKind::rest}) {
    TokenRead read = TokenRead::refused(kind);
    EXPECT_TRUE(read.complete());
    EXPECT_TRUE(read.refusedToRead());
    EXPECT_EQ(read.conditions(), (ReadConditions{.failed = true}));
    EXPECT_FALSE(read.stored());
    EXPECT_EQ(read.text(), "");
    EXPECT_EQ(read.feed("123 abc"), 0u);
  }
}

}  // namespace
}  // namespace rowsplit
