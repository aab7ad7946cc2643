// rowsplit-check: shows how rowsplit reads a definition file, and warns of every line that will
// not do what it seems to.
#include "check/check_program.h"
#include "platform/program_arguments.h"
#include "platform/standard_stream.h"

int main(int argc, char** argv) {
  rowsplit::ProgramArguments arguments(argc, argv);
  // The checker's text is UTF-8.
  rowsplit::StandardStream standardOutput(rowsplit::StandardStreamKind::output,
                                          rowsplit::StreamText::utf8);
  rowsplit::StandardStream standardError(rowsplit::StandardStreamKind::error,
                                         rowsplit::StreamText::utf8);
  return rowsplit::runCheckProgram(arguments.count(), arguments.values(), standardOutput.sink(),
                                   standardError.sink());
}
