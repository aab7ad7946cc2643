#include "text/line_columns.h"

#include "text/east_asian_width.h"
#include "text/shift_jis.h"
#include "text/shift_jis_characters.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

// The display column (from 0) after `character` at display column `at`.
uint64_t displayedAfter(uint64_t at, char32_t character) {
  if (character == U'\t') return (at / kTabStop + 1) * kTabStop;
  return at + (isWideCharacter(character) ? 2 : 1);
}

}  // namespace

uint64_t shiftJisColumn(std::string_view line, uint64_t byteColumn, ColumnUnit unit) {
  if (byteColumn == 0 || unit == ColumnUnit::byte) return byteColumn;
  uint64_t before = byteColumn - 1;
  size_t kept = before < line.size() ? static_cast<size_t>(before) : line.size();
  uint64_t column = 0;
  char pending = 0;
  readShiftJisCharacters(line.substr(0, kept), pending, [&](char32_t character) {
    column = unit == ColumnUnit::display ? displayedAfter(column, character) : column + 1;
  });
  // A lead byte just before the place: the place is its trail byte, in the same character, or
  // the lead byte stands alone and takes a column of its own.
  if (pending != 0 &&
      !(kept < line.size() && isShiftJisTrailByte(static_cast<unsigned char>(line[kept])))) {
    ++column;
  }
  return column + (before - kept) + 1;
}

size_t displayColumns(std::string_view utf8) {
  // ASCII, which most cells are, takes a column a byte.
  size_t ascii = 0;
  while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
  if (ascii == utf8.size()) return ascii;
  size_t columns = 0;
  for (size_t i = 0; i < utf8.size();) {
    columns += isWideCharacter(nextUtf8CodePoint(utf8, i)) ? 2 : 1;
  }
  return columns;
}

}  // namespace rowsplit
