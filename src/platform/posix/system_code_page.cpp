// The POSIX form: the checker's text stays UTF-8 whatever the locale.
#include "platform/system_code_page.h"

namespace rowsplit {

bool systemCodePageIsShiftJis() { return false; }

}  // namespace rowsplit
