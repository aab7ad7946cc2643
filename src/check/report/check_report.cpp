#include "check/report/check_report.h"

#include <array>
#include <string>
#include <vector>

#include "check/report/diagnostic_text.h"
#include "check/report/field_layout.h"
#include "check/report/joined.h"
#include "check/report/message_catalog.h"
#include "check/report/shown_columns.h"
#include "check/report/shown_text.h"
#include "definitions/text_area.h"
#include "messages/exit_codes.h"
#include "messages/messages.h"

namespace rowsplit {

namespace {

// The table's column headings, in order: short ones, so that the table fits within an 80-column
// console for names of up to 5 bytes and numbers of up to 5 digits.
constexpr Phrase kTableHeadings[] = {
    Phrase::headingNumber,      Phrase::headingLine,       Phrase::headingName,
    Phrase::headingKind,        Phrase::headingOffset,     Phrase::headingLength,
    Phrase::headingBitPosition, Phrase::headingDisplay,    Phrase::headingWidth,
    Phrase::headingBytes,       Phrase::headingColumnWidth};
// The headings set the number of columns. kRightAligned and the cells that rowOf fills go by the
// same order, so a column added or moved here has to change in all three.
constexpr size_t kColumns = std::size(kTableHeadings);
// The columns a table's line may fill: one less than the console's 80, whose last column would
// wrap the line on some consoles.
constexpr size_t kTableColumns = 79;
// Columns whose cells are numbers, set flush right.
constexpr std::array<bool, kColumns> kRightAligned = {true, true,  false, false, true, true,
                                                      true, false, true,  false, true};

using Row = std::array<std::string, kColumns>;

template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

// A message of rowsplit's own, in UTF-8.
std::string rowsplitText(std::string_view shiftJis) { return shownText(shiftJis); }

// `phrase` with its placeholders filled from `values`.
std::string said(Phrase phrase, Language language, std::initializer_list<NamedValue> values = {}) {
  return filled(rowsplit::phrase(phrase, language), values);
}

// What rowsplit writes and its exit code, when it cannot list by this definition.
void printRefusal(const CheckResult& check, const ReportNames& names, Language language,
                  TextOutput& out) {
  RowsplitVerdict verdict = rowsplitVerdict(check, names.definition);
  if (!verdict.known) {
    bool readBefore = check.definitionReading == FileReading::readBefore;
    out.line(said(readBefore ? Phrase::readBefore : Phrase::noMemoryToCheck, language));
    return;
  }
  if (verdict.lists) {
    out.line(said(Phrase::lists, language));
    return;
  }
  out.line(said(Phrase::cannotList, language, {{"exitCode", number(verdict.exitCode)}}));
  out.line(joined({"    ", verdict.message}));
}

void printHeader(const CheckResult& check, const ReportNames& names, Language language,
                 TextOutput& out) {
  out.line(said(Phrase::definitionFile, language, {{"name", std::string(names.definition)}}));
  if (check.definitionReading == FileReading::ok) {
    const RecordDefinition& d = check.definition;
    const std::array<std::pair<std::string_view, std::string>, 5> values = {{
        {partName(LinePart::id, language), number(d.id)},
        {partName(LinePart::title, language), quoted(textOf(d.title), language)},
        {partName(LinePart::recordSize, language), number(d.recordSize)},
        {partName(LinePart::reserved, language), number(d.reserved)},
        {partName(LinePart::fieldCount, language), number(d.fieldCount)},
    }};
    for (const auto& [label, value] : values) {
      out.line(joined({"  ", label, std::string(16 - displayColumns(label), ' '), value}));
    }
  }
  printRefusal(check, names, language, out);
}

// The row of field `n`; its column width as records of `recordSize` bytes give it (see
// columnWidth).
Row rowOf(int n, const FieldEntry& entry, uint64_t line, int recordSize, Language language) {
  Row row;
  row[0] = number(n);
  // An entry numbered 0 shows just the field's number and the mark for none in the line column.
  // Its other cells stay empty and add nothing to the column widths.
  if (entry.number == 0) {
    row[1] = phrase(Phrase::none, language);
    return row;
  }
  std::string_view kind = kindKeyword(entry.kind);
  row[1] = number(static_cast<int64_t>(line));
  row[2] = quoted(textOf(entry.name), language);
  row[3] = kind.empty() ? phrase(Phrase::none, language) : kind;
  row[4] = number(entry.offset);
  row[5] = number(entry.length);
  row[6] = number(entry.bitPosition);
  row[7] = displayName(entry.display, language);
  row[8] = number(entry.width);
  FieldBytes bytes = fieldBytes(entry);
  row[9] = bytes.count == 0 ? std::string(phrase(Phrase::none, language)) : bytesText(bytes);
  row[10] = widthText(columnWidth(entry, recordSize));
  return row;
}

void printTable(const CheckResult& check, Language language, TextOutput& out) {
  if (!check.table || check.definitionReading != FileReading::ok) return;
  const RecordDefinition& d = check.definition;
  out.line("");
  if (d.fieldCount <= 0) {
    out.line(said(Phrase::noFields, language));
    return;
  }
  if (check.refusal != HeaderRefusal::none) {
    out.line(said(Phrase::stopsBeforeFields, language));
  }
  std::vector<Row> rows;
  rows.reserve(static_cast<size_t>(d.fieldCount) + 1);
  Row headings;
  for (size_t c = 0; c < kColumns; ++c) headings[c] = phrase(kTableHeadings[c], language);
  rows.push_back(headings);
  // A record size that is refused sets no end to the records the widths are made from.
  int recordSize = check.refusal == HeaderRefusal::none ? d.recordSize : 0;
  for (int n = 1; n <= d.fieldCount; ++n) {
    rows.push_back(rowOf(n, (*check.table)[static_cast<uint16_t>(n)],
                         check.definingLines[static_cast<size_t>(n)], recordSize, language));
  }
  // Each cell's columns, counted once.
  std::vector<std::array<size_t, kColumns>> cellWidths(rows.size());
  std::array<size_t, kColumns> widths{};
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < kColumns; ++c) {
      cellWidths[r][c] = displayColumns(rows[r][c]);
      widths[c] = std::max(widths[c], cellWidths[r][c]);
    }
  }
  // Two blanks between the columns, or one where two would make the table too wide.
  size_t total = 0;
  for (size_t width : widths) total += width;
  std::string_view gap = total + 2 * (kColumns - 1) <= kTableColumns ? "  " : " ";
  for (size_t r = 0; r < rows.size(); ++r) {
    const Row& row = rows[r];
    std::string text;
    for (size_t c = 0; c < kColumns; ++c) {
      if (c > 0) text += gap;
      size_t fill = widths[c] - cellWidths[r][c];
      if (kRightAligned[c]) text.append(fill, ' ');
      text += row[c];
      if (!kRightAligned[c]) text.append(fill, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.line(text);
  }
}

void printData(const CheckResult& check, const ReportNames& names, Language language,
               TextOutput& out) {
  if (check.dataReading == FileReading::notGiven) return;
  out.line("");
  out.line(said(Phrase::dataFile, language, {{"name", std::string(names.data)}}));
  if (check.dataReading == FileReading::cannotOpen) {
    out.line(said(Phrase::dataCannotOpen, language));
    return;
  }
  if (check.dataReading == FileReading::readBefore) {
    out.line(said(Phrase::readBefore, language));
    return;
  }
  if (check.dataReading != FileReading::ok) {
    out.line(check.dataSize > 0
                 ? said(Phrase::dataReadErrorAfter, language, {{"size", number(check.dataSize)}})
                 : said(Phrase::dataReadError, language));
    return;
  }
  if (check.dataSizeAtLeast) {
    // Only a file that is no regular file is counted by reading, and only so far.
    out.line(said(Phrase::dataBytesAtLeast, language, {{"size", number(check.dataSize)}}));
    return;
  }
  std::string size = said(Phrase::dataBytes, language, {{"size", number(check.dataSize)}});
  if (check.definitionReading != FileReading::ok || check.refusal != HeaderRefusal::none) {
    out.line(size + said(Phrase::notInRecords, language));
    return;
  }
  auto recordSize = static_cast<uint64_t>(check.definition.recordSize);
  uint64_t whole = check.dataSize / recordSize;
  uint64_t rest = check.dataSize % recordSize;
  std::string text = size + said(Phrase::records, language,
                                 {{"recordSize", number(recordSize)}, {"whole", number(whole)}});
  if (rest > 0) {
    text += said(Phrase::shortRecord, language,
                 {{"rest", number(rest)}, {"record", number(whole + 1)}});
  }
  out.line(text);
}

// The definition's line under a finding on it, and a caret line under the bytes it points to,
// both as shown: the columns are counted in the text as shown, not in the file's bytes.
void printSourceLine(const Diagnostic& diagnostic, const SourceLines& lines, TextOutput& out) {
  if (diagnostic.file != FileRole::definition || diagnostic.line == 0) return;
  std::optional<std::string_view> line = lines.line(diagnostic.line);
  // Lines beyond the budget of SourceLines were not kept; the finding then stands without its
  // source line.
  if (!line) return;
  std::string margin = number(diagnostic.line);
  out.line(joined({"  ", margin, " | ", shownText(*line)}));
  size_t column = diagnostic.column > 0 ? static_cast<size_t>(diagnostic.column - 1) : 0;
  // Columns count from 1 and endColumn is the one after the last byte: column 5 with endColumn 8
  // gives bytes 4 to 6 and, where each shows as one column, the caret line "^~~". Without a usable
  // end, one byte is marked.
  size_t end = diagnostic.endColumn > diagnostic.column
                   ? static_cast<size_t>(diagnostic.endColumn - 1)
                   : column + 1;
  // A line is kept only up to kLineKept bytes, so the column may lie beyond it. `before` is then
  // the whole kept line, `token` is empty, and a single caret stands just after the text.
  std::string_view before = line->substr(0, std::min(column, line->size()));
  std::string_view token = line->substr(before.size(), end - column);
  // At least 1, even for a token that shows as nothing, so that the caret is always drawn and
  // `shown - 1` below does not wrap.
  size_t shown = token.empty() ? 1 : std::max<size_t>(displayColumns(shownText(token)), 1);
  std::string caret(displayColumns(shownText(before)), ' ');
  caret += '^';
  caret.append(shown - 1, '~');
  // As many blanks as the line number has digits, so that both bars stand in the same column.
  out.line(joined({"  ", std::string(margin.size(), ' '), " | ", caret}));
}

}  // namespace

RowsplitVerdict rowsplitVerdict(const CheckResult& check, std::string_view definitionName) {
  RowsplitVerdict verdict;
  switch (check.definitionReading) {
    case FileReading::cannotOpen:
    case FileReading::readError:
      verdict.message = rowsplitText(messages::kDefinitionFile) + std::string(definitionName) +
                        rowsplitText(messages::kCannotOpen);
      verdict.exitCode = kExitFileError;
      return verdict;
    case FileReading::noMemory:
    case FileReading::readBefore:
      verdict.known = false;
      return verdict;
    default:
      break;
  }
  if (check.refusal == HeaderRefusal::none) {
    verdict.lists = true;
    return verdict;
  }
  verdict.message = rowsplitText(refusalMessage(check.refusal));
  verdict.exitCode = refusalExitCode(check.refusal);
  return verdict;
}

std::string leftOutText(const DiagnosticList& list, Language language) {
  if (list.dropped() == 0) return {};
  return said(Phrase::moreFindings, language,
              {{"dropped", number(list.dropped())},
               {"droppedErrors", number(list.dropped(Severity::error))},
               {"droppedWarnings", number(list.dropped(Severity::warning))},
               {"droppedNotes", number(list.dropped(Severity::note))},
               {"kept", number(list.kept())}});
}

std::string silencedErrorsText(const DiagnosticList& list, Language language) {
  if (list.silencedErrors() == 0) return {};
  return said(Phrase::silencedErrors, language, {{"silenced", number(list.silencedErrors())}});
}

FindingCounts countsOf(const DiagnosticList& list) {
  return {.errors = list.count(Severity::error),
          .warnings = list.count(Severity::warning),
          .notes = list.count(Severity::note),
          .silencedErrors = list.silencedErrors()};
}

std::string summaryText(const FindingCounts& counts, Language language) {
  std::string summary = said(Phrase::summary, language,
                             {{"errors", number(counts.errors)},
                              {"warnings", number(counts.warnings)},
                              {"notes", number(counts.notes)}});
  // A silenced error that means rowsplit cannot list is not shown, but still decides the status.
  if (counts.silencedErrors > 0) {
    summary +=
        said(Phrase::summarySilenced, language, {{"silenced", number(counts.silencedErrors)}});
  }
  return summary;
}

void printFindings(const CheckResult& check, const ReportNames& names, Language language,
                   ColumnUnit unit, TextOutput& out, bool summaryNamesFile) {
  std::vector<Diagnostic> diagnostics = check.diagnostics.sorted();
  for (const Diagnostic& diagnostic : diagnostics) {
    uint64_t column = shownColumns(diagnostic, check.sourceLines, unit).column;
    out.line(diagnosticLine(diagnostic, column, names.definition, names.data,
                            severityWord(diagnostic.severity(), language), language));
    printSourceLine(diagnostic, check.sourceLines, out);
  }
  const DiagnosticList& list = check.diagnostics;
  if (list.dropped() > 0) out.line(leftOutText(list, language));
  std::string summary = summaryText(countsOf(list), language);
  out.line(summaryNamesFile ? joined({names.definition, ": ", summary}) : summary);
}

void printReport(const CheckResult& check, const ReportNames& names, Language language,
                 ColumnUnit unit, TextOutput& out) {
  printHeader(check, names, language, out);
  printTable(check, language, out);
  printData(check, names, language, out);
  out.line("");
  printFindings(check, names, language, unit, out);
}

}  // namespace rowsplit
