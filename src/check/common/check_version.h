// The checker's version line. Its other fixed texts are in the message catalog
// (check/report/message_catalog.h).
#ifndef ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_
#define ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_

#include <string>
#include <string_view>

namespace rowsplit {

// "rowsplit-check VERSION", the version of the build.
std::string versionLine();
// VERSION alone.
std::string_view versionNumber();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_CHECK_VERSION_H_
