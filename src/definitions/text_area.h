// Fixed text areas of the definition objects (a title, a name): zero-terminated byte strings that
// keep what fits of a word read from the definition file.
#ifndef ROWSPLIT_DEFINITIONS_TEXT_AREA_H_
#define ROWSPLIT_DEFINITIONS_TEXT_AREA_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "text/shift_jis.h"

namespace rowsplit {

// Stores `word`, which holds no zero byte, into `area` as storeText does.
template <size_t N>
void storeWord(std::array<char, N>& area, std::string_view word) {
  size_t kept = keptLength(word, N - 1);
  area.fill('\0');
  std::copy_n(word.begin(), kept, area.begin());
}

// Stores `word` into `area` with a terminating zero byte: the word up to its first zero byte, at
// most N - 1 bytes of it, one fewer where a double-byte character would be cut in two.
template <size_t N>
void storeText(std::array<char, N>& area, std::string_view word) {
  storeWord(area, untilZeroByte(word));
}

// The text stored in `area`, up to its terminating zero byte.
template <size_t N>
std::string_view textOf(const std::array<char, N>& area) {
  return untilZeroByte(std::string_view(area.data(), N));
}

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_TEXT_AREA_H_
