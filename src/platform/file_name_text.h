// A file name inside a message: the program's messages are Shift-JIS, and a name is written in
// them as the bytes of the same code page; and what a backslash is in a name.
#ifndef ROWSPLIT_PLATFORM_FILE_NAME_TEXT_H_
#define ROWSPLIT_PLATFORM_FILE_NAME_TEXT_H_

#include <string_view>

#include "base/dos_output.h"

namespace rowsplit {

// Writes `name`, spelled as the program keeps names (see InputFile), to `out`. On POSIX systems
// its bytes are written as they are; on Windows its characters are written in code page 932,
// with "?" for a character the code page lacks.
void writeFileName(DosOutput& out, std::string_view name);

// True where a backslash separates the names of a path and cannot stand in one (Windows); false
// where a name may hold it as any other character (POSIX systems).
bool backslashSeparatesNames();

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_FILE_NAME_TEXT_H_
