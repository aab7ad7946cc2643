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

// The table's column headings, in order, for readers of the report.
inline constexpr std::string_view kTableHeadings[] = {
    "番号",       "行",   "名前", "型",         "オフセット", "長さ",
    "ビット位置", "表示", "幅",   "読むバイト", "列の幅"};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_REPORT_H_
