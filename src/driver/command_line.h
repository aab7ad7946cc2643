// The check of the command line: a data file and a definition file, and "/CSV" third if at all.
#ifndef ROWSPLIT_DRIVER_COMMAND_LINE_H_
#define ROWSPLIT_DRIVER_COMMAND_LINE_H_

#include <optional>
#include <string_view>

namespace rowsplit {

// The names are views into the arguments, which live as long as the program.
struct CommandLine {
  std::string_view dataFileName;        // the first argument, whole
  std::string_view definitionFileName;  // the first word of the second; empty when it has none
  bool csv = false;                     // the third argument is exactly "/CSV"
};

// Accepts exactly two arguments after the program's name, or three whose third is "/CSV" byte for
// byte; returns nothing for any other command line. Writes nothing and checks no file.
std::optional<CommandLine> checkCommandLine(int argc, const char* const* argv);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_COMMAND_LINE_H_
