// The code page the system's own tools read text in where they are given bytes (a file, a
// pipe): on Windows the ANSI code page; POSIX systems read what their locale says, and the
// checker's UTF-8 is the text they are given.
#ifndef ROWSPLIT_PLATFORM_SYSTEM_CODE_PAGE_H_
#define ROWSPLIT_PLATFORM_SYSTEM_CODE_PAGE_H_

namespace rowsplit {

// True when that code page is 932 (Shift-JIS): a Japanese Windows. Always false on POSIX
// systems.
bool systemCodePageIsShiftJis();

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_SYSTEM_CODE_PAGE_H_
