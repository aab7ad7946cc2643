// The language of the user's interface as the system keeps it apart from the locale variables
// (LC_ALL, LC_MESSAGES, LANG), which Windows does not set.
#ifndef ROWSPLIT_PLATFORM_USER_LANGUAGE_H_
#define ROWSPLIT_PLATFORM_USER_LANGUAGE_H_

#include <string_view>

namespace rowsplit {

// "ja" when the system's interface language is Japanese, "en" for any other it tells, and empty
// where the locale variables alone say it (POSIX systems).
std::string_view userInterfaceLanguage();

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_USER_LANGUAGE_H_
