/*
 * Checks the number-to-text conversions against texts spelled out by hand. Each test wraps one
 * call in a lambda and passes it to `written`, which supplies the buffer and turns the range up to
 * the returned end into a string. The conversions put no terminating zero, so that returned end is
 * what fixes the length of the text. The cases centre on how width and precision combine, on zero,
 * and on the ends of the value ranges.
 */
#include "fieldtext/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace rowsplit {
namespace {

// Runs `write` on a buffer filled with 'Z' and returns what it wrote up to the end it returned;
// checks that nothing after that end was touched (no zero byte, no stray digit).
template <typename Write>
std::string written(Write write) {
  // Larger than the longest text asked for below, 510 characters. No conversion here writes a 'Z',
  // so one left in place marks an untouched byte.
  std::vector<char> buffer(1200, 'Z');
  char* end = write(buffer.data());
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning a
  // string cannot do.
  EXPECT_GE(end, buffer.data());
  EXPECT_LE(end, buffer.data() + buffer.size());
  EXPECT_TRUE(std::all_of(end, buffer.data() + buffer.size(), [](char c) { return c == 'Z'; }))
      << "bytes written after the returned end";
  return std::string(buffer.data(), end);
}

// Precision is the least number of digits, filled with zeros; width is the least number of
// characters, filled with blanks on the left. The sign counts towards the width only: -42 with
// width 6 and precision 4 gives "0042", then "-0042", then one blank.
TEST(NumberText, SignedDecimal) {
  struct Case {
    int32_t value;
    int width;
    int precision;
    std::string text;
  };
  // The magnitude of the smallest value, 2147483648, does not fit in int32_t, so a plain negation
  // would overflow.
  const Case cases[] = {
      {0, 1, 0, " "},  // precision 0: the value 0 has no digits
      {0, 0, 0, ""},
      {0, 4, 3, " 000"},
      {7, 1, 0, "7"},
      {-3, 1, 0, "-3"},
      {-5, 8, 7, "-0000005"},
      {42, 6, 2, "    42"},
      {-42, 6, 4, " -0042"},
      {12345, 3, 2, "12345"},
      {std::numeric_limits<int32_t>::min(), 11, 10, "-2147483648"},
      {std::numeric_limits<int32_t>::min(), 0, 0, "-2147483648"},
      {std::numeric_limits<int32_t>::max(), 12, 11, " 02147483647"},
  };
  for (const Case& c : cases) {
    // All rows share one assertion, so the trace tells which row failed.
    SCOPED_TRACE(::testing::Message()
                 << c.value << " width " << c.width << " precision " << c.precision);
    EXPECT_EQ(
        written([&](char* out) { return writeSignedDecimal(out, c.value, c.width, c.precision); }),
        c.text);
  }
}

TEST(NumberText, UnsignedDecimal) {
  // Nothing is written here: the returned end equals the start.
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 0, 0, 0); }), "");
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 0, 1, 1); }), "0");
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 7, 2, 2); }), "07");
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 5, 4, 0); }), "   5");
  // The same bits read as a signed number would give "-1".
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 4294967295u, 10, 10); }),
            "4294967295");
  // Width and precision are lower bounds and never cut digits off.
  EXPECT_EQ(written([](char* out) { return writeUnsignedDecimal(out, 4294967295u, 1, 1); }),
            "4294967295");
}

TEST(NumberText, Hexadecimal) {
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0, 0, 0); }), "");
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0, 2, 2); }), "00");
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0xFF, 2, 2); }), "FF");
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0xABCDEF, 0, 0); }), "ABCDEF");
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0x1234, 6, 6); }), "001234");
  // Precision 1 is met by the single digit, so the width adds blanks; in the case of 0x1234 above,
  // precision 6 adds zeros.
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0xA, 4, 1); }), "   A");
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 0xFFFFFFFFu, 2, 2); }),
            "FFFFFFFF");
  // Padding far longer than the eight digits a 32-bit value can have.
  EXPECT_EQ(written([](char* out) { return writeHexadecimal(out, 1, 510, 510); }),
            std::string(509, '0') + "1");
}

// Precision counts the digits after the point here, and at 0 the point goes too.
TEST(NumberText, FixedPoint) {
  struct Case {
    float value;
    int width;
    int precision;
    std::string text;
  };
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  // The ties are exact in binary: 0.125 lies midway between 0.12 and 0.13 and goes to the even 2,
  // 0.375 goes to 0.38. Negative zero and negative NaN keep their sign although neither compares
  // below zero. NaN and infinity ignore the precision and are padded with blanks. The largest
  // float shows all 39 digits of its exact value.
  const Case cases[] = {
      {1.5f, 4, 3, "1.500"},
      {-2.25f, 4, 3, "-2.250"},
      {0.0f, 4, 3, "0.000"},
      {-0.0f, 4, 3, "-0.000"},
      {2.5f, 1, 0, "2"},  // ties go to even
      {3.5f, 1, 0, "4"},
      {0.5f, 1, 0, "0"},
      {0.125f, 0, 2, "0.12"},
      {0.375f, 0, 2, "0.38"},
      {1.5f, 8, 1, "     1.5"},
      {kNan, 4, 3, " nan"},
      {-kNan, 4, 3, "-nan"},
      {kInf, 4, 3, " inf"},
      {-kInf, 6, 5, "  -inf"},
      {std::numeric_limits<float>::max(), 1, 0, "340282346638528859811704183484516925440"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.value << " width " << c.width << " precision " << c.precision);
    EXPECT_EQ(
        written([&](char* out) { return writeFixedPoint(out, c.value, c.width, c.precision); }),
        c.text);
  }
}

// A cell is two characters wide for every value tried, with 0x0F and 0x10 on either side of the
// change from blank to digit. Zero gives " 0", where writeHexadecimal with width and precision 2
// gives "00".
TEST(NumberText, HexCellHasABlankBeforeASingleDigit) {
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0x00); }), " 0");
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0x0A); }), " A");
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0x0F); }), " F");
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0x10); }), "10");
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0xAB); }), "AB");
  EXPECT_EQ(written([](char* out) { return writeHexCell(out, 0xFF); }), "FF");
}

TEST(NumberText, DecimalOfSixtyFourBits) {
  // Zero keeps its digit, unlike writeSignedDecimal with precision 0.
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, 0); }), "0");
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, -1); }), "-1");
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, 186); }), "186");
  // The optional last argument is a least width; without it there is no padding.
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, 5, 4); }), "   5");
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, -1, 4); }), "  -1");
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, 0, 4); }), "   0");
  EXPECT_EQ(written([](char* out) { return writeDecimal(out, 12345, 4); }), "12345");
  EXPECT_EQ(
      written([](char* out) { return writeDecimal(out, std::numeric_limits<int64_t>::min()); }),
      "-9223372036854775808");
  EXPECT_EQ(
      written([](char* out) { return writeDecimal(out, std::numeric_limits<int64_t>::max()); }),
      "9223372036854775807");
}

}  // namespace
}  // namespace rowsplit
