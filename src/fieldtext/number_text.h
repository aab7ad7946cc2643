// Number texts exactly as the C library's printf conversions write them, written by hand because
// the record loop makes millions of them: "%*.*d", "%*.*u", "%*.*X", "%*.*f", "%2X" and plain
// "%lld". Each writes its text at `out`, with no zero byte after it, and returns its end.
#ifndef ROWSPLIT_FIELDTEXT_NUMBER_TEXT_H_
#define ROWSPLIT_FIELDTEXT_NUMBER_TEXT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rowsplit {

// "%*.*d": blanks up to `width`, "-" for a negative value, leading zeros up to `precision`
// digits. Precision 0 gives the value 0 no digits at all. `maxDigits`, when given, is the most
// digits the value can have: a precision that reaches it spares counting them where it is a
// byte's, a 16-bit or a 32-bit number's (3, 5 or 10 in decimal, 2, 4 or 8 in hexadecimal); any
// other is counted. REQUIRES: width, precision >= 0; the value within maxDigits.
char* writeSignedDecimal(char* out, int32_t value, int width, int precision, int maxDigits = 0);

// "%*.*u", as above for an unsigned value.
char* writeUnsignedDecimal(char* out, uint32_t value, int width, int precision, int maxDigits = 0);

// "%*.*X": upper-case hexadecimal digits, as above.
char* writeHexadecimal(char* out, uint32_t value, int width, int precision, int maxDigits = 0);

// "%0*u" and "%0*X" with a fixed digit count: exactly kDigits digits of `value`, leading zeros
// included, for kDigits of 3, 5 or 10 (decimal) and 2, 4 or 8 (hexadecimal).
// REQUIRES: `value` has at most kDigits digits.
template <int kDigits>
char* writeZeroPaddedDecimal(char* out, uint32_t value);
template <int kDigits>
char* writeZeroPaddedHex(char* out, uint32_t value);

// "%*.*f" of a float: `precision` digits after the point, rounded as printf rounds; "nan",
// "-nan", "inf" and "-inf" where printf writes them. REQUIRES: width >= 0,
// 0 <= precision <= 1000.
char* writeFixedPoint(char* out, float value, int width, int precision);

namespace detail {
constexpr std::array<char, 512> makeHexCells() {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 512> cells{};
  for (int i = 0; i < 256; ++i) {
    cells[2 * i] = i < 16 ? ' ' : kDigits[i >> 4];
    cells[2 * i + 1] = kDigits[i & 15];
  }
  return cells;
}
inline constexpr std::array<char, 512> kHexCells = makeHexCells();
}  // namespace detail

// "%2X": a blank before a single digit, so 0x0A gives " A". Inline: CHAR fields make one per
// byte.
inline char* writeHexCell(char* out, uint8_t byte) {
  std::memcpy(out, &detail::kHexCells[2 * byte], 2);
  return out + 2;
}

// "%2X" for each of `count` bytes, the cells one after the other.
char* writeHexCells(char* out, const uint8_t* bytes, size_t count);

// "%*lld": the decimal digits of `value`, "-" before a negative one, blanks up to `width`.
char* writeDecimal(char* out, int64_t value, int width = 0);

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDTEXT_NUMBER_TEXT_H_
