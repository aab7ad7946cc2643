// How texts from the definition file are shown.
#include "check/report/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_name_text.h"
#include "text/cp932_table.h"
#include "text/shift_jis.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

TEST(ShownText, IsUtf8WithEscapesForWhatIsNoCharacter) {
  struct Case {
    std::string shiftJis;
    std::string shown;
  };
  const Case cases[] = {
      {"CODE", "CODE"},
      {"", ""},
      {"\x8C\xA9\x8F\x6F", "見出"},
      {"\xB6\xC5", "ｶﾅ"},  // half-width katakana, one byte each
      {"A\\B", "A\\\\B"},
      {"\x01\x7F", "\\x01\\x7F"},
      {"A\0B"s, "A\\x00B"},
      {"\x80\xA0\xFD\xFE\xFF", "\\x80\\xA0\\xFD\\xFE\\xFF"},
      {"\x81", "\\x81"},      // a lead byte at the end
      {"\x81 A", "\\x81 A"},  // a lead byte before no trail byte of its code
      {"\x81"
       "A",
       "、"},                       // 0x41 is a trail byte
      {"\x85\x40", "\\x85@"},       // a code the page leaves unassigned
      {"\xEF\xBB\xBF", "\\xEFｻｿ"},  // a UTF-8 byte-order mark read as Shift-JIS
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.shiftJis));
    EXPECT_EQ(shownText(c.shiftJis), c.shown);
  }
}

TEST(ShownText, FileNamesAreUtf8AsTheyAreAndEscapedWhereTheyAreNot) {
  struct Case {
    std::string name;
    std::string shown;
    // Where a backslash separates names, when that is shown otherwise.
    std::optional<std::string> separating = std::nullopt;
  };
  const Case cases[] = {
      {"a.cfg", "a.cfg"},
      {"定義/見出し.cfg", "定義/見出し.cfg"},
      {"C:\\dir\\a.cfg", "C:\\\\dir\\\\a.cfg", "C:\\dir\\a.cfg"},
      {"x\\x0Ay.cfg", "x\\\\x0Ay.cfg", "x\\x0Ay.cfg"},  // not the line feed's escape
      {"x\ny.cfg", "x\\x0Ay.cfg"},
      {"\x8C\xA9.cfg", "\\x8C\\xA9.cfg"},  // a Shift-JIS name
      {"a\x01\tb", "a\\x01\\x09b"},        // control characters
      {"a\0b"s, "a\\x00b"},
      {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},  // an escape sequence that sets a title
      {"a\x7F", "a\\x7F"},                         // DEL
      {"\xC2\x85", "\\u{0085}"},                   // NEL, a C1 control that ends a line
      {"\xC2\x9B"
       "2J",
       "\\u{009B}2J"},                                             // CSI, which begins a sequence
      {"\xC2\x80\xC2\x9F\xC2\xA0", "\\u{0080}\\u{009F}\xC2\xA0"},  // C1 and no more
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "a\\u{2028}b\\u{2029}"},  // line, paragraph
      {"\xE2\x80\xAA\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA9",
       "\\u{202A}\\u{202E}\\u{2066}\\u{2069}"},  // bidirectional controls
      {"\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA",
       "\\u{2029}\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},  // and their neighbours
      {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},                   // U+FFFD written as such
      {"\xC3", "\\xC3"},                                  // a lead byte at the end
      {"\xC0\xAF", "\\xC0\\xAF"},                         // an overlong form of "/"
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},                // and another
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},       // past U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},           // four bytes, a character
      {"\xE3\x81", "\\xE3\\x81"},                         // a character cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    EXPECT_EQ(shownFileName(c.name, false), c.shown);
    EXPECT_EQ(shownFileName(c.name, true), c.separating.value_or(c.shown));
    EXPECT_EQ(shownFileName(c.name),
              backslashSeparatesNames() ? c.separating.value_or(c.shown) : c.shown);
  }
}

// Where a backslash may stand in a name, every escape begins with one and a backslash of the
// name is doubled: what is shown tells the bytes, so no two names are shown alike.
TEST(ShownText, NoTwoFileNamesAreShownAlike) {
  std::vector<std::string> names;
  for (int a = 0; a < 256; ++a) {
    names.emplace_back(1, static_cast<char>(a));
    for (int b = 0; b < 256; ++b) names.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  // Characters the escapes are written with, and the controls past ASCII, around a backslash.
  const std::string pieces[] = {"\\", "x",        "0A",           "u{0085}", "}",
                                "\n", "\xC2\x85", "\xE2\x80\xAE", "\xC2",    "\xEF\xBF\xBD"};
  for (const std::string& a : pieces) {
    for (const std::string& b : pieces) {
      for (const std::string& c : pieces) names.push_back(a + b + c);
    }
  }
  std::map<std::string, std::string> shown;
  for (const std::string& name : names) {
    auto [at, added] = shown.emplace(shownFileName(name, false), name);
    EXPECT_TRUE(added || at->second == name)
        << ::testing::PrintToString(name) << " and " << ::testing::PrintToString(at->second)
        << " are both shown as " << at->first;
  }
}

}  // namespace
}  // namespace rowsplit
