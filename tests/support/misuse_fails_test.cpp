// The test programs' report of a misuse: a failure of the running test, which goes on.
#include <gtest/gtest.h>

#include "support/misuse.h"

namespace rowsplit::testing {

void reportMisuse(std::string_view what) { ADD_FAILURE() << "test double misused: " << what; }

}  // namespace rowsplit::testing
