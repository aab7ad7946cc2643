// Shift-JIS (code page 932) turned into the UTF-8 of its characters, for a terminal that shows
// UTF-8, by the rule of text/shift_jis_characters.h. Writes into memory the caller gives, so
// that a line can be turned without taking memory of its own.
#ifndef ROWSPLIT_TEXT_SHIFT_JIS_UTF8_H_
#define ROWSPLIT_TEXT_SHIFT_JIS_UTF8_H_

#include <cstddef>
#include <string_view>

namespace rowsplit {

// The most bytes of UTF-8 that `size` bytes of Shift-JIS (and a lead byte carried over) give:
// every character of the code page is in the Basic Multilingual Plane, three bytes at most,
// and a "?" may come first.
constexpr size_t maxUtf8OfShiftJis(size_t size) { return 3 * size + 1; }

// Writes the UTF-8 of the characters of `bytes` to `out`, which has room for
// maxUtf8OfShiftJis(bytes.size()) bytes, and returns how many it wrote. `pendingLeadByte`
// carries a lead byte that ends `bytes` over to the next call (0: none).
size_t shiftJisToUtf8(std::string_view bytes, char& pendingLeadByte, char* out);

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_SHIFT_JIS_UTF8_H_
