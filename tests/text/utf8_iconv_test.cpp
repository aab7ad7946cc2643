// UTF-8 against the C library's iconv: every code point written, and read back.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

namespace rowsplit {
namespace {

TEST(Utf8, WritesAndReadsEveryCodePointAsIconvDoes) {
  // Every code point but the surrogates, which iconv refuses, as big-endian UTF-32.
  std::vector<char32_t> all;
  std::string utf32;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    all.push_back(c);
    for (int shift = 24; shift >= 0; shift -= 8) utf32 += static_cast<char>(c >> shift & 0xFF);
  }
  iconv_t converter = iconv_open("UTF-8", "UTF-32BE");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string expected(all.size() * kMaxUtf8Length, '\0');
  char* in = utf32.data();
  size_t inLeft = utf32.size();
  char* out = expected.data();
  size_t outLeft = expected.size();
  ASSERT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<size_t>(-1));
  iconv_close(converter);
  expected.resize(expected.size() - outLeft);

  std::string written;
  for (char32_t c : all) appendUtf8(written, c);
  ASSERT_EQ(written.size(), expected.size());
  EXPECT_TRUE(written == expected);

  size_t at = 0;
  size_t wrong = 0;
  for (char32_t c : all) wrong += nextUtf8CodePoint(expected, at) != c;
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(at, expected.size());
}

}  // namespace
}  // namespace rowsplit
