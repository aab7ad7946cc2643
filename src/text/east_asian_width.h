// The characters that take two columns on a terminal, in an editor and in GCC's diagnostics:
// those whose East Asian Width (Unicode's UAX #11) is W (wide) or F (full-width). Every other
// character takes one: half-width katakana (H), and the ambiguous ones (A), as GCC and Vim's
// 'ambiwidth' single count them. The table is written by tools/east_asian_width.py from
// Python's unicodedata (characters assigned a code point alone), which a test holds it to.
#ifndef ROWSPLIT_TEXT_EAST_ASIAN_WIDTH_H_
#define ROWSPLIT_TEXT_EAST_ASIAN_WIDTH_H_

#include <array>
#include <cstddef>

namespace rowsplit {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

inline constexpr size_t kWideRangeCount = 127;

// The code points of East Asian Width W or F, as ranges in order, none touching the next.
extern const std::array<CodePointRange, kWideRangeCount> kWideRanges;

// True when `character` is of East Asian Width W or F.
bool isWideCharacter(char32_t character);

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_EAST_ASIAN_WIDTH_H_
