// The words of a Windows command line, split as CommandLineToArgvW splits it, without shell32:
// shell32 brings user32 into the process, and with it a desktop and a window station the
// program has no use for (under Wine, a desktop process that starts with the program's
// standard error and outlives it).
#ifndef ROWSPLIT_PLATFORM_WINDOWS_COMMAND_LINE_WORDS_H_
#define ROWSPLIT_PLATFORM_WINDOWS_COMMAND_LINE_WORDS_H_

#include <string>
#include <string_view>
#include <vector>

namespace rowsplit::windows {

// The words of `line` (GetCommandLineW), the program's name first:
// - The name runs to the first blank or tab, or, when it starts with a double quote, to the
//   next double quote; a line that starts with a blank has an empty name.
// - Every later word runs to a blank or tab outside double quotes. A double quote opens and
//   closes a quoted part and is dropped; inside one, a second double quote after the closing
//   one is kept as a double quote (so "" inside quotes is the double quote and closes them).
// - 2n backslashes before a double quote are n backslashes, and the double quote acts as
//   above; 2n+1 are n and a double quote kept. Other backslashes are kept as they are.
std::vector<std::wstring> commandLineWords(std::wstring_view line);

}  // namespace rowsplit::windows

#endif  // ROWSPLIT_PLATFORM_WINDOWS_COMMAND_LINE_WORDS_H_
