#include "fieldtext/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "base/contract.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

template <typename Unsigned>
int decimalDigitCount(Unsigned value) {
  if (value < 10) return 1;
  // 1233 / 4096 is just above log10(2): a first guess from the bit count, one too high at most.
  int guess = static_cast<int>((std::bit_width(value) * 1233) >> 12);
  return guess + 1 - (value < kPowersOfTen[guess] ? 1 : 0);
}

// Writes the decimal digits of `value` so that they end at `end`, four and then two at a time.
template <typename Unsigned>
void writeDecimalDigits(char* end, Unsigned value) {
  while (value >= 10000) {
    auto four = static_cast<uint32_t>(value % 10000);
    value /= 10000;
    end -= 4;
    std::memcpy(end, &kDigitPairs[2 * (four / 100)], 2);
    std::memcpy(end + 2, &kDigitPairs[2 * (four % 100)], 2);
  }
  auto rest = static_cast<uint32_t>(value);
  if (rest >= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (rest % 100)], 2);
    rest /= 100;
  }
  if (rest >= 10) {
    std::memcpy(end - 2, &kDigitPairs[2 * rest], 2);
  } else {
    end[-1] = static_cast<char>('0' + rest);
  }
}

// Writes exactly N decimal digits of `value`, leading zeros included, so that they end at `end`.
template <int N>
void writeExactDecimalDigits(char* end, uint32_t value) {
  if constexpr (N == 10) {
    // Two halves of five digits, each worked out independently of the other.
    writeExactDecimalDigits<5>(end - 5, value / 100000);
    writeExactDecimalDigits<5>(end, value % 100000);
  } else {
    for (int i = 0; i < N / 2; ++i) {
      end -= 2;
      std::memcpy(end, &kDigitPairs[2 * (value % 100)], 2);
      value /= 100;
    }
    if (N % 2 != 0) end[-1] = static_cast<char>('0' + value);
  }
}

constexpr std::array<char, 512> makeHexPairs() {
  std::array<char, 512> pairs{};
  for (int i = 0; i < 256; ++i) {
    pairs[2 * i] = kHexDigits[i >> 4];
    pairs[2 * i + 1] = kHexDigits[i & 15];
  }
  return pairs;
}
constexpr std::array<char, 512> kHexPairs = makeHexPairs();

// Writes exactly N (2, 4 or 8) hexadecimal digits of `value` so that they end at `end`, a byte
// at a time.
template <int N>
void writeExactHexDigits(char* end, uint32_t value) {
  for (int i = 0; i < N / 2; ++i, value >>= 8) {
    end -= 2;
    std::memcpy(end, &kHexPairs[2 * (value & 0xFF)], 2);
  }
}

int hexDigitCount(uint32_t value) {
  return std::max((static_cast<int>(std::bit_width(value)) + 3) / 4, 1);
}

// `count` bytes `c` at `out`, if any; mostly there are none or one.
char* fill(char* out, char c, int count) {
  if (count <= 0) return out;
  if (count == 1) {
    *out = c;
    return out + 1;
  }
  std::memset(out, c, static_cast<size_t>(count));
  return out + count;
}

// The shared shape of printf's integer conversions: writes the blanks up to `width`, the sign
// and the zeros up to `precision` digits that come before an integer's `digits` digits, and
// returns where those digits are to end.
char* writeIntegerLead(char* out, bool negative, int digits, int width, int precision) {
  int zeros = std::max(precision - digits, 0);
  out = fill(out, ' ', width - ((negative ? 1 : 0) + zeros + digits));
  if (negative) *out++ = '-';
  return fill(out, '0', zeros) + digits;
}

// The lead, then exactly kDigits digits of `magnitude`, leading zeros included: where
// `precision` reaches the most digits the value can have, those stand where its digits and some
// of the leading zeros would.
template <int kDigits>
char* writeBoundedDecimal(char* out, bool negative, uint32_t magnitude, int width, int precision) {
  char* end = writeIntegerLead(out, negative, kDigits, width, precision);
  writeExactDecimalDigits<kDigits>(end, magnitude);
  return end;
}
template <int kDigits>
char* writeBoundedHex(char* out, uint32_t value, int width, int precision) {
  char* end = writeIntegerLead(out, false, kDigits, width, precision);
  writeExactHexDigits<kDigits>(end, value);
  return end;
}

template <typename Unsigned>
char* writeDecimalInteger(char* out, bool negative, Unsigned magnitude, int width, int precision,
                          int maxDigits) {
  ROWSPLIT_ASSERT(width >= 0 && precision >= 0);
  if (maxDigits > 0 && precision >= maxDigits) {
    ROWSPLIT_ASSERT(decimalDigitCount(magnitude) <= maxDigits);
    // The bounds of a byte, a 16-bit and a 32-bit number; any other is counted as below.
    if constexpr (sizeof(Unsigned) == sizeof(uint32_t)) {
      switch (maxDigits) {
        case 3:
          return writeBoundedDecimal<3>(out, negative, magnitude, width, precision);
        case 5:
          return writeBoundedDecimal<5>(out, negative, magnitude, width, precision);
        case 10:
          return writeBoundedDecimal<10>(out, negative, magnitude, width, precision);
      }
    }
  }
  // printf gives the value 0 no digit at all when the precision is 0.
  int digits = (magnitude == 0 && precision == 0) ? 0 : decimalDigitCount(magnitude);
  char* end = writeIntegerLead(out, negative, digits, width, precision);
  if (digits > 0) writeDecimalDigits(end, magnitude);
  return end;
}

}  // namespace

char* writeSignedDecimal(char* out, int32_t value, int width, int precision, int maxDigits) {
  // Negate in unsigned arithmetic, so that the most negative value is safe.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  return writeDecimalInteger(out, value < 0, magnitude, width, precision, maxDigits);
}

char* writeUnsignedDecimal(char* out, uint32_t value, int width, int precision, int maxDigits) {
  return writeDecimalInteger(out, false, value, width, precision, maxDigits);
}

char* writeHexadecimal(char* out, uint32_t value, int width, int precision, int maxDigits) {
  ROWSPLIT_ASSERT(width >= 0 && precision >= 0);
  if (maxDigits > 0 && precision >= maxDigits) {
    ROWSPLIT_ASSERT(hexDigitCount(value) <= maxDigits);
    switch (maxDigits) {
      case 2:
        return writeBoundedHex<2>(out, value, width, precision);
      case 4:
        return writeBoundedHex<4>(out, value, width, precision);
      case 8:
        return writeBoundedHex<8>(out, value, width, precision);
    }
  }
  int digits = (value == 0 && precision == 0) ? 0 : hexDigitCount(value);
  char* end = writeIntegerLead(out, false, digits, width, precision);
  char* digit = end;
  for (uint32_t rest = value; digits-- > 0; rest >>= 4) *--digit = kHexDigits[rest & 15];
  return end;
}

template <int kDigits>
char* writeZeroPaddedDecimal(char* out, uint32_t value) {
  ROWSPLIT_ASSERT(decimalDigitCount(value) <= kDigits);
  writeExactDecimalDigits<kDigits>(out + kDigits, value);
  return out + kDigits;
}
template char* writeZeroPaddedDecimal<3>(char* out, uint32_t value);
template char* writeZeroPaddedDecimal<5>(char* out, uint32_t value);
template char* writeZeroPaddedDecimal<10>(char* out, uint32_t value);

template <int kDigits>
char* writeZeroPaddedHex(char* out, uint32_t value) {
  ROWSPLIT_ASSERT(hexDigitCount(value) <= kDigits);
  writeExactHexDigits<kDigits>(out + kDigits, value);
  return out + kDigits;
}
template char* writeZeroPaddedHex<2>(char* out, uint32_t value);
template char* writeZeroPaddedHex<4>(char* out, uint32_t value);
template char* writeZeroPaddedHex<8>(char* out, uint32_t value);

char* writeHexCells(char* out, const uint8_t* bytes, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: each nibble becomes '0' + n, or 'A' + n - 10 above 9, and a high
  // nibble of 0 a blank.
  const __m128i lowNibbles = _mm_set1_epi8(0x0F);
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i zeroDigit = _mm_set1_epi8('0');
  const __m128i letterStep = _mm_set1_epi8('A' - '0' - 10);
  const __m128i blank = _mm_set1_epi8(' ');
  auto digits = [&](__m128i nibbles) {
    __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(nibbles, nine), letterStep);
    return _mm_add_epi8(_mm_add_epi8(nibbles, zeroDigit), letters);
  };
  for (; i + 16 <= count; i += 16) {
    __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    __m128i high = _mm_and_si128(_mm_srli_epi16(chunk, 4), lowNibbles);
    __m128i low = _mm_and_si128(chunk, lowNibbles);
    __m128i highIsZero = _mm_cmpeq_epi8(high, _mm_setzero_si128());
    __m128i first =
        _mm_or_si128(_mm_andnot_si128(highIsZero, digits(high)), _mm_and_si128(highIsZero, blank));
    __m128i second = digits(low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(first, second));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(first, second));
    out += 32;
  }
#endif
  for (; i < count; ++i) out = writeHexCell(out, bytes[i]);
  return out;
}

char* writeFixedPoint(char* out, float value, int width, int precision) {
  ROWSPLIT_ASSERT(width >= 0 && precision >= 0 && precision <= 1000);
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
  out = fill(out, ' ', width - length);
  std::memcpy(out, text, static_cast<size_t>(length));
  return out + length;
}

char* writeDecimal(char* out, int64_t value, int width) {
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return writeDecimalInteger(out, value < 0, magnitude, width, 1, 0);
}

}  // namespace rowsplit
