// The run sequence: load the definition, print the two header blocks, list the data file.
#ifndef ROWSPLIT_DRIVER_RUN_DUMP_H_
#define ROWSPLIT_DRIVER_RUN_DUMP_H_

#include "base/dos_output.h"
#include "driver/command_line.h"
#include "platform/byte_source.h"

namespace rowsplit {

// Exit codes of the process.
inline constexpr int kExitSuccess = 0;
// A named file cannot be opened or read, or standard output cannot be written.
inline constexpr int kExitFileError = 1;
// The field table, the buffer or the record size cannot be used.
inline constexpr int kExitNoMemory = 100;

// Runs the listing of `data` by the definition read from `definition`, both named in `command`
// and neither opened yet, onto `out`, and returns the exit code. Every failure is reported by a
// message line on `out`, except a data file that is standard output itself, which is reported
// on `errors` before anything is written; a failed write to `out` stops the run with
// kExitFileError and leaves out.failed() set.
int runDump(const CommandLine& command, ByteSource& definition, ByteSource& data, DosOutput& out,
            DosOutput& errors);

// The same with the two files that `command` names.
int runDump(const CommandLine& command, DosOutput& out, DosOutput& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_RUN_DUMP_H_
