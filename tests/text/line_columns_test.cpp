// Columns of Shift-JIS lines as terminals, editors and SARIF count them, and the wide characters
// they take two columns for.
#include "text/line_columns.h"

#include <gtest/gtest.h>

#include <string>

#include "text/east_asian_width.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

TEST(LineColumns, CountsDisplayColumnsAndCharactersBeforeAPlace) {
  struct Case {
    std::string name;
    std::string line;
    uint64_t byteColumn;
    uint64_t display;
    uint64_t character;
  };
  const Case cases[] = {
      {"ASCII alone", "1 A CHAR 0 4 0 /c", 17, 17, 17},
      // 見出 before the kind: two wide characters of two bytes each.
      {"kanji before the place", "1 \x8C\xA9\x8F\x6F INT8", 8, 8, 6},
      {"a tab to the next multiple of 8", "1\tA", 3, 9, 3},
      {"a tab after a wide character", "\x8C\xA9\tX", 4, 9, 3},
      {"tabs after 8 columns", "12345678\tX\tY", 12, 25, 12},
      {"half-width katakana take one column", "\xB6\xC5 X", 4, 4, 4},
      // § is of ambiguous width: one column, as GCC and Vim's ambiwidth=single count it.
      {"an ambiguous-width character", "\x81\x98 X", 4, 3, 3},
      {"an ideographic space", "\x81\x40X", 3, 3, 2},
      {"a full-width digit", "\x82\x50X", 3, 3, 2},
      // A pair the code page leaves without a character shows as the wide U+30FB.
      {"a pair without a character", "\x85\x40X", 3, 3, 2},
      {"a trail byte stands in its character", "\x95\x5CX", 2, 1, 1},
      {"the byte after that character", "\x95\x5CX", 3, 3, 2},
      {"a lead byte alone takes a column", "\x81 X", 3, 3, 3},
      {"a lead byte that ends the line alone", "A\x81", 3, 3, 3},
      {"past the line's end a byte is a column", "AB", 5, 5, 5},
      {"past the end after a wide character", "\x8C\xA9", 4, 4, 3},
      {"the first column", "\x8C\xA9", 1, 1, 1},
      {"no column", "\x8C\xA9", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shiftJisColumn(c.line, c.byteColumn, ColumnUnit::display), c.display);
    EXPECT_EQ(shiftJisColumn(c.line, c.byteColumn, ColumnUnit::character), c.character);
    EXPECT_EQ(shiftJisColumn(c.line, c.byteColumn, ColumnUnit::byte), c.byteColumn);
  }
}

TEST(LineColumns, TakesColumnsOfUtf8AsATerminalShowsThem) {
  EXPECT_EQ(displayColumns("CODE"), 4u);
  EXPECT_EQ(displayColumns("見出し"), 6u);
  EXPECT_EQ(displayColumns("ｶﾅ"), 2u);
  EXPECT_EQ(displayColumns("「A」"), 5u);
  EXPECT_EQ(displayColumns("§○"), 2u);
  EXPECT_EQ(displayColumns("\xFF"), 1u);
  EXPECT_EQ(displayColumns(""), 0u);
}

// The lookup at the edges of ranges: the table itself is held to Python's unicodedata by the
// test east_asian_width.
TEST(EastAsianWidth, FindsTheWideCharactersAtTheEdgesOfTheirRanges) {
  struct Case {
    char32_t character;
    bool wide;
  };
  const Case cases[] = {
      {0x0000, false}, {0x10FF, false}, {0x1100, true},   {0x115F, true},    {0x1160, false},
      {0x3000, true},  {0x3041, true},  {0xFF01, true},   {0xFF60, true},    {0xFF61, false},
      {0xFF9F, false}, {0xFFE0, true},  {0xFFE6, true},   {0xFFE7, false},   {0x1F600, true},
      {0x20000, true}, {0x3134A, true}, {0x3134B, false}, {0x10FFFF, false}, {0x00A7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.character));
    EXPECT_EQ(isWideCharacter(c.character), c.wide);
  }
  for (size_t i = 1; i < kWideRanges.size(); ++i) {
    EXPECT_LT(kWideRanges[i - 1].last + 1, kWideRanges[i].first) << i;
  }
}

}  // namespace
}  // namespace rowsplit
