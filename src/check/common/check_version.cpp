#include "check/common/check_version.h"

namespace rowsplit {

// One literal: GCC's link-time optimizer warns, wrongly, of the string concatenation.
std::string versionLine() { return "rowsplit-check " ROWSPLIT_VERSION; }

std::string_view versionNumber() { return ROWSPLIT_VERSION; }

}  // namespace rowsplit
