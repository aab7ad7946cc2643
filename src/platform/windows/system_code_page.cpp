// The Windows form: the ANSI code page, which is the system locale's.
#include "platform/system_code_page.h"

#include <windows.h>

namespace rowsplit {

bool systemCodePageIsShiftJis() { return ::GetACP() == 932; }

}  // namespace rowsplit
