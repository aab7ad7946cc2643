// The checks of a run as a JSON document for tools: each file's header as read, rowsplit's
// verdict, the field table and the findings, their columns counted in the unit asked for. File
// names keep their bytes (jsonBytesString).
#ifndef ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_
#define ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_

#include <string>
#include <vector>

#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/check_report.h"
#include "text/line_columns.h"

namespace rowsplit {

// The version of the document's form, which grows when a member changes its meaning or goes;
// a member added leaves it as it is. doc/rowsplit-check.schema.json describes the form.
inline constexpr int kJsonFormatVersion = 1;

// The document up to its first file: its version, the tool's name and version, and the unit of
// its columns.
std::string jsonStart(ColumnUnit unit);

// One file's object of the JSON document's "files" array, with a comma before it unless it is
// the first; its findings' columns counted in `unit`.
std::string jsonFile(const CheckResult& check, const ReportNames& names, Language language,
                     ColumnUnit unit, bool first);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_MACHINE_REPORT_H_
