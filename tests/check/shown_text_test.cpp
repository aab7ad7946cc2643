// How texts from the definition file are shown.
#include "check/report/shown_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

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
  };
  const Case cases[] = {
      {"a.cfg", "a.cfg"},
      {"定義/見出し.cfg", "定義/見出し.cfg"},
      {"C:\\dir\\a.cfg", "C:\\dir\\a.cfg"},          // a Windows path keeps its backslashes
      {"\x8C\xA9.cfg", "\\x8C\\xA9.cfg"},            // a Shift-JIS name
      {"a\x01\tb", "a\\x01\\x09b"},                  // control characters
      {"\xC3", "\\xC3"},                             // a lead byte at the end
      {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong form of "/"
      {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // and another
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},      // four bytes, a character
      {"\xE3\x81", "\\xE3\\x81"},                    // a character cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    EXPECT_EQ(shownFileName(c.name), c.shown);
  }
}

TEST(ShownText, TakesColumnsAsATerminalShowsThem) {
  EXPECT_EQ(displayColumns("CODE"), 4u);
  EXPECT_EQ(displayColumns("見出し"), 6u);
  EXPECT_EQ(displayColumns("ｶﾅ"), 2u);
  EXPECT_EQ(displayColumns("「A」"), 5u);
  EXPECT_EQ(displayColumns(""), 0u);
}

}  // namespace
}  // namespace rowsplit
