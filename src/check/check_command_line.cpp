/*
 * Reads the arguments once from left to right into a command that starts as Action::wrong, so an
 * early return that sets no other action reports a wrong command line.
 */
#include "check/check_command_line.h"

#include <array>

namespace rowsplit {

CheckCommandLine readCheckCommandLine(int argc, const char* const* argv) {
  CheckCommandLine command;
  std::array<std::string_view, 2> names;
  size_t nameCount = 0;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (options && argument == "--") {
      options = false;
      continue;
    }
    if (options && argument == "--help") {
      command.action = CheckCommandLine::Action::help;
      return command;
    }
    if (options && argument == "--version") {
      command.action = CheckCommandLine::Action::version;
      return command;
    }
    constexpr std::string_view kEncoding = "--encoding=";
    if (options && argument.starts_with(kEncoding)) {
      command.encoding = reportEncodingNamed(argument.substr(kEncoding.size()));
      if (command.encoding) continue;
      command.wrongArgument = argument;
      return command;
    }
    if (options && argument.size() > 1 && argument.front() == '-') {
      command.wrongArgument = argument;
      return command;
    }
    // A third name ends the walk with wrongArgument still empty, which tells the caller that the
    // count is wrong and not an option.
    if (nameCount == names.size()) return command;
    names[nameCount++] = argument;
  }
  if (nameCount == 0) return command;
  command.action = CheckCommandLine::Action::check;
  command.definitionFileName = names[0];
  // With a single name, names[1] is still a default view, so dataFileName comes out empty.
  command.dataFileName = names[1];
  return command;
}

}  // namespace rowsplit
