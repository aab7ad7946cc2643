// The definition file's own texts (a title, a name, a piece of a line) as the checker shows them
// in its UTF-8 output: Shift-JIS (code page 932) turned into UTF-8, with "\xNN" for a byte that
// is no character and for a control character, and "\\" for a backslash, so that what is shown
// always tells the bytes it stands for.
#ifndef ROWSPLIT_CHECK_REPORT_SHOWN_TEXT_H_
#define ROWSPLIT_CHECK_REPORT_SHOWN_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_name_text.h"

namespace rowsplit {

// Appends `shiftJis` as shown to `out`. A lead byte that no trail byte of its code follows is
// shown as "\xNN", and the byte after it is shown by itself.
void appendShownText(std::string& out, std::string_view shiftJis);

std::string shownText(std::string_view shiftJis);

// A file name as the report and gcc's form show it, so that no name forges a line or reorders
// one, and no two names are shown alike. The name is the program's own spelling of it (bytes on
// POSIX systems, UTF-8 on Windows), shown as it is where it is UTF-8, with "\xNN" for each byte
// that is not part of a UTF-8 character and for a C0 control or DEL, and "\u{XXXX}" for each
// character that isLayoutControl (text/shown_controls.h). A backslash is doubled where it may
// stand in a name; where it separates a path's names (`backslashSeparates`), it stays.
std::string shownFileName(std::string_view name,
                          bool backslashSeparates = backslashSeparatesNames());

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_SHOWN_TEXT_H_
