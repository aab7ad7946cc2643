// Writing code page 932 against the C library's iconv: every character the page has.
#include "text/cp932_encoder.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

#include "text/shift_jis_characters.h"

namespace rowsplit {
namespace {

// The CP932 bytes iconv writes for `codePoint`, or nothing when it writes none.
std::optional<std::string> iconvCode(iconv_t converter, char32_t codePoint) {
  char in[4] = {static_cast<char>(codePoint >> 24), static_cast<char>(codePoint >> 16 & 0xFF),
                static_cast<char>(codePoint >> 8 & 0xFF), static_cast<char>(codePoint & 0xFF)};
  char out[8];
  char* inPointer = in;
  size_t inLeft = sizeof in;
  char* outPointer = out;
  size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1)) {
    return std::nullopt;
  }
  return std::string(out, sizeof out - outLeft);
}

// The character the page reads in `bytes` (one code), or nothing.
std::optional<char32_t> readBack(const std::string& bytes) {
  auto byte = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() == 1 && !isShiftJisLeadByte(byte(0))) return cp932SingleByteCharacter(byte(0));
  if (bytes.size() == 2 && isShiftJisLeadByte(byte(0)) && isShiftJisTrailByte(byte(1))) {
    return cp932PairCharacter(byte(0), byte(1));
  }
  return std::nullopt;
}

TEST(Cp932Encoder, WritesEveryCharacterOfThePageAsIconvDoes) {
  iconv_t converter = iconv_open("CP932", "UTF-32BE");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "iconv knows no CP932";
  Cp932Encoder encoder;
  size_t characters = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string written;
    encoder.append(written, c);
    std::optional<char32_t> back = readBack(written);
    if (written == "?" && c != U'?') {
      // The page lacks it: no code of the page reads as it.
      continue;
    }
    ++characters;
    EXPECT_EQ(back, c) << std::hex << static_cast<uint32_t>(c);
    EXPECT_EQ(iconvCode(converter, c), written) << std::hex << static_cast<uint32_t>(c);
  }
  iconv_close(converter);
  EXPECT_GT(characters, 7000u);
}

}  // namespace
}  // namespace rowsplit
