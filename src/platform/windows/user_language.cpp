/*
 * Reduces the user's Windows display language to "ja" or, otherwise, "en".
 */
#include "platform/user_language.h"

#include <windows.h>

namespace rowsplit {

std::string_view userInterfaceLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? "ja" : "en";
}

}  // namespace rowsplit
