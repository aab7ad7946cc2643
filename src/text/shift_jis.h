// The byte rules of Shift-JIS (code page 932) that the programs share: which bytes begin and end
// a double-byte character, so that texts are never cut, searched or shown in the middle of one,
// and the texts of the definition's zero-terminated areas.
#ifndef ROWSPLIT_TEXT_SHIFT_JIS_H_
#define ROWSPLIT_TEXT_SHIFT_JIS_H_

#include <cstddef>
#include <string_view>

namespace rowsplit {

// True for the bytes that begin a double-byte character when a nonzero byte follows them.
constexpr bool isShiftJisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// True for the bytes that end a double-byte character after a lead byte. (The code page has
// no character for a lead byte followed by 0x7F, which the showing of characters leaves out.)
constexpr bool isShiftJisTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }

// `text` up to, not including, its first zero byte. The texts are short (a token's kept bytes, a
// name area): a loop costs less than a call of memchr.
constexpr std::string_view untilZeroByte(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && text[length] != '\0') ++length;
  return std::string_view(text.data(), length);
}

// How many bytes of `text` (which holds no zero byte) fit in `limit` bytes without cutting a
// double-byte character in two: all of them when they fit, otherwise `limit`, or one fewer when
// the byte at limit - 1 begins a double-byte character, reading from the start.
constexpr size_t keptLength(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  size_t i = 0;
  while (i < limit) {
    size_t step = isShiftJisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + step > limit) break;
    i += step;
  }
  return i;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_SHIFT_JIS_H_
