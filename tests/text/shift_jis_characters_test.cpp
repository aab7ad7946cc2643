// Shift-JIS shown as characters, by the rule a console and a terminal share.
#include "text/shift_jis_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/shift_jis_utf8.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// The UTF-8 of `writes`, each turned on its own with the lead byte carried between them.
std::string shown(const std::vector<std::string>& writes) {
  std::string all;
  char pending = 0;
  for (const std::string& bytes : writes) {
    std::string out(maxUtf8OfShiftJis(bytes.size()), '\0');
    out.resize(shiftJisToUtf8(bytes, pending, out.data()));
    all += out;
  }
  return all;
}

// 警告:レコード ｱ, with a line end: double-byte, ASCII and half-width katakana characters.
const std::string kMixed = "\x8C\x78\x8D\x90:\x83\x8C\x83\x52\x81\x5B\x83\x68 \xB1\r\n";
const std::string kMixedText = "警告:レコード ｱ\r\n";

TEST(ShiftJisCharacters, ShowsEachCodeByOneRule) {
  struct Case {
    const char* name;
    std::vector<std::string> writes;
    std::string text;
  };
  const Case cases[] = {
      {"nothing", {""}, ""},
      {"ASCII and control bytes as they are", {"a\tb\r\n\x1A\0"s}, "a\tb\r\n\x1A\0"s},
      {"double-byte, ASCII and half-width", {kMixed}, kMixedText},
      {"0x5C and 0x7E are the backslash and the tilde", {"\\~"}, "\\~"},
      {"trail bytes from the bottom (0x40) and the top (0xFC) of their range",
       {"\x81\x40\x88\x9F\x81\xFC"},
       "\u3000\u4E9C\u25EF"},
      {"a pair the code page leaves without a character", {"\x85\x40"}, "・"},
      {"single bytes without a character", {"\x80\xA0\xFD\xFE\xFF"}, "・・・・・"},
      {"a lead byte at the end of a line", {"\x83\r\n"}, "?\r\n"},
      {"a lead byte before 0x7F, which is no trail byte", {"\x83\x7F"}, "?\x7F"},
      {"a lead byte before a blank, then a whole pair", {"\x83 \x83\x41"}, "? ア"},
      {"a lead byte that ends one write and a line end that starts the next",
       {"ab\x83", "\r\n"},
       "ab?\r\n"},
      {"a lead byte that ends one write and a byte without a character after it",
       {"\x83", "\xFD"},
       "?・"},
      {"a lead byte at the end of the last write waits", {"ab\x83"}, "ab"},
      {"a lead byte carried over an empty write", {"\x83", "", "\x41"}, "ア"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shown(c.writes), c.text);
  }
}

TEST(ShiftJisCharacters, CarriesACharacterCutBetweenWritesOver) {
  for (size_t cut = 0; cut <= kMixed.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(shown({kMixed.substr(0, cut), kMixed.substr(cut)}), kMixedText);
  }
  std::vector<std::string> bytes;
  for (char c : kMixed) bytes.emplace_back(1, c);
  EXPECT_EQ(shown(bytes), kMixedText);
}

TEST(ShiftJisCharacters, NeverWritesMoreThanItsBound) {
  // The longest UTF-8 for their bytes: a "?" before a three-byte stand-in, and three bytes for
  // every byte after it.
  char pending = '\x83';
  const std::string bytes = "\xFD\xFD\xB1";
  std::string out(maxUtf8OfShiftJis(bytes.size()), '\0');
  EXPECT_EQ(shiftJisToUtf8(bytes, pending, out.data()), out.size());
  EXPECT_EQ(out, "?・・ｱ");
}

}  // namespace
}  // namespace rowsplit
