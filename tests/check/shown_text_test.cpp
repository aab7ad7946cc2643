// The checker's code page 932 against the C library's iconv, every code of it; and how texts
// from the definition file are shown.
#include "check/shown_text.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

#include "check/cp932_table.h"
#include "definitions/shift_jis.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// The UTF-8 of `bytes` read as CP932 by iconv, or nothing when they are no one character.
std::optional<std::string> iconvCharacter(iconv_t converter, const std::string& bytes) {
  std::string in = bytes;
  char out[16];
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = out;
  size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) ||
      inLeft != 0) {
    return std::nullopt;
  }
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp932Table, IsWhatIconvReads) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "iconv knows no CP932";
  for (unsigned c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    std::optional<std::string> expected =
        isShiftJisLeadByte(static_cast<unsigned char>(c))
            ? std::nullopt
            : iconvCharacter(converter, std::string(1, static_cast<char>(c)));
    std::string actual;
    if (cp932::kSingleByte[c] != 0 || c == 0) appendUtf8(actual, cp932::kSingleByte[c]);
    EXPECT_EQ(actual, expected.value_or(""));
  }
  size_t codes = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isShiftJisLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = cp932::kFirstTrail; trail <= cp932::kLastTrail; ++trail) {
      std::optional<std::string> expected =
          iconvCharacter(converter, std::string{static_cast<char>(lead), static_cast<char>(trail)});
      uint16_t character = cp932::kDoubleByte[cp932::doubleByteIndex(lead, trail)];
      std::string actual;
      if (character != 0) appendUtf8(actual, character);
      EXPECT_EQ(actual, expected.value_or("")) << std::hex << lead << " " << trail;
      if (character != 0) ++codes;
    }
  }
  iconv_close(converter);
  EXPECT_GT(codes, 7000u);
}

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

TEST(ShownText, TakesColumnsAsATerminalShowsThem) {
  EXPECT_EQ(displayColumns("CODE"), 4u);
  EXPECT_EQ(displayColumns("見出し"), 6u);
  EXPECT_EQ(displayColumns("ｶﾅ"), 2u);
  EXPECT_EQ(displayColumns("「A」"), 5u);
  EXPECT_EQ(displayColumns(""), 0u);
}

}  // namespace
}  // namespace rowsplit
