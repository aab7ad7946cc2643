// The names of tests/support that the end-to-end tests of a run in a directory of its own use
// unqualified: the files made for the run, how the program is started, what it wrote, and the
// comparison of bytes that shows where they differ. Included by those tests alone.
#ifndef ROWSPLIT_TESTS_SUPPORT_RUN_NAMES_H_
#define ROWSPLIT_TESTS_SUPPORT_RUN_NAMES_H_

#include "support/process.h"
#include "support/program_case.h"

namespace rowsplit {

using testing::File;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::sameBytes;
using testing::TemporaryDirectory;

}  // namespace rowsplit

#endif  // ROWSPLIT_TESTS_SUPPORT_RUN_NAMES_H_
