// How the test doubles report a caller that breaks their contract. A program that links the
// doubles alone (a fuzz target) aborts with the report on standard error; the test programs link
// a definition of their own that fails the running test instead and lets it go on.
#ifndef ROWSPLIT_TESTS_SUPPORT_MISUSE_H_
#define ROWSPLIT_TESTS_SUPPORT_MISUSE_H_

#include <string_view>

namespace rowsplit::testing {

// Reports `what` a double was made to do against its contract.
void reportMisuse(std::string_view what);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_MISUSE_H_
