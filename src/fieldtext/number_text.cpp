#include "fieldtext/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace rowsplit {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr std::array<char, 200> makeDigitPairs() {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}
constexpr std::array<char, 200> kDigitPairs = makeDigitPairs();

constexpr std::array<uint64_t, 20> makePowersOfTen() {
  std::array<uint64_t, 20> powers{};
  uint64_t power = 1;
  for (uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}
constexpr std::array<uint64_t, 20> kPowersOfTen = makePowersOfTen();

int decimalDigitCount(uint64_t value) {
  if (value < 10) return 1;
  // 1233 / 4096 is just above log10(2): a first guess from the bit count, one too high at most.
  int guess = static_cast<int>((std::bit_width(value) * 1233) >> 12);
  return guess + 1 - (value < kPowersOfTen[guess] ? 1 : 0);
}

// Writes the decimal digits of `value` so that they end at `end`, two at a time.
template <typename Unsigned>
void writeDecimalDigits(char* end, Unsigned value) {
  while (value >= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (value >= 10) {
    std::memcpy(end - 2, &kDigitPairs[2 * value], 2);
  } else {
    end[-1] = static_cast<char>('0' + value);
  }
}

int hexDigitCount(uint32_t value) { return std::max((static_cast<int>(std::bit_width(value)) + 3) / 4, 1); }

// `count` bytes `c` at `out`; a plain loop, as the counts are mostly a few bytes.
char* fill(char* out, char c, int count) {
  for (int i = 0; i < count; ++i) out[i] = c;
  return out + (count > 0 ? count : 0);
}

// Blanks, the sign, zeros up to `precision` digits, then `digits` digits made by `writeDigits`
// ending at a given place: the shared shape of printf's integer conversions.
template <typename WriteDigits>
char* writeInteger(char* out, bool negative, int digits, int width, int precision,
                   WriteDigits writeDigits) {
  int zeros = std::max(precision - digits, 0);
  int length = (negative ? 1 : 0) + zeros + digits;
  out = fill(out, ' ', width - length);
  if (negative) *out++ = '-';
  out = fill(out, '0', zeros) + digits;
  writeDigits(out);
  return out;
}

char* writeDecimalInteger(char* out, bool negative, uint64_t magnitude, int width,
                          int precision) {
  // printf gives the value 0 no digit at all when the precision is 0.
  int digits = (magnitude == 0 && precision == 0) ? 0 : decimalDigitCount(magnitude);
  return writeInteger(out, negative, digits, width, precision, [&](char* end) {
    if (digits == 0) return;
    if (magnitude <= UINT32_MAX) {
      writeDecimalDigits(end, static_cast<uint32_t>(magnitude));  // cheaper division
    } else {
      writeDecimalDigits(end, magnitude);
    }
  });
}

}  // namespace

char* writeSignedDecimal(char* out, int32_t value, int width, int precision) {
  // Negate in unsigned arithmetic, so that the most negative value is safe.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return writeDecimalInteger(out, value < 0, magnitude, width, precision);
}

char* writeUnsignedDecimal(char* out, uint32_t value, int width, int precision) {
  return writeDecimalInteger(out, false, value, width, precision);
}

char* writeHexadecimal(char* out, uint32_t value, int width, int precision) {
  int digits = (value == 0 && precision == 0) ? 0 : hexDigitCount(value);
  return writeInteger(out, false, digits, width, precision, [&](char* end) {
    for (uint32_t rest = value; digits-- > 0; rest >>= 4) *--end = kHexDigits[rest & 15];
  });
}

char* writeFixedPoint(char* out, float value, int width, int precision) {
  // A float has at most 39 digits before the point.
  char text[1100];
  char* end;
  if (std::isnan(value)) {
    std::string_view nan = std::signbit(value) ? "-nan" : "nan";
    end = std::copy(nan.begin(), nan.end(), text);
  } else {
    // printf widens a float to double; the decimal expansion of the value is the same.
    end = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                        std::chars_format::fixed, precision)
              .ptr;
  }
  int length = static_cast<int>(end - text);
  if (width > length) {
    std::memset(out, ' ', static_cast<size_t>(width - length));
    out += width - length;
  }
  std::memcpy(out, text, static_cast<size_t>(length));
  return out + length;
}

char* writeDecimal(char* out, int64_t value, int width) {
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return writeDecimalInteger(out, value < 0, magnitude, width, 1);
}

}  // namespace rowsplit
