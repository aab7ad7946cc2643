// The checker's command line: rowsplit-check [OPTIONS] DEFINITIONFILE..., or --help, or
// --version.
#ifndef ROWSPLIT_CHECK_PROGRAM_CHECK_COMMAND_LINE_H_
#define ROWSPLIT_CHECK_PROGRAM_CHECK_COMMAND_LINE_H_

#include <optional>
#include <string_view>
#include <vector>

#include "check/common/check_options.h"
#include "check/common/finding.h"
#include "check/common/language.h"
#include "check/report/check_writer.h"
#include "check/report/report_encoding.h"

namespace rowsplit {

struct CheckCommandLine {
  enum class Action { check, help, version, explain, listCodes, wrong };
  Action action = Action::wrong;
  // The names are views into the arguments, which live as long as the program. "-" names
  // standard input.
  std::vector<std::string_view> definitionFileNames;
  // The data file, when --data= is given; an empty name is a file that cannot be opened.
  std::optional<std::string_view> dataFileName;
  CheckOptions options;
  OutputFormat format = OutputFormat::report;
  ColumnUnit columnUnit = ColumnUnit::display;
  bool quiet = false;
  // --diff: the fixes as a diff, in place of the report; --fix: the fixes made in the files.
  bool diff = false;
  bool fix = false;
  std::optional<Language> language;
  // The encoding --encoding names (the last one given); none without it.
  std::optional<ReportEncoding> encoding;
  // The code --explain names.
  Finding explained = Finding::cannotOpen;
  // For a wrong command line: an option that does not exist, one whose value is wrong or
  // missing, or no definition file.
  enum class Wrong { noFile, unknownOption, wrongValue, noValue };
  Wrong wrong = Wrong::noFile;
  std::string_view wrongArgument;
  // The value after it, when it came as the next argument.
  std::string_view wrongValue;
  // For a wrong value: the values the option takes, as the help writes them ("gcc|json|sarif"),
  // or empty where they are too many to list (codes, file names).
  std::string_view validValues;
};

// "--help", "--version", "--list-codes" or "--explain CODE" anywhere before "--" asks for that
// alone; "--" ends the options, so that a file name may begin with "-". The options are -q
// (--quiet), --strict, --diff, --fix, --data=FILE, --format=gcc|json|sarif,
// --column-unit=display|byte|char, --ignore=CODE,..., --lang=ja|en and --encoding=utf-8|cp932
// (see reportEncodingNamed); each valued option takes its value after "=" or as the next
// argument, as GNU programs do. Any other argument beginning with "-" (but "-" itself) is wrong,
// as is a command line without a definition file.
CheckCommandLine readCheckCommandLine(int argc, const char* const* argv);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_PROGRAM_CHECK_COMMAND_LINE_H_
