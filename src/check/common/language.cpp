#include "check/common/language.h"

namespace rowsplit {

Language languageOfLocale(std::string_view lcAll, std::string_view lcMessages,
                          std::string_view lang, std::string_view system) {
  for (std::string_view value : {lcAll, lcMessages, lang, system}) {
    if (value.empty()) continue;
    return value.starts_with("ja") ? Language::ja : Language::en;
  }
  return Language::en;
}

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ja") return Language::ja;
  if (name == "en") return Language::en;
  return std::nullopt;
}

}  // namespace rowsplit
