// The languages the checker speaks, and a text in each of them. Japanese is the checker's first
// language; English is spoken where the locale is not Japanese.
#ifndef ROWSPLIT_CHECK_COMMON_LANGUAGE_H_
#define ROWSPLIT_CHECK_COMMON_LANGUAGE_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace rowsplit {

enum class Language : uint8_t { ja, en };

// One text in both languages. Texts may hold placeholders such as "{field}", which the
// message catalog (check/report/message_catalog.h) fills in; both forms hold the same ones.
struct Texts {
  std::string_view ja;
  std::string_view en;
  constexpr std::string_view in(Language language) const {
    return language == Language::ja ? ja : en;
  }
};

// The language the locale asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty decides; Japanese when it begins with "ja", else English. When none is set, the
// system's interface language decides the same way (`system`, empty where it tells none).
Language languageOfLocale(std::string_view lcAll, std::string_view lcMessages,
                          std::string_view lang, std::string_view system = {});

// "ja" or "en" as a language; nothing for any other text.
std::optional<Language> languageNamed(std::string_view name);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_LANGUAGE_H_
