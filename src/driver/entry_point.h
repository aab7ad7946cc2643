// The program from its command line to its exit code.
#ifndef ROWSPLIT_DRIVER_ENTRY_POINT_H_
#define ROWSPLIT_DRIVER_ENTRY_POINT_H_

#include "base/dos_output.h"

namespace rowsplit {

// Checks the command line and shows the usage screen or runs the listing on `out`; returns the
// exit code. When `out` refuses a write, the message saying so goes to `errors` and the exit
// code is 1.
int runProgram(int argc, const char* const* argv, DosOutput& out, DosOutput& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_ENTRY_POINT_H_
