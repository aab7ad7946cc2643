// A stand-in for the program's allocateBytes that fails one chosen allocation, for tests that
// fail every allocation of a run in turn. Linked into a test program, it takes the place of the
// core's own (base/allocation.cpp).
#ifndef ROWSPLIT_TESTS_SUPPORT_FAILING_ALLOCATION_H_
#define ROWSPLIT_TESTS_SUPPORT_FAILING_ALLOCATION_H_

#include <cstddef>

namespace rowsplit::testing {

// From now on, the `n`th allocation (1: the next one) fails and every other succeeds; with 0,
// none fails. Starts the count anew.
void failAllocation(size_t n);

// How many allocations were asked for since the last failAllocation(), and whether the one
// chosen to fail was among them.
size_t allocationsAsked();
bool allocationFailed();

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_FAILING_ALLOCATION_H_
