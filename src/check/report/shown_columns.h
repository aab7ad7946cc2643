// A finding's columns as a format shows them. The findings place themselves by bytes from 1;
// editors and compilers count display columns, SARIF counts characters. Each is counted on the
// line as kept (check/reading/source_lines.h); past what was kept of it, each byte is a column.
#ifndef ROWSPLIT_CHECK_REPORT_SHOWN_COLUMNS_H_
#define ROWSPLIT_CHECK_REPORT_SHOWN_COLUMNS_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "check/findings/diagnostic.h"
#include "check/reading/source_lines.h"
#include "text/line_columns.h"

namespace rowsplit {

struct ShownColumns {
  uint64_t column = 0;
  uint64_t endColumn = 0;  // the column after the last character pointed to
};

// The columns of `diagnostic` in `unit`; both 0 for a finding on a file as a whole.
ShownColumns shownColumns(const Diagnostic& diagnostic, const SourceLines& lines, ColumnUnit unit);

// The unit's name on the command line and in JSON: "display", "byte", "char".
std::string_view columnUnitName(ColumnUnit unit);
std::optional<ColumnUnit> columnUnitNamed(std::string_view name);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_SHOWN_COLUMNS_H_
