#include "check/report/shown_columns.h"

namespace rowsplit {

ShownColumns shownColumns(const Diagnostic& diagnostic, const SourceLines& lines, ColumnUnit unit) {
  if (diagnostic.line == 0) return {};
  std::string_view line = lines.line(diagnostic.line).value_or(std::string_view());
  return {shiftJisColumn(line, diagnostic.column, unit),
          shiftJisColumn(line, diagnostic.endColumn, unit)};
}

std::string_view columnUnitName(ColumnUnit unit) {
  switch (unit) {
    case ColumnUnit::display:
      return "display";
    case ColumnUnit::byte:
      return "byte";
    case ColumnUnit::character:
      break;
  }
  return "char";
}

std::optional<ColumnUnit> columnUnitNamed(std::string_view name) {
  for (ColumnUnit unit : {ColumnUnit::display, ColumnUnit::byte, ColumnUnit::character}) {
    if (name == columnUnitName(unit)) return unit;
  }
  return std::nullopt;
}

}  // namespace rowsplit
