// rowsplit: lists a file of fixed-size records field by field, as a definition file describes
// them.
#include <unistd.h>

#include "driver/entry_point.h"
#include "platform/byte_sink.h"
#include "platform/dos_output.h"

int main(int argc, char** argv) {
  rowsplit::FileDescriptorSink standardOutput(STDOUT_FILENO);
  rowsplit::FileDescriptorSink standardError(STDERR_FILENO);
  rowsplit::DosOutput out(standardOutput);
  rowsplit::DosOutput errors(standardError, 256);
  return rowsplit::runProgram(argc, argv, out, errors);
}
