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

// How many findings came of each severity, and how many silenced errors still stop the listing.
struct FindingCounts {
  uint64_t errors = 0;
  uint64_t warnings = 0;
  uint64_t notes = 0;
  uint64_t silencedErrors = 0;
};
FindingCounts countsOf(const DiagnosticList& list);

// The counts as the report's last line gives them: "エラー 0 件、警告 1 件、注意 0 件".
std::string summaryText(const FindingCounts& counts, Language language);

// Its last part alone: the findings, each with the definition's line it is on, and their count,
// after the definition file's name when `summaryNamesFile` (as -q writes it, so that the count
// of each of many files says whose it is).
void printFindings(const CheckResult& check, const ReportNames& names, Language language,
                   ColumnUnit unit, TextOutput& out, bool summaryNamesFile = false);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_CHECK_REPORT_H_
