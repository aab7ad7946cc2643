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
    if (!finding) return false;
    addTo(ignored, *finding);
    if (comma == std::string_view::npos) return true;
    list.remove_prefix(comma + 1);
  }
}

// The value of `argument` when it is "NAME=VALUE".
std::optional<std::string_view> valueOf(std::string_view argument, std::string_view name) {
  if (!argument.starts_with(name) || argument.size() <= name.size() ||
      argument[name.size()] != '=') {
    return std::nullopt;
  }
  return argument.substr(name.size() + 1);
}

}  // namespace

CheckCommandLine readCheckCommandLine(int argc, const char* const* argv) {
  CheckCommandLine command;
  bool wrong = false;
  auto setWrong = [&](CheckCommandLine::Wrong why, std::string_view argument) {
    if (wrong) return;
    wrong = true;
    command.wrong = why;
    command.wrongArgument = argument;
  };
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (!options || argument == "-" || !argument.starts_with("-")) {
      command.definitionFileNames.push_back(argument);
      continue;
    }
    if (argument == "--") {
      options = false;
    } else if (argument == "--help") {
      command.action = CheckCommandLine::Action::help;
      return command;
    } else if (argument == "--version") {
      command.action = CheckCommandLine::Action::version;
      return command;
    } else if (argument == "-q" || argument == "--quiet") {
      command.quiet = true;
    } else if (argument == "--strict") {
      command.options.strict = true;
    } else if (std::optional<std::string_view> data = valueOf(argument, "--data")) {
      command.dataFileName = *data;
    } else if (std::optional<std::string_view> format = valueOf(argument, "--format")) {
      std::optional<OutputFormat> named = formatNamed(*format);
      if (named) {
        command.format = *named;
      } else {
        setWrong(CheckCommandLine::Wrong::wrongValue, argument);
      }
    } else if (std::optional<std::string_view> unit = valueOf(argument, "--column-unit")) {
      std::optional<ColumnUnit> named = columnUnitNamed(*unit);
      if (named) {
        command.columnUnit = *named;
      } else {
        setWrong(CheckCommandLine::Wrong::wrongValue, argument);
      }
    } else if (std::optional<std::string_view> codes = valueOf(argument, "--ignore")) {
      if (!readCodes(*codes, command.options.ignored)) {
        setWrong(CheckCommandLine::Wrong::wrongValue, argument);
      }
    } else if (std::optional<std::string_view> lang = valueOf(argument, "--lang")) {
      std::optional<Language> named = languageNamed(*lang);
      if (named) {
        command.language = *named;
      } else {
        setWrong(CheckCommandLine::Wrong::wrongValue, argument);
      }
    } else if (std::optional<std::string_view> encoding = valueOf(argument, "--encoding")) {
      std::optional<ReportEncoding> named = reportEncodingNamed(*encoding);
      if (named) {
        command.encoding = *named;
      } else {
        setWrong(CheckCommandLine::Wrong::wrongValue, argument);
      }
    } else if (argument == "--data" || argument == "--format" || argument == "--column-unit" ||
               argument == "--ignore" || argument == "--lang" || argument == "--encoding") {
      setWrong(CheckCommandLine::Wrong::wrongValue, argument);
    } else {
      setWrong(CheckCommandLine::Wrong::unknownOption, argument);
    }
  }
  if (!wrong && !command.definitionFileNames.empty()) {
    command.action = CheckCommandLine::Action::check;
  }
  return command;
}

}  // namespace rowsplit
