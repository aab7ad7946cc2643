#include "platform/user_language.h"

namespace rowsplit {

// The locale variables are where a POSIX system keeps the language.
std::string_view userInterfaceLanguage() { return {}; }

}  // namespace rowsplit
