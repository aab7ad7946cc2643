/*
 * Turns the arguments into an exit code; a command line that is not accepted prints the usage and
 * still counts as success.
 */
#include "driver/entry_point.h"

#include <optional>

#include "driver/command_line.h"
#include "driver/run_dump.h"
#include "driver/usage.h"
#include "messages/messages.h"

namespace rowsplit {

int runProgram(int argc, const char* const* argv, DosOutput& out, DosOutput& errors) {
  std::optional<CommandLine> command = checkCommandLine(argc, argv);
  int exitCode = kExitSuccess;
  if (command) {
    exitCode = runDump(*command, out, errors);
  } else {
    printUsage(out);
  }
  // Tested last, because a failed write overrides the code from either branch.
  if (!out.failed()) return exitCode;
  errors.write(messages::kCannotWriteOutput);
  errors.endLine();
  return kExitFileError;
}

}  // namespace rowsplit
