#include "platform/windows/console_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "platform/windows/test_handles.h"

namespace rowsplit::windows {
namespace {

using namespace std::string_literals;

// Collects the text, piece by piece, and refuses every piece after the first `piecesTaken`.
class TextSink final : public WideSink {
 public:
  explicit TextSink(size_t piecesTaken = SIZE_MAX) : piecesTaken_(piecesTaken) {}

  bool write(const wchar_t* text, size_t length) override {
    if (pieces.size() == piecesTaken_) return false;
    pieces.emplace_back(text, length);
    return true;
  }

  std::wstring text() const {
    std::wstring all;
    for (const std::wstring& piece : pieces) all += piece;
    return all;
  }

  std::vector<std::wstring> pieces;

 private:
  size_t piecesTaken_;
};

// The text of `writes`, each handed over on its own with the lead byte carried between them:
// the first parts of a line, then the last, which ends it when `endsLine`.
std::wstring shown(const std::vector<std::string>& writes, bool endsLine = true) {
  TextSink sink;
  char pending = 0;
  for (size_t i = 0; i < writes.size(); ++i) {
    EXPECT_TRUE(writeShiftJisText(writes[i], endsLine && i + 1 == writes.size(), pending, sink));
  }
  return sink.text();
}

// 警告:レコード ｱ, with a line end: double-byte, ASCII and half-width katakana characters.
const std::string kMixed = "\x8C\x78\x8D\x90:\x83\x8C\x83\x52\x81\x5B\x83\x68 \xB1\r\n";
const std::wstring kMixedText = L"\u8B66\u544A:\u30EC\u30B3\u30FC\u30C9 \uFF71\r\n";

TEST(ConsoleText, ShowsTheCharactersOfShiftJisBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring text;
  };
  const Case cases[] = {
      {"nothing", "", L""},
      {"ASCII as it is", "a b~", L"a b~"},
      {"double-byte, ASCII and half-width", kMixed, kMixedText},
      {"0x5C and 0x7E are the backslash and the tilde of code page 932", "\\~", L"\\~"},
      {"second bytes from the bottom (0x40) and the top (0xFC) of their range",
       "\x81\x40\x88\x9F\x81\xFC", L"\u3000\u4E9C\u25EF"},
      {"codes without a character, as a POSIX terminal shows them too", "\x85\x40\x80\xA0\xFD",
       L"\u30FB\u30FB\u30FB\u30FB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown({c.bytes}), c.text);
  }
}

TEST(ConsoleText, CarriesACharacterSplitBetweenWritesOver) {
  // Cut at every place before its line end, between the two bytes of a character too, the
  // text is the same. (A line end is never cut: its two bytes are kept together.)
  for (size_t cut = 0; cut + 2 <= kMixed.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(shown({kMixed.substr(0, cut), kMixed.substr(cut)}), kMixedText);
  }
  // One byte at a time, and then the line end.
  std::vector<std::string> bytes;
  for (char c : kMixed.substr(0, kMixed.size() - 2)) bytes.emplace_back(1, c);
  bytes.emplace_back("\r\n");
  EXPECT_EQ(shown(bytes), kMixedText);
  // A write that is the second byte alone, and an empty write between the two.
  EXPECT_EQ(shown({"\x83", "", "\x41"}), L"\u30A2");
}

TEST(ConsoleText, AFirstByteWithoutItsSecondShowsAsAQuestionMark) {
  // Every first byte is a valid second byte too: only bytes outside 0x40-0xFC, and 0x7F, end
  // a character early.
  struct Case {
    const char* name;
    std::vector<std::string> writes;
    std::wstring text;
  };
  const Case cases[] = {
      // The line end is no second byte: it stays a line end.
      {"before a carriage return", {"\x83\r\n"}, L"?\r\n"},
      {"before 0x7F, itself shown as a control", {"\x83\x7F"}, L"??"},
      {"at the end of one write, a line end starting the next", {"ab\x83", "\r\n"}, L"ab?\r\n"},
      {"at the end of the last write", {"ab\x83"}, L"ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(c.writes), c.text);
  }
}

// A console acts on control characters (Windows 10 and later on VT sequences too): those of
// the data are shown as "?", one column each, and only the CR LF that ends a line is one.
TEST(ConsoleText, ShowsTheDatasControlCharactersAsQuestionMarks) {
  struct Case {
    const char* name;
    std::vector<std::string> writes;
    bool endsLine;
    std::wstring text;
  };
  const Case cases[] = {
      {"every C0 control and DEL",
       {"\x01\x07\x08\t\n\x0B\x0C\r\x1A\x1B\x1F\x7F\0 \r\n"s},
       true,
       L"????????????? \r\n"},
      {"an escape sequence, and a CR LF of the data before the line's own",
       {"\x1B]0;title\x07\r\nx\x1B[2J\r\n"},
       true,
       L"?]0;title???x?[2J\r\n"},
      {"a line of nothing but its end", {"\r\n"}, true, L"\r\n"},
      {"the first part of a long line: its CR LF is the data's",
       {"ab\r\n", "cd\r\n"},
       false,
       L"ab??cd??"},
      {"a lone line feed ends no line", {"ab\n"}, true, L"ab?"},
      {"a double-byte character cut before a control", {"\x83", "\x1B\r\n"}, true, L"??\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(c.writes, c.endsLine), c.text);
  }
}

TEST(ConsoleText, LongTextGoesOutInPiecesOfWholeCharacters) {
  // 5000 double-byte characters after one ASCII byte, so that no piece ends where a byte count
  // would end it.
  std::string bytes = "x";
  std::wstring text = L"x";
  for (int i = 0; i < 5000; ++i) {
    bytes += "\x83\x41";
    text += L'\u30A2';
  }
  TextSink sink;
  char pending = 0;
  EXPECT_TRUE(writeShiftJisText(bytes, true, pending, sink));
  EXPECT_EQ(pending, 0);
  EXPECT_EQ(sink.text(), text);
  EXPECT_GT(sink.pieces.size(), 1u);
  for (const std::wstring& piece : sink.pieces) EXPECT_LE(piece.size(), 4096u);
}

TEST(ConsoleText, ReportsASinkThatRefusesText) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "\x83\x41";
  for (size_t taken : {0, 1}) {
    SCOPED_TRACE(taken);
    TextSink sink(taken);
    char pending = 0;
    EXPECT_FALSE(writeShiftJisText(bytes, true, pending, sink));
    EXPECT_EQ(sink.pieces.size(), taken);
  }
}

TEST(ConsoleChoice, FilesPipesAndNulTakeBytes) {
  testing::Pipe pipe;
  testing::TemporaryDirectory directory;
  testing::Handle file(
      testing::openFile(directory.path() / L"out.lst", GENERIC_WRITE, CREATE_ALWAYS));
  testing::Handle nul(testing::openFile(L"NUL", GENERIC_WRITE, OPEN_EXISTING));
  ASSERT_NE(nul.get(), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(isConsole(pipe.writeEnd().get()));
  EXPECT_FALSE(isConsole(file.get()));
  EXPECT_FALSE(isConsole(nul.get()));
  EXPECT_FALSE(isConsole(nullptr));
  EXPECT_FALSE(isConsole(INVALID_HANDLE_VALUE));
}

TEST(ConsoleChoice, AConsoleTakesCharacters) {
  testing::Handle console(
      testing::openFile(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING));
  if (console.get() == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no console here";
  EXPECT_TRUE(isConsole(console.get()));
}

// The text of the UTF-8 `writes`, each handed over on its own with a split character carried.
std::wstring shownUtf8(const std::vector<std::string>& writes) {
  TextSink sink;
  char pending[3] = {};
  uint8_t pendingCount = 0;
  for (const std::string& bytes : writes) {
    EXPECT_TRUE(writeUtf8Text(bytes, pending, pendingCount, sink));
  }
  return sink.text();
}

// 警告: ｱ 𠀋, with a line end: three-byte, ASCII and four-byte characters in UTF-8.
const std::string kUtf8 = "\xE8\xAD\xA6\xE5\x91\x8A: \xEF\xBD\xB1 \xF0\xA0\x80\x8B\n";
const std::wstring kUtf8Text = L"\u8B66\u544A: \uFF71 \U0002000B\n";

TEST(ConsoleText, ShowsTheCharactersOfUtf8BytesWhereverTheWritesEnd) {
  EXPECT_EQ(shownUtf8({kUtf8}), kUtf8Text);
  for (size_t cut = 0; cut <= kUtf8.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(shownUtf8({kUtf8.substr(0, cut), kUtf8.substr(cut)}), kUtf8Text);
  }
  std::vector<std::string> bytes;
  for (char c : kUtf8) bytes.emplace_back(1, c);
  EXPECT_EQ(shownUtf8(bytes), kUtf8Text);
  // A long text goes out in pieces that cut no character.
  std::string longBytes;
  std::wstring longText;
  for (int i = 0; i < 3000; ++i) {
    longBytes += "a\xE3\x81\x82";
    longText += L"a\u3042";
  }
  EXPECT_EQ(shownUtf8({longBytes}), longText);
}

TEST(ConsoleText, Utf8BytesThatFormNoCharacterShowAsTheReplacementCharacter) {
  EXPECT_EQ(shownUtf8({"a\xE3\x81", "b"}), L"a\uFFFDb");
  EXPECT_EQ(shownUtf8({"\xFFz"}), L"\uFFFDz");
}

}  // namespace
}  // namespace rowsplit::windows
