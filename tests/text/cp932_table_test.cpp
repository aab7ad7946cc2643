// The table of code page 932 against the C library's iconv, every code of it. (A Windows
// build has no iconv; the table is the same source there.)
#include "text/cp932_table.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/shift_jis.h"
#include "text/shift_jis_utf8.h"
#include "text/utf8.h"

namespace rowsplit {
namespace {

// The UTF-8 of `bytes` read as CP932 by iconv, or nothing when they are no one character.
std::optional<std::string> iconvCharacter(iconv_t converter, const std::string& bytes) {
  std::string in = bytes;
  char out[16];
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = out;
  size_t outLeft = sizeof out;
  // Puts the shared converter back in its initial state, whatever the call before it left behind.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) ||
      inLeft != 0) {
    return std::nullopt;
  }
  return std::string(out, sizeof out - outLeft);
}

// Compares the table with iconv cell by cell, both sides as UTF-8, with an empty string standing
// for a code that has no character.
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
    // A 0 in the table means no character, except at index 0, where it is U+0000 itself and gives
    // one zero byte, as iconv does.
    if (cp932::kSingleByte[c] != 0 || c == 0) appendUtf8(actual, cp932::kSingleByte[c]);
    EXPECT_EQ(actual, expected.value_or(""));
  }
  size_t codes = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    // The range from 0x81 to 0xFC also holds single bytes, such as 0xB1, the half-width ｱ, which
    // start no pair.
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
  // A table and an iconv that both lacked most pairs would still agree above, so the count has a
  // floor.
  EXPECT_GT(codes, 7000u);
}

TEST(Cp932Table, ShowsEveryCharacterAsIconvDoes) {
  // Every single byte and every pair that has a character, in one text, turned at once.
  iconv_t converter = iconv_open("UTF-8", "CP932");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "iconv knows no CP932";
  std::string text;
  for (unsigned c = 0; c < 256; ++c) {
    // Codes without a character stay out, because iconv would stop at the first one in the joined
    // text. A lead byte alone is an incomplete character to iconv, so it drops out here too.
    if (iconvCharacter(converter, std::string(1, static_cast<char>(c))))
      text += static_cast<char>(c);
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!isShiftJisLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = cp932::kFirstTrail; trail <= cp932::kLastTrail; ++trail) {
      std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      if (iconvCharacter(converter, pair)) text += pair;
    }
  }
  // Sized by the converter's own upper bound, then cut to what iconv wrote.
  std::string expected(maxUtf8OfShiftJis(text.size()), '\0');
  char* in = text.data();
  size_t inLeft = text.size();
  char* out = expected.data();
  size_t outLeft = expected.size();
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<size_t>(-1));
  iconv_close(converter);
  expected.resize(expected.size() - outLeft);

  std::string shown(maxUtf8OfShiftJis(text.size()), '\0');
  char pending = 0;
  // The buffer has its full size while shiftJisToUtf8 writes into it; the count returned then
  // trims it.
  shown.resize(shiftJisToUtf8(text, pending, shown.data()));
  // The text ends on a whole pair, so no lead byte may be left waiting for its trail byte.
  EXPECT_EQ(pending, 0);
  // Compared as a bool, so that a mismatch does not print both long texts.
  EXPECT_TRUE(shown == expected);
}

}  // namespace
}  // namespace rowsplit
