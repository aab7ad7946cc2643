/*
 * Prints first and aborts second, because abort() never returns; stderr needs no flush.
 */
#include "base/contract.h"

#include <cstdio>
#include <cstdlib>

namespace rowsplit {

void contractFailed(const char* file, int line, const char* condition) {
  std::fprintf(stderr, "%s:%d: contract failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace rowsplit
