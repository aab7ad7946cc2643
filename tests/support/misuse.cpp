// The doubles' own report of a misuse, for programs without GoogleTest: it ends the process, so
// that a fuzz target counts the input that led to it as a crash.
#include "support/misuse.h"

#include <cstdio>
#include <cstdlib>

namespace rowsplit::testing {

void reportMisuse(std::string_view what) {
  std::fprintf(stderr, "test double misused: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace rowsplit::testing
