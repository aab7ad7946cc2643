// The run sequence: load the definition, print the two header blocks, list the data file.
#ifndef ROWSPLIT_DRIVER_RUN_DUMP_H_
#define ROWSPLIT_DRIVER_RUN_DUMP_H_

#include "base/dos_output.h"
#include "driver/command_line.h"
#include "messages/exit_codes.h"
#include "platform/byte_source.h"

namespace rowsplit {

// Runs the listing of `data` by the definition read from `definition`, both named in `command`
// and neither opened yet, onto `out`, and returns the exit code. Every failure is reported by a
// message line on `out`, except a data file that is standard output itself, which is reported
// on `errors` before anything is written (and not at all when standard error is that file too); a
// failed write to `out` stops the run with kExitFileError and leaves out.failed() set.
// When `data` continues `definition` (one stream read once holds both, or `data` is
// `definition`), `data` is never opened: the definition is read up to its first Ctrl-Z, and the
// records are the bytes after it (see DataAfterDefinition).
int runDump(const CommandLine& command, ByteSource& definition, ByteSource& data, DosOutput& out,
            DosOutput& errors);

// The same with the two files that `command` names. Standard input named for both is read as
// InputFile tells: a regular file again from its start for the data, a pipe once, the data
// after the definition's Ctrl-Z.
int runDump(const CommandLine& command, DosOutput& out, DosOutput& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_RUN_DUMP_H_
