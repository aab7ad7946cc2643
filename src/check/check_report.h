// The checker's report of one check: the header line as read and what rowsplit makes of it,
// the table of fields 1 to the field count as rowsplit uses them, the data file's size
// against the record size, the findings in file order, and their count.
#ifndef ROWSPLIT_CHECK_CHECK_REPORT_H_
#define ROWSPLIT_CHECK_CHECK_REPORT_H_

#include <string_view>

#include "check/definition_check.h"
#include "check/text_output.h"

namespace rowsplit {

struct ReportNames {
  std::string_view definition;
  std::string_view data;  // empty when no data file was given
};

void printReport(const DefinitionCheck& check, const ReportNames& names, TextOutput& out);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_REPORT_H_
