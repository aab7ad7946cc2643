// The checks of a run as data for tools: a JSON document of each file's header as read,
// rowsplit's verdict, the field table and the findings; and a SARIF 2.1.0 log of the findings,
// for code-scanning services. JSON counts columns in the unit asked for; SARIF counts characters.
#ifndef ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_
#define ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_

#include <string>
#include <vector>

#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/check_report.h"
#include "text/line_columns.h"

namespace rowsplit {

// One file's object of the JSON document's "files" array, with a comma before it unless it is
// the first; its findings' columns counted in `unit`.
std::string jsonFile(const CheckResult& check, const ReportNames& names, Language language,
                     ColumnUnit unit, bool first);

// The SARIF log up to its first result: the tool and its rules (one for each code).
std::string sarifStart(Language language);

// The results of one file's findings, one JSON object each.
std::vector<std::string> sarifResults(const CheckResult& check, const ReportNames& names,
                                      Language language);

// The tool's notifications of one file's check, one JSON object each: the findings left out past
// those kept, and the silenced errors that still mean rowsplit cannot list, each with its counts
// as properties.
std::vector<std::string> sarifNotifications(const CheckResult& check, const ReportNames& names,
                                            Language language);

// What the log tells of the run as a whole: its one invocation.
struct SarifInvocation {
  std::vector<std::string> notifications;
};

// The rest of the log after the last result: the run's invocation.
std::string sarifEnd(const SarifInvocation& invocation);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_
