// The checker's report of one check: the header line as read and what rowsplit makes of it,
// the table of fields 1 to the field count as rowsplit uses them, the data file's size
// against the record size, the findings in file order with the lines they are on, and their
// count.
#ifndef ROWSPLIT_CHECK_REPORT_CHECK_REPORT_H_
#define ROWSPLIT_CHECK_REPORT_CHECK_REPORT_H_

#include <string>
#include <string_view>

#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/text_output.h"
#include "text/line_columns.h"

namespace rowsplit {

struct ReportNames {
  std::string_view definition;
  std::string_view data;  // empty when no data file was given
};

// What rowsplit does with the definition: lists by it, or writes `message` (in UTF-8) and ends
// with `exitCode`. Not known when the check ran out of memory.
struct RowsplitVerdict {
  bool known = true;
  bool lists = false;
  int exitCode = 0;
  std::string message;
};
RowsplitVerdict rowsplitVerdict(const CheckResult& check, std::string_view definitionName);

// What a check's findings leave out past those kept, in a sentence: how many, of each severity,
// and which were kept; empty when nothing was left out.
std::string leftOutText(const DiagnosticList& list, Language language);

// The silenced errors that still mean rowsplit cannot list, in a sentence; empty when there are
// none.
std::string silencedErrorsText(const DiagnosticList& list, Language language);

// The whole report, in `language`, with the findings' columns counted in `unit`.
void printReport(const CheckResult& check, const ReportNames& names, Language language,
                 ColumnUnit unit, TextOutput& out);

// Its last part alone: the findings, each with the definition's line it is on, and their count.
void printFindings(const CheckResult& check, const ReportNames& names, Language language,
                   ColumnUnit unit, TextOutput& out);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_CHECK_REPORT_H_
