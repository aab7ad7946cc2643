// rowsplit: lists a file of fixed-size records field by field, as a definition file describes
// them.
#include "base/dos_output.h"
#include "driver/entry_point.h"
#include "platform/program_arguments.h"
#include "platform/standard_stream.h"

int main(int argc, char** argv) {
  rowsplit::ProgramArguments arguments(argc, argv);
  rowsplit::StandardStream standardOutput(rowsplit::StandardStreamKind::output);
  rowsplit::StandardStream standardError(rowsplit::StandardStreamKind::error);
  rowsplit::DosOutput out(standardOutput.sink());
  rowsplit::DosOutput errors(standardError.sink(), 256);
  return rowsplit::runProgram(arguments.count(), arguments.values(), out, errors);
}
