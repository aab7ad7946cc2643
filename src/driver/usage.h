// The usage screen, shown for a wrong command line.
#ifndef ROWSPLIT_DRIVER_USAGE_H_
#define ROWSPLIT_DRIVER_USAGE_H_

#include "base/dos_output.h"

namespace rowsplit {

// Writes the twelve lines of the usage screen, each ended and handed over at once.
void printUsage(DosOutput& out);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_USAGE_H_
