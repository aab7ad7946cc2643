// Expected output for tests, written readably: Japanese in UTF-8 turned into the program's
// Shift-JIS bytes, and plain line feeds turned into the program's CR LF line ends.
#ifndef ROWSPLIT_TESTS_SUPPORT_SHIFT_JIS_TEXT_H_
#define ROWSPLIT_TESTS_SUPPORT_SHIFT_JIS_TEXT_H_

#include <string>
#include <string_view>

#include "support/dos_lines.h"

namespace rowsplit::testing {

// `utf8` in Shift-JIS (code page 932), converted by the C library's iconv (on Windows, by the
// system's own conversions). Fails the test that calls it when the text has a character the
// code page lacks.
std::string toShiftJis(std::string_view utf8);

// Both: the bytes the program writes for the UTF-8 lines `text`.
inline std::string dosOutput(std::string_view text) { return dosLines(toShiftJis(text)); }

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_SHIFT_JIS_TEXT_H_
