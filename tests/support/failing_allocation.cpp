#include "support/failing_allocation.h"

#include <cstdlib>

#include "base/allocation.h"

namespace rowsplit {

namespace {

// The test program's one thread is the only caller.
size_t failing = 0;
size_t asked = 0;

}  // namespace

namespace testing {

void failAllocation(size_t n) {
  failing = n;
  asked = 0;
}

size_t allocationsAsked() { return asked; }

bool allocationFailed() { return failing != 0 && asked >= failing; }

}  // namespace testing

void* allocateBytes(size_t size) {
  if (++asked == failing) return nullptr;
  return std::malloc(size);
}

}  // namespace rowsplit
