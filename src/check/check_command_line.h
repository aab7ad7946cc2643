// The checker's command line: rowsplit-check [--encoding=utf-8|cp932] DEFINITIONFILE [DATAFILE],
// or --help, or --version.
#ifndef ROWSPLIT_CHECK_CHECK_COMMAND_LINE_H_
#define ROWSPLIT_CHECK_CHECK_COMMAND_LINE_H_

#include <optional>
#include <string_view>

#include "check/report_encoding.h"

namespace rowsplit {

struct CheckCommandLine {
  enum class Action { check, help, version, wrong };
  Action action = Action::wrong;
  // The names are views into the arguments, which live as long as the program.
  std::string_view definitionFileName;
  std::string_view dataFileName;  // empty when none is given
  // For a wrong command line: the argument that is wrong, or empty for a wrong count.
  std::string_view wrongArgument;
  // The encoding --encoding names (the last one given); none without it.
  std::optional<ReportEncoding> encoding;
};

// "--help" or "--version" anywhere asks for that alone; "--" ends the options, so that a file
// name may begin with "-". "--encoding=" with a name of reportEncodingNamed chooses the report's
// encoding. Any other argument beginning with "-" (but "-" itself) is wrong, as is any count of
// names but one or two.
CheckCommandLine readCheckCommandLine(int argc, const char* const* argv);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_COMMAND_LINE_H_
