#include "driver/command_line.h"

#include <string_view>

#include "definitions/definition_reader.h"

namespace rowsplit {

namespace {

// The text of `argument` after leading white space, up to the next white space.
std::string_view firstWord(std::string_view argument) {
  auto isBlank = [](char c) { return isDefinitionWhitespace(static_cast<unsigned char>(c)); };
  size_t start = 0;
  while (start < argument.size() && isBlank(argument[start])) ++start;
  size_t end = start;
  while (end < argument.size() && !isBlank(argument[end])) ++end;
  return argument.substr(start, end - start);
}

}  // namespace

std::optional<CommandLine> checkCommandLine(int argc, const char* const* argv) {
  int arguments = argc - 1;
  if (arguments != 2 && arguments != 3) return std::nullopt;
  bool csv = arguments == 3;
  if (csv && std::string_view(argv[3]) != "/CSV") return std::nullopt;
  return CommandLine{argv[1], firstWord(argv[2]), csv};
}

}  // namespace rowsplit
