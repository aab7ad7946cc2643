// The hand-written conversions against the C library's printf, which serves as the oracle here
// and nowhere in the program: over a broad, fixed sample of values, widths and precisions, and
// through formatValue for every number kind and display.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "definitions/field_definition.h"
#include "fieldtext/number_text.h"

namespace rowsplit {
namespace {

// Widths and precisions: the small ones one by one, the field widths that the definition file
// allows at their ends (255 characters, 510 hexadecimal digits).
const std::vector<int> kSizes = {0,  1,  2,  3,  4,  5,  6,  7,   8,   9,
                                 10, 11, 12, 13, 16, 20, 64, 254, 255, 510};

template <typename... Args>
std::string printed(const char* format, Args... args) {
  char text[1200];
  int length = std::snprintf(text, sizeof text, format, args...);
  EXPECT_GE(length, 0);
  EXPECT_LT(length, static_cast<int>(sizeof text));
  return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

// printf's "%*.*f" as glibc has it. MinGW's printf writes a negative NaN without its sign;
// glibc, and the program on every system, write "-nan".
std::string printedFixed(int width, int precision, double value) {
  static const bool signsNan = printed("%f", std::copysign(std::nan(""), -1.0)) == "-nan";
  if (std::isnan(value) && std::signbit(value) && !signsNan) return printed("%*s", width, "-nan");
  return printed("%*.*f", width, precision, value);
}

// What a conversion wrote, up to the end it returned. The buffer is filled with 'Z' first and
// must hold nothing else after that end.
template <typename Write>
std::string converted(Write write) {
  char text[1200];
  std::fill(std::begin(text), std::end(text), 'Z');
  char* end = write(text);
  EXPECT_TRUE(std::all_of(end, std::end(text), [](char c) { return c == 'Z'; }));
  return std::string(text, end);
}

// 32-bit values: the extremes, 0 and 1, powers of 2 and of 10 with their neighbours, their
// negatives, and pseudo-random values from a fixed seed.
std::vector<uint32_t> sampleValues() {
  std::vector<uint32_t> values = {0, 1, 0x7FFFFFFF, 0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
  for (int k = 0; k < 32; ++k) {
    uint32_t power = uint32_t{1} << k;
    for (uint32_t v : {power - 1, power, power + 1}) {
      values.push_back(v);
      values.push_back(0u - v);
    }
  }
  for (uint32_t power = 1; power <= 1000000000u; power *= 10) {
    for (uint32_t v : {power - 1, power, power + 1}) {
      values.push_back(v);
      values.push_back(0u - v);
    }
    if (power == 1000000000u) break;
  }
  std::mt19937 random(20240601);
  for (int i = 0; i < 64; ++i) values.push_back(static_cast<uint32_t>(random()));
  // Small values, where the width and precision decide most.
  for (uint32_t v = 0; v < 20; ++v) values.push_back(0u - v);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

TEST(PrintfDifferential, SignedDecimal) {
  for (uint32_t bits : sampleValues()) {
    int32_t value = static_cast<int32_t>(bits);
    for (int width : kSizes) {
      for (int precision : kSizes) {
        std::string expected = printed("%*.*d", width, precision, value);
        std::string actual =
            converted([&](char* out) { return writeSignedDecimal(out, value, width, precision); });
        ASSERT_EQ(actual, expected)
            << "\"%*.*d\" of " << value << " width " << width << " precision " << precision;
      }
    }
  }
}

TEST(PrintfDifferential, UnsignedDecimal) {
  for (uint32_t value : sampleValues()) {
    for (int width : kSizes) {
      for (int precision : kSizes) {
        std::string expected = printed("%*.*u", width, precision, value);
        std::string actual = converted(
            [&](char* out) { return writeUnsignedDecimal(out, value, width, precision); });
        ASSERT_EQ(actual, expected)
            << "\"%*.*u\" of " << value << " width " << width << " precision " << precision;
      }
    }
  }
}

TEST(PrintfDifferential, Hexadecimal) {
  for (uint32_t value : sampleValues()) {
    for (int width : kSizes) {
      for (int precision : kSizes) {
        std::string expected = printed("%*.*X", width, precision, value);
        std::string actual =
            converted([&](char* out) { return writeHexadecimal(out, value, width, precision); });
        ASSERT_EQ(actual, expected)
            << "\"%*.*X\" of " << value << " width " << width << " precision " << precision;
      }
    }
  }
}

// A field's source bounds its digits (255, 65535, 4294967295): the conversions told so skip
// counting them and must still write printf's text. Bounds of other sizes, looser ones among
// them, are counted as any value and must give the same.
TEST(PrintfDifferential, ConversionsToldTheMostDigits) {
  struct Bound {
    int decimalDigits;
    int hexDigits;
    uint32_t largest;
  };
  for (Bound bound : {Bound{3, 2, 0xFF}, Bound{5, 4, 0xFFFF}, Bound{10, 8, 0xFFFFFFFF},
                      Bound{4, 3, 0xFFF}, Bound{12, 9, 0xFFFFFFFF}, Bound{20, 16, 0xFFFFFFFF}}) {
    for (uint32_t sample : sampleValues()) {
      uint32_t value = sample & bound.largest;
      // A signed 16-bit value has at most 5 digits too, and a byte is never signed.
      auto signedValue = static_cast<int32_t>(
          bound.largest == 0xFFFF ? static_cast<int16_t>(value) : static_cast<int32_t>(value));
      for (int width : kSizes) {
        for (int precision : kSizes) {
          SCOPED_TRACE(::testing::Message()
                       << "value " << value << " width " << width << " precision " << precision);
          ASSERT_EQ(converted([&](char* out) {
                      return writeUnsignedDecimal(out, value, width, precision,
                                                  bound.decimalDigits);
                    }),
                    printed("%*.*u", width, precision, value));
          ASSERT_EQ(converted([&](char* out) {
                      return writeHexadecimal(out, value, width, precision, bound.hexDigits);
                    }),
                    printed("%*.*X", width, precision, value));
          if (bound.largest == 0xFF) continue;
          ASSERT_EQ(converted([&](char* out) {
                      return writeSignedDecimal(out, signedValue, width, precision,
                                                bound.decimalDigits);
                    }),
                    printed("%*.*d", width, precision, signedValue));
        }
      }
    }
  }
}

TEST(PrintfDifferential, HexCellsOfEveryByteInRuns) {
  // Runs of every length up to 80 bytes at every alignment, so that wide paths and their tails
  // are all met.
  std::vector<uint8_t> bytes(512);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  for (size_t start = 0; start < 16; ++start) {
    for (size_t count = 0; count <= 80; ++count) {
      std::string expected;
      for (size_t i = 0; i < count; ++i) {
        expected += printed("%2X", static_cast<unsigned>(bytes[start + i]));
      }
      ASSERT_EQ(converted([&](char* out) { return writeHexCells(out, &bytes[start], count); }),
                expected)
          << "from " << start << ", " << count << " bytes";
    }
  }
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  std::string expected;
  for (int i = 0; i < 256; ++i) expected += printed("%2X", static_cast<unsigned>(i));
  ASSERT_EQ(converted([&](char* out) { return writeHexCells(out, all.data(), all.size()); }),
            expected);
}

TEST(PrintfDifferential, HexCellOfEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string expected = printed("%2X", static_cast<unsigned>(byte));
    std::string actual =
        converted([&](char* out) { return writeHexCell(out, static_cast<uint8_t>(byte)); });
    ASSERT_EQ(actual, expected) << "\"%2X\" of " << byte;
  }
}

TEST(PrintfDifferential, DecimalOfSixtyFourBits) {
  std::vector<int64_t> values = {0,
                                 1,
                                 -1,
                                 std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min() + 1};
  for (int64_t power = 1; power <= std::numeric_limits<int64_t>::max() / 10; power *= 10) {
    for (int64_t v : {power - 1, power, power + 1}) {
      values.push_back(v);
      values.push_back(-v);
    }
  }
  for (uint32_t v : sampleValues()) {
    values.push_back(static_cast<int32_t>(v));  // a 16- or 32-bit number widened with its sign
    values.push_back(v);
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 64; ++i) values.push_back(static_cast<int64_t>(random()));
  for (int64_t value : values) {
    for (int width : {0, 1, 2, 3, 4, 5, 6, 10, 19, 20, 21, 30}) {
      std::string expected = printed("%*lld", width, static_cast<long long>(value));
      std::string actual = converted([&](char* out) { return writeDecimal(out, value, width); });
      ASSERT_EQ(actual, expected) << "\"%*lld\" of " << value << " width " << width;
    }
  }
}

std::vector<float> sampleFloats() {
  std::vector<uint32_t> bits = {
      0x00000000, 0x80000000,              // zeros
      0x7FC00000, 0xFFC00000,              // quiet NaNs of both signs
      0x7F800001, 0xFF800001, 0x7FFFFFFF,  // signalling NaN, NaN payloads
      0x7F800000, 0xFF800000,              // infinities
      0x00000001, 0x80000001, 0x007FFFFF,  // denormals
      0x00800000, 0x80800000,              // FLT_MIN
      0x7F7FFFFF, 0xFF7FFFFF, 0x7F7FFFFE,  // FLT_MAX and below
  };
  std::mt19937 random(1995);
  for (int i = 0; i < 48; ++i) bits.push_back(static_cast<uint32_t>(random()));
  std::vector<float> values;
  for (uint32_t b : bits) values.push_back(std::bit_cast<float>(b));
  // Ordinary numbers, ties of rounding, numbers that round up to the next power of ten.
  for (float v : {1.0f,        -1.0f,       0.5f,      1.5f,    2.5f,        -2.5f,       3.5f,
                  0.125f,      0.375f,      0.0625f,   0.1f,    1.0f / 3.0f, 2.0f / 3.0f, 100.0f,
                  1e10f,       123456.789f, 0.000123f, 9.9995f, 0.9999999f,  9.5f,        99.5f,
                  16777216.0f, 16777217.0f, -0.001f,   1e-10f,  FLT_EPSILON, FLT_MAX / 3}) {
    values.push_back(v);
  }
  return values;
}

TEST(PrintfDifferential, FixedPointOfFloat) {
  const int widths[] = {0, 1, 2, 4, 5, 8, 12, 40, 255};
  const int precisions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 40, 100, 150, 200, 254};
  for (float value : sampleFloats()) {
    for (int width : widths) {
      for (int precision : precisions) {
        std::string expected = printedFixed(width, precision, static_cast<double>(value));
        std::string actual =
            converted([&](char* out) { return writeFixedPoint(out, value, width, precision); });
        ASSERT_EQ(actual, expected)
            << "\"%*.*f\" of the float 0x" << std::hex << std::bit_cast<uint32_t>(value) << std::dec
            << " width " << width << " precision " << precision;
      }
    }
  }
}

// The text that the conversion table of the field text formatter gives, made with printf.
// `record` is 4 bytes; the field sits at offset 0.
struct Expected {
  std::string text;
  int width = 0;
};

// A BIT field's value taken bit by bit, first bit most significant, bits beyond the third byte
// counting as 0, modulo 65536.
unsigned bitsOf(const uint8_t* record, unsigned bitPosition, unsigned length) {
  unsigned value = 0;
  for (unsigned i = 0; i < length; ++i) {
    unsigned at = (7 - bitPosition) + i;  // counted from bit 7 of the first byte
    unsigned bit = at < 24 ? (record[at / 8] >> (7 - at % 8)) & 1u : 0u;
    value = (value << 1 | bit) & 0xFFFF;
  }
  return value;
}

Expected oracle(FieldKind kind, Display display, int n, const uint8_t* record, unsigned bitPosition,
                unsigned length) {
  uint32_t b8 = record[0];
  uint32_t b16 = record[0] | record[1] << 8;
  uint32_t b32 = b16 | uint32_t{record[2]} << 16 | uint32_t{record[3]} << 24;
  bool isSigned = display == Display::none || display == Display::signed_;
  auto decimalSigned = [&](int defaultWidth, int value) {
    int w = n != 0 ? n : defaultWidth;
    return Expected{printed("%*.*d", w, w - 1, value), w};
  };
  auto decimalUnsigned = [&](int defaultWidth, unsigned value) {
    int w = n != 0 ? n : defaultWidth;
    return Expected{printed("%*.*u", w, w, value), w};
  };
  auto hex = [&](int defaultDigits, unsigned value) {
    int w = n != 0 ? 2 * n : defaultDigits;
    return Expected{printed("%*.*X", w, w, value), w};
  };
  switch (kind) {
    case FieldKind::INT8:
      if (isSigned) return decimalSigned(4, static_cast<int>(b8));
      if (display == Display::hex) return hex(2, b8);
      if (display == Display::unsigned_) return decimalUnsigned(3, b8);
      return {};
    case FieldKind::INT16:
      if (isSigned) return decimalSigned(6, static_cast<int16_t>(b16));
      if (display == Display::hex) return hex(4, b16);
      if (display == Display::unsigned_) return decimalUnsigned(5, b16);
      return {};
    case FieldKind::INT32:
      if (isSigned) return decimalSigned(11, static_cast<int32_t>(b32));
      if (display == Display::hex) return hex(8, b32);
      if (display == Display::unsigned_) return decimalUnsigned(10, b32);
      return {};
    case FieldKind::BIT: {
      unsigned value = bitsOf(record, bitPosition, length);
      if (display == Display::hex) return hex(length <= 8 ? 2 : 4, value);
      int digits = length <= 3 ? 1 : length <= 6 ? 2 : length <= 9 ? 3 : length <= 13 ? 4 : 5;
      return decimalUnsigned(digits, value);
    }
    case FieldKind::FLOAT:
      if (display == Display::hex) return hex(8, b8);
      if (isSigned) {
        int w = n != 0 ? n : 4;
        double value = std::bit_cast<float>(b32);
        return Expected{printedFixed(w, w - 1, value), w};
      }
      return {};
    default:
      return {};
  }
}

TEST(PrintfDifferential, FormatValueOfEveryNumberKind) {
  std::vector<std::vector<uint8_t>> records;
  for (uint32_t v : sampleValues()) {
    records.push_back({static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                       static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
  }
  for (float f : sampleFloats()) {
    uint32_t v = std::bit_cast<uint32_t>(f);
    records.push_back({static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                       static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)});
  }
  const FieldKind kinds[] = {FieldKind::INT8, FieldKind::INT16, FieldKind::INT32, FieldKind::BIT,
                             FieldKind::FLOAT};
  const Display displays[] = {Display::none, Display::unsigned_, Display::hex, Display::chars,
                              Display::signed_};
  const int widths[] = {0, 1, 2, 3, 4, 5, 8, 11, 12, 100, 255};
  std::mt19937 random(3);
  std::vector<char> text(1200);
  for (const std::vector<uint8_t>& record : records) {
    unsigned bitPosition = random() % 8;
    unsigned length = random() % 25;
    for (FieldKind kind : kinds) {
      for (Display display : displays) {
        for (int n : widths) {
          FieldDefinition field;
          field.number = 1;
          field.kind = kind;
          field.display = display;
          field.width = static_cast<uint8_t>(n);
          field.bitPosition = static_cast<uint16_t>(bitPosition);
          field.length = static_cast<uint16_t>(length);
          Expected expected = oracle(kind, display, n, record.data(), bitPosition, length);
          int16_t result = field.formatValue(RecordBytes(record), text.data());
          ASSERT_EQ(std::string(text.data()), expected.text)
              << "kind " << static_cast<int>(kind) << " display " << static_cast<int>(display)
              << " width " << n << " bytes " << std::hex << int{record[0]} << " " << int{record[1]}
              << " " << int{record[2]} << " " << int{record[3]} << std::dec << " bitPosition "
              << bitPosition << " length " << length;
          ASSERT_EQ(result, expected.width);
        }
      }
    }
  }
}

}  // namespace
}  // namespace rowsplit
