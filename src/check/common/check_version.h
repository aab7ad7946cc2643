// The checker's version text. Its other fixed texts are in the message catalog
// (check/report/message_catalog.h).
#ifndef ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_
#define ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_

#include <span>
#include <string_view>

namespace rowsplit {

// The lines --version writes, as GNU programs write them: "rowsplit-check VERSION" with the
// version of the build, the copyright, the licence and the absence of warranty. In English
// whatever the language, as the licence itself is.
std::span<const std::string_view> versionLines();
// VERSION alone.
std::string_view versionNumber();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_
