// The checker's output for the files of one run, in the format asked for: the report of each
// file (or its findings alone), a line for each finding in the form of compilers, one JSON
// document, or one SARIF 2.1.0 log. Every format is a view of the same checks.
#ifndef ROWSPLIT_CHECK_REPORT_CHECK_WRITER_H_
#define ROWSPLIT_CHECK_REPORT_CHECK_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check/common/check_options.h"
#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/check_report.h"
#include "check/report/text_output.h"
#include "text/line_columns.h"

namespace rowsplit {

// How the findings are written: the report, one line for each finding in the form of
// compilers, a JSON document, or a SARIF 2.1.0 log.
enum class OutputFormat { report, gcc, json, sarif };

struct CheckSettings {
  Language language = Language::ja;
  OutputFormat format = OutputFormat::report;
  // The findings and their count alone, in the report format.
  bool quiet = false;
  CheckOptions options{};
  // How the report, gcc's form and JSON count columns; SARIF always counts characters.
  ColumnUnit columnUnit = ColumnUnit::display;
};

class CheckWriter {
 public:
  CheckWriter(const CheckSettings& settings, TextOutput& out) : settings_(settings), out_(out) {}

  // Writes what is to be written of one more file's check. The names are the program's own
  // spellings of them (see InputFile), which each format shows in its way (shownFileName,
  // jsonBytesString, artifactUri).
  void add(const CheckResult& check, const ReportNames& names);

  // Ends the output; `exitStatus` is the run's, the worst of the files'.
  void finish(int exitStatus);

 private:
  CheckSettings settings_;
  TextOutput& out_;
  size_t files_ = 0;
  // The counts of all files so far, for the total line of -q.
  FindingCounts total_{};
  size_t results_ = 0;
  // SARIF's notifications of the files so far, for the invocation at the end of the log.
  std::vector<std::string> notifications_;
};

// `diagnostic` as a line in the form compilers write, "FILE:LINE:COLUMN: warning: ... [CODE]",
// with the severity in English whatever the language of the message, and `column` (in the unit
// asked for) as its column.
std::string gccLine(const Diagnostic& diagnostic, uint64_t column, const ReportNames& names,
                    Language language);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_CHECK_WRITER_H_
