// The checker's version line. Its other fixed texts are in the message catalog
// (check/report/message_catalog.h).
#ifndef ROWSPLIT_CHECK_PROGRAM_CHECK_USAGE_H_
#define ROWSPLIT_CHECK_PROGRAM_CHECK_USAGE_H_

#include <string>

namespace rowsplit {

// "rowsplit-check VERSION", the version of the build.
std::string versionLine();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_PROGRAM_CHECK_USAGE_H_
