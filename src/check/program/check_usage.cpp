#include "check/program/check_usage.h"

namespace rowsplit {

std::string versionLine() { return std::string("rowsplit-check ") + ROWSPLIT_VERSION; }

}  // namespace rowsplit
