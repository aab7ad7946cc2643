#include "check/program/check_command_line.h"

#include "check/common/finding.h"
#include "check/report/shown_columns.h"

namespace rowsplit {

namespace {

std::optional<OutputFormat> formatNamed(std::string_view name) {
  if (name == "gcc") return OutputFormat::gcc;
  if (name == "json") return OutputFormat::json;
  if (name == "sarif") return OutputFormat::sarif;
  return std::nullopt;
}

// Adds the codes of `list`, parted by commas, to `ignored`; false when one is no code.
bool readCodes(std::string_view list, FindingSet& ignored) {
  if (list.empty()) return false;
  while (true) {
    size_t comma = list.find(',');
    std::optional<Finding> finding = findingOfCode(list.substr(0, comma));
    // Codes before the unknown one stay in `ignored`, but the command line is then wrong as a
    // whole.
    if (!finding) return false;
    addTo(ignored, *finding);
    if (comma == std::string_view::npos) return true;
    // What follows a comma is looked up as a code even when it is empty, as after a comma at the
    // end.
    list.remove_prefix(comma + 1);
  }
}

// The options that take a value, and the values they take as the help writes them (empty where
// they are too many to list).
struct ValuedOption {
  std::string_view name;
  std::string_view values;
};
constexpr ValuedOption kValuedOptions[] = {
    {"--data", ""},
    {"--format", "gcc|json|sarif"},
    {"--column-unit", "display|byte|char"},
    {"--ignore", ""},
    {"--lang", "ja|en"},
    {"--encoding", "utf-8|cp932"},
    {"--explain", ""},
};

// Takes `value` for `option` into `command`; false when the option does not take it.
bool readValue(const ValuedOption& option, std::string_view value, CheckCommandLine& command,
               std::optional<CheckCommandLine::Action>& only) {
  std::string_view name = option.name;
  if (name == "--data") {
    command.dataFileName = value;
    return true;
  }
  if (name == "--ignore") return readCodes(value, command.options.ignored);
  if (name == "--explain") {
    std::optional<Finding> finding = findingOfCode(value);
    if (!finding) return false;
    command.explained = *finding;
    only = CheckCommandLine::Action::explain;
    return true;
  }
  auto take = [](auto named, auto& into) {
    if (named) into = *named;
    return named.has_value();
  };
  if (name == "--format") return take(formatNamed(value), command.format);
  if (name == "--column-unit") return take(columnUnitNamed(value), command.columnUnit);
  if (name == "--lang") {
    std::optional<Language> named = languageNamed(value);
    if (named) command.language = *named;
    return named.has_value();
  }
  std::optional<ReportEncoding> named = reportEncodingNamed(value);
  if (named) command.encoding = *named;
  return named.has_value();
}

}  // namespace

CheckCommandLine readCheckCommandLine(int argc, const char* const* argv) {
  CheckCommandLine command;
  bool wrong = false;
  auto setWrong = [&](CheckCommandLine::Wrong why, std::string_view argument,
                      std::string_view values = {}) {
    if (wrong) return;
    wrong = true;
    command.wrong = why;
    command.wrongArgument = argument;
    command.validValues = values;
  };
  std::optional<CheckCommandLine::Action> only;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (!options || argument == "-" || !argument.starts_with("-")) {
      command.definitionFileNames.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options = false;
      continue;
    }
    if (argument == "--help" || argument == "--version") {
      command.action =
          argument == "--help" ? CheckCommandLine::Action::help : CheckCommandLine::Action::version;
      return command;
    }
    if (argument == "-q" || argument == "--quiet") {
      command.quiet = true;
      continue;
    }
    if (argument == "--strict") {
      command.options.strict = true;
      continue;
    }
    if (argument == "--diff" || argument == "--fix") {
      (argument == "--diff" ? command.diff : command.fix) = true;
      continue;
    }
    if (argument == "--list-codes") {
      if (!only) only = CheckCommandLine::Action::listCodes;
      continue;
    }
    // "--name=value", or "--name" with the next argument as its value.
    const ValuedOption* option = nullptr;
    std::string_view value;
    for (const ValuedOption& valued : kValuedOptions) {
      if (argument == valued.name) {
        option = &valued;
      } else if (argument.starts_with(valued.name) && argument.size() > valued.name.size() &&
                 argument[valued.name.size()] == '=') {
        option = &valued;
        value = argument.substr(valued.name.size() + 1);
      }
      if (option != nullptr) break;
    }
    if (option == nullptr) {
      setWrong(CheckCommandLine::Wrong::unknownOption, argument);
      continue;
    }
    if (argument == option->name) {
      if (i + 1 == argc) {
        setWrong(CheckCommandLine::Wrong::noValue, argument, option->values);
        break;
      }
      value = argv[++i];
    }
    if (!readValue(*option, value, command, only)) {
      setWrong(CheckCommandLine::Wrong::wrongValue, argument, option->values);
      if (argument == option->name && command.wrongArgument.data() == argument.data()) {
        command.wrongValue = value;
      }
    }
  }
  if (wrong) return command;
  if (only) {
    command.action = *only;
  } else if (!command.definitionFileNames.empty()) {
    command.action = CheckCommandLine::Action::check;
  }
  return command;
}

}  // namespace rowsplit
