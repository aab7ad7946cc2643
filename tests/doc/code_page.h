// Reading the program's Shift-JIS (code page 932) bytes back as UTF-8, for comparing them with
// texts kept in UTF-8 and for showing them readably when a test fails.
#ifndef ROWSPLIT_TESTS_DOC_CODE_PAGE_H_
#define ROWSPLIT_TESTS_DOC_CODE_PAGE_H_

#include <optional>
#include <string>
#include <string_view>

namespace rowsplit::testing {

// `shiftJis` converted to UTF-8 by the C library's iconv; nullopt when it holds bytes that are
// no character of code page 932.
std::optional<std::string> fromShiftJis(std::string_view shiftJis);

// `bytes` for a failure message: as UTF-8 when they are Shift-JIS text, with each CR shown as
// "\r" so that line ends can be told apart; otherwise unchanged.
std::string readable(std::string_view bytes);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_DOC_CODE_PAGE_H_
