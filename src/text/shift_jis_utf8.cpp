/*
 * Decodes the Shift-JIS bytes and encodes each character straight into the caller's memory, moving
 * `end` past what it wrote.
 */
#include "text/shift_jis_utf8.h"

#include "text/shift_jis_characters.h"
#include "text/utf8.h"

namespace rowsplit {

size_t shiftJisToUtf8(std::string_view bytes, char& pendingLeadByte, char* out) {
  char* end = out;
  readShiftJisCharacters(bytes, pendingLeadByte,
                         [&end](char32_t character) { end += encodeUtf8(character, end); });
  return static_cast<size_t>(end - out);
}

}  // namespace rowsplit
