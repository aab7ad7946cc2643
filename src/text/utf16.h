// UTF-16: surrogates, and the units of a code point. A high surrogate followed by a low one
// stands for one code point beyond U+FFFF.
#ifndef ROWSPLIT_TEXT_UTF16_H_
#define ROWSPLIT_TEXT_UTF16_H_

#include <cstddef>

namespace rowsplit {

constexpr bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool isSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The code point of a surrogate pair. REQUIRES: isHighSurrogate(high), isLowSurrogate(low).
constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Writes the UTF-16 of `codePoint` (below 0x110000; a surrogate as itself) to `out`, which has
// room for two units. Returns how many it wrote.
constexpr size_t encodeUtf16(char32_t codePoint, char16_t* out) {
  if (codePoint < 0x10000) {
    out[0] = static_cast<char16_t>(codePoint);
    return 1;
  }
  codePoint -= 0x10000;
  out[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
  return 2;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_UTF16_H_
