// The checks of a run as a SARIF 2.1.0 log, for code-scanning services: the tool and a rule for
// each code (made of the catalog of codes), each file's findings as results at their places
// (columns counted in characters, as the run declares), and the run's one invocation with its
// exit code and what it tells beside the results. The log is written in pieces as the files
// are checked: its start, each file's results, its end.
#ifndef ROWSPLIT_CHECK_REPORT_SARIF_LOG_H_
#define ROWSPLIT_CHECK_REPORT_SARIF_LOG_H_

#include <string>
#include <vector>

#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/check_report.h"

namespace rowsplit {

// The log up to its first result: the tool and its rules (one for each code), in `language`.
std::string sarifStart(Language language);

// The results of one file's findings, one JSON object each. The names are the program's own
// spellings (see InputFile), which each location gives as a URI (artifactUri).
std::vector<std::string> sarifResults(const CheckResult& check, const ReportNames& names,
                                      Language language);

// The tool's notifications of one file's check, one JSON object each: the findings left out past
// those kept, and the silenced errors that still mean rowsplit cannot list, each with its counts
// as properties.
std::vector<std::string> sarifNotifications(const CheckResult& check, const ReportNames& names,
                                            Language language);

// What the log tells of the run as a whole: its one invocation. The run went to its end whatever
// it found (SARIF's executionSuccessful): its findings and its exit code tell the rest.
struct SarifInvocation {
  int exitCode = 0;
  std::vector<std::string> notifications;
};

// The rest of the log after the last result: the run's invocation.
std::string sarifEnd(const SarifInvocation& invocation);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_SARIF_LOG_H_
