// The full-width digits and signs of code page 932, which Japanese input methods type where
// ASCII ones were meant: 0x82 0x4F to 0x82 0x58 for 0 to 9, 0x81 0x7B and 0x81 0x7C for + and -.
#ifndef ROWSPLIT_TEXT_FULL_WIDTH_DIGITS_H_
#define ROWSPLIT_TEXT_FULL_WIDTH_DIGITS_H_

#include <cstddef>
#include <string_view>

namespace rowsplit {

// The ASCII digit that the full-width digit at `at` of `text` stands for, or '\0' when no
// full-width digit begins there.
constexpr char asciiOfFullWidthDigit(std::string_view text, size_t at) {
  if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != 0x82) return '\0';
  auto trail = static_cast<unsigned char>(text[at + 1]);
  return trail >= 0x4F && trail <= 0x58 ? static_cast<char>('0' + (trail - 0x4F)) : '\0';
}

// The ASCII sign that the full-width sign at `at` of `text` stands for, or '\0'.
constexpr char asciiOfFullWidthSign(std::string_view text, size_t at) {
  if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != 0x81) return '\0';
  auto trail = static_cast<unsigned char>(text[at + 1]);
  return trail == 0x7B ? '+' : trail == 0x7C ? '-' : '\0';
}

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_FULL_WIDTH_DIGITS_H_
