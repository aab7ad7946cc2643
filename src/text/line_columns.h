// Where a place on a line of Shift-JIS text stands, as a column from 1, counted the ways that
// compilers and editors count: by what a terminal shows (display: a tab to the next multiple of
// 8, a wide character as 2, any other character as 1), by bytes, or by characters. The
// characters are read by the rule of readShiftJisCharacters (text/shift_jis_characters.h).
#ifndef ROWSPLIT_TEXT_LINE_COLUMNS_H_
#define ROWSPLIT_TEXT_LINE_COLUMNS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rowsplit {

enum class ColumnUnit : uint8_t { display, byte, character };

// The columns a tab reaches to: the next multiple of 8, as GCC, Vim and Emacs count by default.
inline constexpr uint64_t kTabStop = 8;

// The column in `unit` of byte `byteColumn` (from 1) of `line`. A byte inside a character
// (a trail byte) stands at the column of that character; each byte past the line's end counts
// one column, as does any byte of a line not kept whole. `byteColumn` 0 (no column) stays 0.
uint64_t shiftJisColumn(std::string_view line, uint64_t byteColumn, ColumnUnit unit);

// The columns UTF-8 `utf8` takes on a terminal, a wide character two, any other one; a byte that
// is not UTF-8 counts one.
size_t displayColumns(std::string_view utf8);

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_LINE_COLUMNS_H_
