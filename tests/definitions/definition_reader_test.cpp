#include "definitions/definition_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "definitions/text_mode_file.h"
#include "support/definition_text.h"
#include "support/memory_source.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// The conditions of a reader, for comparing them in one expectation.
struct Conditions {
  // Set when a read runs into the end of the text, even one that succeeded: the last word of a
  // file sets it alone. The digits of a number are the exception and end there without setting it.
  bool endOfFile = false;
  // Set when a read got nothing it could use, or was refused because a condition was already set.
  bool failed = false;
  // Set by a hexadecimal number cut off after "0x" at the end of the text, and from the start for
  // an unopened file.
  bool broken = false;
  bool operator==(const Conditions&) const = default;
};

// Lets GoogleTest print both sides of a failed comparison by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Conditions& c) {
  return os << "{endOfFile " << c.endOfFile << ", failed " << c.failed << ", broken " << c.broken
            << "}";
}

Conditions conditionsOf(const DefinitionReader& reader) {
  // The order must be that of the members of Conditions; as all three are bool, a swap would
  // compile unnoticed.
  return {reader.endOfFile(), reader.failed(), reader.broken()};
}

constexpr Conditions kClear{};

TEST(TextModeFile, DropsEveryCarriageReturnAndEndsAtCtrlZ) {
  struct Case {
    std::string raw;
    std::string text;
  };
  const std::string ctrlZ = "\x1A";
  const Case cases[] = {
      {"1 T 8 0 2\r\n3 A\r\n", "1 T 8 0 2\n3 A\n"},
      // A lone CR ends no line: it is simply gone.
      {"AB\rCD\r", "ABCD"},
      {"\r\r\n\r", "\n"},
      // Ctrl-Z hides the rest of the file; the first one decides.
      {"1 T\n" + ctrlZ + "2 X\n", "1 T\n"},
      {"a" + ctrlZ + "b" + ctrlZ + "c", "a"},
      {ctrlZ + "1 T 8 0 2\n", ""},
      // Every other byte is kept.
      {"A\0B\x81\x40\xFF\n"s, "A\0B\x81\x40\xFF\n"s},
      // Pieces of nothing but carriage returns, and a text longer than one piece.
      {std::string(3 * TextModeFile::kPieceSize, '\r') + "x", "x"},
      {std::string(TextModeFile::kPieceSize + 7, 'y') + "\r\n",
       std::string(TextModeFile::kPieceSize + 7, 'y') + "\n"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw.substr(0, 40));
    EXPECT_EQ(testing::definitionText(c.raw), c.text);
    // However the bytes arrive, the text is the same.
    for (size_t pieceSize : {1, 2, 3, 4096}) {
      SCOPED_TRACE(pieceSize);
      EXPECT_EQ(testing::definitionText(c.raw, pieceSize), c.text);
    }
  }
}

TEST(TextModeFile, StopsReadingAtCtrlZAndReportsAReadError) {
  // Nothing after the Ctrl-Z is asked of the source, however much follows it.
  const std::string raw = "1 T\x1A" + std::string(100000, 'z');
  testing::MemorySource source(raw, 4);
  ASSERT_TRUE(source.open());
  TextModeFile file(source);
  EXPECT_EQ(file.next(), "1 T");
  EXPECT_EQ(file.next(), "");
  EXPECT_TRUE(file.endedAtCtrlZ());
  EXPECT_FALSE(file.readError());

  testing::MemorySource failing("1 T 8 0 2\n1 A", 3);
  failing.failAfter(6);
  ASSERT_TRUE(failing.open());
  TextModeFile broken(failing);
  std::string text;
  for (std::string_view piece; !(piece = broken.next()).empty();) text += piece;
  EXPECT_EQ(text, "1 T 8 ");
  EXPECT_TRUE(broken.readError());
}

TEST(DefinitionReader, NumberForms) {
  struct Case {
    std::string_view text;
    uint16_t value;
    std::string_view unread;  // what the number leaves for the next read
  };
  // Two steps shape a value: digits build up modulo 2^32, then the low 16 bits are stored.
  // "0x123456789" becomes 0x23456789 and then 0x6789; "-4294967295" wraps to 1. "0128" is 1 * 8 +
  // 2 = 10.
  const Case cases[] = {
      {"0x1F", 31, ""},
      {"0X1f", 31, ""},
      {"0xABCD", 0xABCD, ""},
      {"0x1g", 1, "g"},
      {"010", 8, ""},
      {"0777", 511, ""},
      {"0128", 10, "8"},  // octal digits stop at 8
      {"07", 7, ""},
      {"0", 0, ""},
      {"0 5", 0, " 5"},
      {"08", 0, "8"},  // 0, and the 8 is the next read's
      {"09", 0, "9"},
      {"0a", 0, "a"},
      {"+7", 7, ""},
      {"-0x10", static_cast<uint16_t>(-16), ""},
      {"-010", static_cast<uint16_t>(-8), ""},
      {"-08", 0, "8"},
      {"-0", 0, ""},
      {"-1", 0xFFFF, ""},
      {"70000", 4464, ""},  // the low 16 bits
      {"65537", 1, ""},
      {"65535", 0xFFFF, ""},
      {"4294967297", 1, ""},  // built modulo 2^32, no overflow check
      {"-4294967295", 1, ""},
      {"0x123456789", 0x6789, ""},
      {"12ab", 12, "ab"},
      {"12/X", 12, "/X"},
      {" \t\n\v\f 42 ", 42, " "},  // whitespace before it, newlines included, is skipped
      {"\n\n\n3\n", 3, "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DefinitionReader reader(c.text);
    // No case expects 0xBEEF, so a read that reports success without storing is caught.
    uint16_t value = 0xBEEF;
    EXPECT_TRUE(reader.readNumber(value));
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(c.text.substr(reader.position()), c.unread);
    EXPECT_EQ(conditionsOf(reader), kClear);  // the end of the file ends digits, nothing more
  }
}

TEST(DefinitionReader, SignedDestinationTakesTheSameLow16Bits) {
  struct Case {
    std::string_view text;
    int16_t value;
  };
  // The same 16 bits read as signed: 40000 - 65536 = -25536, and 0x8000 is the lowest value,
  // -32768.
  const Case cases[] = {
      {"-1", -1}, {"40000", -25536}, {"0x8000", -32768}, {"32767", 32767}, {"-0x10", -16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DefinitionReader reader(c.text);
    int16_t value = 99;
    EXPECT_TRUE(reader.readNumber(value));
    EXPECT_EQ(value, c.value);
  }
}

TEST(DefinitionReader, NumberFailuresStoreNothingAndSetTheirConditions) {
  struct Case {
    std::string_view text;
    Conditions conditions;
    size_t position;  // nothing but whitespace, a sign and "0x" is consumed
  };
  // Failures do not rewind: the whitespace, sign or "0x" already taken stays taken, so "- 5" stops
  // at 1, in front of the blank. A "0x" followed by a wrong byte is a plain failure; only one at
  // the end of the text is broken.
  const Case cases[] = {
      {"- 5", {.failed = true}, 1},
      {"+ 5", {.failed = true}, 1},
      {"-", {.endOfFile = true, .failed = true}, 1},
      {"  +", {.endOfFile = true, .failed = true}, 3},
      {"0x 5", {.failed = true}, 2},
      {"0xg", {.failed = true}, 2},
      {"0x", {.endOfFile = true, .broken = true}, 2},  // a cut-off hexadecimal number
      {"-0X", {.endOfFile = true, .broken = true}, 3},
      {"abc", {.failed = true}, 0},
      {"  //1", {.failed = true}, 2},
      {"--1", {.failed = true}, 1},
      {"", {.endOfFile = true, .failed = true}, 0},
      {" \n\t\n", {.endOfFile = true, .failed = true}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DefinitionReader reader(c.text);
    uint16_t value = 0xBEEF;
    EXPECT_FALSE(reader.readNumber(value));
    // A caller's earlier value survives a failed read, so the return value or the conditions must
    // be checked before it is used.
    EXPECT_EQ(value, 0xBEEF);
    EXPECT_EQ(conditionsOf(reader), c.conditions);
    EXPECT_EQ(reader.position(), c.position);
  }
}

TEST(DefinitionReader, EveryReadFailsWhileAConditionIsSetUntilCleared) {
  std::string text = testing::definitionText("x 5\nline\n");
  DefinitionReader reader(text);
  uint16_t value = 7;
  // The x is no digit and is not consumed, so the position stays 0 and the x is still there for
  // the word read below.
  EXPECT_FALSE(reader.readNumber(value));
  EXPECT_EQ(conditionsOf(reader), (Conditions{.failed = true}));

  // Nothing is read, and each text read stores an empty text.
  EXPECT_EQ(reader.readWord(), "");
  EXPECT_EQ(reader.readLine(255), "");
  EXPECT_EQ(reader.readRest(50), "");
  EXPECT_FALSE(reader.readNumber(value));
  EXPECT_EQ(value, 7);
  EXPECT_EQ(reader.position(), 0u);

  // Clearing removes the conditions but does not move the position, so reading resumes at the x
  // that stopped the number.
  reader.clearState();
  EXPECT_EQ(conditionsOf(reader), kClear);
  EXPECT_EQ(reader.readWord(), "x");
  EXPECT_TRUE(reader.readNumber(value));
  EXPECT_EQ(value, 5);
}

TEST(DefinitionReader, EndOfFileAloneMakesTheNextReadFail) {
  std::string text = testing::definitionText("abc");
  DefinitionReader reader(text);
  // The word is given in full although it ran into the end; the price is the end-of-file
  // condition, which makes the next read fail without looking at the text.
  EXPECT_EQ(reader.readWord(), "abc");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true}));
  EXPECT_EQ(reader.readRest(50), "");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true, .failed = true}));
}

TEST(DefinitionReader, BrokenByACutOffHexNumberUntilCleared) {
  std::string text = testing::definitionText("0x");
  DefinitionReader reader(text);
  uint16_t value = 1;
  EXPECT_FALSE(reader.readNumber(value));
  // The number read left endOfFile and broken; it is this refused word read that adds failed.
  EXPECT_EQ(reader.readWord(), "");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true, .failed = true, .broken = true}));
  reader.clearState();
  EXPECT_EQ(conditionsOf(reader), kClear);
}

TEST(DefinitionReader, AnUnopenedFileFailsEveryRead) {
  DefinitionReader reader = DefinitionReader::unopened();
  // An unopened file is told from an empty one before the first read: it is broken at once, where
  // the empty one is clear. Reads on it add failed but never endOfFile.
  EXPECT_EQ(conditionsOf(reader), (Conditions{.broken = true}));

  uint16_t value = 0xBEEF;
  EXPECT_FALSE(reader.readNumber(value));
  EXPECT_EQ(value, 0xBEEF);
  EXPECT_EQ(reader.readWord(), "");
  EXPECT_EQ(reader.readLine(255), "");
  EXPECT_EQ(reader.readRest(50), "");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.failed = true, .broken = true}));
}

TEST(DefinitionReader, AnEmptyFileIsOpenAndEndsAtOnce) {
  std::string text = testing::definitionText("");
  DefinitionReader reader(text);
  EXPECT_EQ(conditionsOf(reader), kClear);
  EXPECT_EQ(reader.readWord(), "");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true, .failed = true}));
}

TEST(DefinitionReader, WordsRunToTheNextWhitespaceByte) {
  // Far longer than the 49 bytes a DefinitionRead keeps of a token, to show that the reader gives
  // a word whole.
  const std::string longWord(300, 'W');
  std::string text = testing::definitionText(
      "  one\ttwo\vthree\ffour\nfive six\n"
      // Bytes from 0x80 up, the double-byte blank 0x81 0x40 among them, stay inside a word.
      "\x83\x54\x81\x40\x83\x93\xA0\xFF seven " +
      longWord + " end");
  DefinitionReader reader(text);
  for (std::string_view word : {"one", "two", "three", "four", "five", "six",
                                "\x83\x54\x81\x40\x83\x93\xA0\xFF", "seven"}) {
    EXPECT_EQ(reader.readWord(), word);
  }
  EXPECT_EQ(reader.readWord(), longWord);  // of any length
  // The blank after the long word ended it, so no condition is set; "end" has nothing behind it
  // and sets endOfFile.
  EXPECT_EQ(conditionsOf(reader), kClear);
  EXPECT_EQ(reader.readWord(), "end");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true}));
}

TEST(DefinitionReader, WordKeepsZeroBytes) {
  // The areas a word is copied into end it at its zero byte; the reader itself does not.
  std::string text = testing::definitionText("AB\0CD EF"s);
  // The s suffix gives the string its full length; without it the text would end at the zero byte.
  DefinitionReader reader(text);
  EXPECT_EQ(reader.readWord(), "AB\0CD"s);
  EXPECT_EQ(reader.readWord(), "EF");
}

TEST(DefinitionReader, ReadLineConsumesAtMostCapacityLessOneBytesNewlineCounted) {
  struct Case {
    std::string_view text;
    size_t capacity;
    std::string_view line;
    size_t position;
    Conditions conditions;
  };
  const Case cases[] = {
      {"abc\ndef", 255, "abc", 4, kClear},
      {"  ab \nX", 255, "  ab ", 6, kClear},  // nothing is skipped
      {"\nX", 255, "", 1, kClear},            // an empty line sets nothing
      {"abc\nX", 5, "abc", 4, kClear},        // 4 bytes: abc and the newline
      {"abc\nX", 4, "abc", 3, kClear},        // 3 bytes: the newline stays unread
      {"abcdef\n", 4, "abc", 3, kClear},      // the rest of the line stays unread
      {"abc", 4, "abc", 3, kClear},           // stopped by the capacity, not the end
      {"abc", 255, "abc", 3, {.endOfFile = true}},
      {"", 255, "", 0, {.endOfFile = true, .failed = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " capacity " << c.capacity);
    // Each case needs a fresh reader, since conditions left by one read would make the next one
    // fail.
    DefinitionReader reader(c.text);
    EXPECT_EQ(reader.readLine(c.capacity), c.line);
    EXPECT_EQ(reader.position(), c.position);
    EXPECT_EQ(conditionsOf(reader), c.conditions);
  }
}

TEST(DefinitionReader, ReadLineTakesALongLineInPieces) {
  std::string text = testing::definitionText("abcdefgh\nX");
  DefinitionReader reader(text);
  EXPECT_EQ(reader.readLine(4), "abc");
  EXPECT_EQ(reader.readLine(4), "def");
  // "gh" and the line feed make exactly the 3 bytes allowed, so the line feed is consumed and the
  // next read starts at X. Were the line "abcdef", its line feed would be left over and the third
  // read would give an empty text.
  EXPECT_EQ(reader.readLine(4), "gh");
  EXPECT_EQ(reader.readLine(4), "X");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true}));
}

TEST(DefinitionReader, ReadRestLeavesTheNewlineUnread) {
  struct Case {
    std::string_view text;
    size_t capacity;
    std::string_view rest;
    size_t position;
    Conditions conditions;
  };
  // An empty result has two meanings: at a line feed nothing is set and the position stays, while
  // at the end of the text both endOfFile and failed are set.
  const Case cases[] = {
      {" /X 2\nnext", 50, " /X 2", 5, kClear},
      {"\nnext", 50, "", 0, kClear},  // a newline first sets nothing
      {"abcdef\n", 4, "abc", 3, kClear},
      {"abc\n", 4, "abc", 3, kClear},
      {"abc", 50, "abc", 3, {.endOfFile = true}},
      {"", 50, "", 0, {.endOfFile = true, .failed = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.text << " capacity " << c.capacity);
    DefinitionReader reader(c.text);
    EXPECT_EQ(reader.readRest(c.capacity), c.rest);
    EXPECT_EQ(reader.position(), c.position);
    EXPECT_EQ(conditionsOf(reader), c.conditions);
  }
}

TEST(DefinitionReader, ReadRestTwiceAtANewlineReadsNothing) {
  std::string text = testing::definitionText("ab\ncd");
  DefinitionReader reader(text);
  EXPECT_EQ(reader.readRest(50), "ab");
  EXPECT_EQ(reader.readRest(50), "");
  EXPECT_EQ(conditionsOf(reader), kClear);
  // Only a line read takes the line feed that readRest leaves. Without this step the next readRest
  // would stand at the same line feed and give an empty text again.
  EXPECT_EQ(reader.readLine(255), "");
  EXPECT_EQ(reader.readRest(50), "cd");
}

// Runs one fixed sequence of reads over `raw` and tells what they saw, conditions last.
std::string readEverything(std::string_view raw) {
  std::string text = testing::definitionText(raw);
  DefinitionReader reader(text);
  std::string seen;
  // Declared once for both number reads: a failed second read would show the first number again,
  // not 0.
  uint16_t number = 0;
  // The bar after each item keeps empty reads visible, so the count of bars shows which read gave
  // nothing.
  auto see = [&seen](std::string_view text) { (seen += text) += '|'; };
  reader.readNumber(number);
  see(std::to_string(number));
  see(reader.readWord());
  reader.readNumber(number);
  see(std::to_string(number));
  see(reader.readRest(50));
  see(reader.readLine(255));
  see(reader.readLine(255));
  see(reader.readWord());
  see(reader.readRest(50));
  see(reader.readLine(255));
  see(reader.readLine(255));
  see(reader.readWord());
  seen += std::to_string(reader.endOfFile()) + std::to_string(reader.failed()) +
          std::to_string(reader.broken());
  return seen;
}

TEST(DefinitionReader, CrLfReadsExactlyLikeLf) {
  const std::string_view lf = "186 SAMPLE\n8 /X 2\n\nnext line\nlast rest\n";
  // After " /X 2" the first line read takes the left-over line feed and the second the empty line,
  // hence two empty items. The last word read finds nothing, which gives 110: end of file and
  // failed, not broken.
  EXPECT_EQ(readEverything(lf), "186|SAMPLE|8| /X 2|||next| line||last rest||110");
  EXPECT_EQ(readEverything("186 SAMPLE\r\n8 /X 2\r\n\r\nnext line\r\nlast rest\r\n"),
            readEverything(lf));
}

// With the carriage return gone, "next line" and "last rest" are one line, so readRest takes "
// linelast rest" whole. The two line reads and the word read after it come out empty.
TEST(DefinitionReader, ALoneCarriageReturnIsDropped) {
  // Wherever it stands: inside a word, between tokens, before a line feed.
  EXPECT_EQ(readEverything("1\r86 SAM\rPLE \r8 /X\r 2\r\r\n\r\nnext line\rlast rest\n"),
            "186|SAMPLE|8| /X 2|||next| linelast rest||||110");
}

TEST(DefinitionReader, CtrlZEndsTheFile) {
  std::string text = testing::definitionText("12 AB\x1A 34\n");
  DefinitionReader reader(text);
  uint16_t value = 0;
  EXPECT_TRUE(reader.readNumber(value));
  EXPECT_EQ(reader.readWord(), "AB");
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true}));
  // Clearing does not reopen the text: the 34 behind the Ctrl-Z was never part of it, so the
  // number read meets the end again and leaves 12 in place.
  reader.clearState();
  EXPECT_FALSE(reader.readNumber(value));
  EXPECT_EQ(value, 12);
  EXPECT_EQ(conditionsOf(reader), (Conditions{.endOfFile = true, .failed = true}));
}

}  // namespace
}  // namespace rowsplit
