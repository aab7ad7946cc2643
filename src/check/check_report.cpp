/*
 * Writes a finished check as text, one section after another, to a single TextOutput, and leaves
 * the check unchanged. Each section looks for itself at how the reading went and whether the
 * header was refused, and leaves out what cannot be known, so a definition file that did not open
 * still gets its heading, the refusal and the findings. The table is built completely in memory
 * before its first row is written, because the column widths depend on every cell. Widths are
 * measured in display columns and not in bytes, since the Japanese text takes more bytes than
 * columns.
 */
#include "check/check_report.h"

#include <array>
#include <string>
#include <vector>

#include "check/diagnostic_text.h"
#include "check/field_layout.h"
#include "check/joined.h"
#include "check/shown_text.h"
#include "definitions/text_area.h"
#include "driver/run_dump.h"
#include "messages/messages.h"

namespace rowsplit {

namespace {

// The table's column headings, in order: the short ones keep the table within an 80-column
// console for names of up to 5 bytes and numbers of up to 5 digits.
constexpr std::string_view kTableHeadings[] = {
    "番号", "行", "名前", "型", "位置", "長さ", "ビット", "表示", "幅", "読むバイト", "列の幅"};
// The row type, the alignment flags and the width array all take their size from the headings. A
// new heading also needs its flag in kRightAligned, where a missing one silently becomes false,
// and its cell in rowOf at the same index.
constexpr size_t kColumns = std::size(kTableHeadings);
// The columns a table's line may fill: one less than the console's 80, whose last column would
// wrap the line on some consoles.
constexpr size_t kTableColumns = 79;
// Columns whose cells are numbers, set flush right.
constexpr std::array<bool, kColumns> kRightAligned = {true, true,  false, false, true, true,
                                                      true, false, true,  false, true};

using Row = std::array<std::string, kColumns>;

std::string number(int64_t value) { return std::to_string(value); }

// A message of rowsplit's own, in UTF-8.
std::string rowsplitText(std::string_view shiftJis) { return shownText(shiftJis); }

// What rowsplit writes and its exit code, when it cannot list by this definition.
void printRefusal(const DefinitionCheck& check, const ReportNames& names, TextOutput& out) {
  // The two file failures share one message and exit code. A shortage of memory and a usable
  // definition each write their own line and return, so the closing lines below are reached only
  // with a message and an exit code set.
  std::string message;
  int exitCode = 0;
  switch (check.definitionReading) {
    case FileReading::cannotOpen:
    case FileReading::readError:
      message = rowsplitText(messages::kDefinitionFile) + std::string(names.definition) +
                rowsplitText(messages::kCannotOpen);
      exitCode = kExitFileError;
      break;
    case FileReading::noMemory:
      out.line("  この定義ファイルを調べるメモリが足りません。");
      return;
    default:
      // Other readings, a successful one among them, are decided by the header's refusal alone.
      if (check.refusal == HeaderRefusal::none) {
        out.line("  rowsplit はこの定義で一覧を書きます。");
        return;
      }
      message = rowsplitText(refusalMessage(check.refusal));
      exitCode = refusalExitCode(check.refusal);
      break;
  }
  out.line(joined({"  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード ",
                   number(exitCode), " で終わります:"}));
  out.line(joined({"    ", message}));
}

// The header values are listed only when the file was read, but the verdict of printRefusal
// follows in either case.
void printHeader(const DefinitionCheck& check, const ReportNames& names, TextOutput& out) {
  out.line(joined({"定義ファイル ", names.definition}));
  if (check.definitionReading == FileReading::ok) {
    const RecordDefinition& d = check.definition;
    const std::array<std::pair<std::string_view, std::string>, 5> values = {{
        {"識別番号", number(d.id)},
        {"見出し", quoted(textOf(d.title))},
        {"レコードサイズ", number(d.recordSize)},
        {"予備", number(d.reserved)},
        {"フィールドの数", number(d.fieldCount)},
    }};
    for (const auto& [label, value] : values) {
      // The values line up at column 16 after the indent. With two columns to a full-width
      // character, the widest labels take 14 and get 2 blanks, and the first takes 8 and gets 8. A
      // label wider than 16 would make this unsigned subtraction wrap, so a longer one needs a
      // larger number here.
      out.line(joined({"  ", label, std::string(16 - displayColumns(label), ' '), value}));
    }
  }
  printRefusal(check, names, out);
}

// The row of field `n`; its column width as records of `recordSize` bytes give it (see
// columnWidth).
Row rowOf(int n, const FieldEntry& entry, uint64_t line, int recordSize) {
  Row row;
  row[0] = number(n);
  // An entry whose number is 0 was defined by no line. Its remaining cells stay empty strings,
  // which still take part in the layout as blank fill.
  if (entry.number == 0) {
    row[1] = "なし";
    return row;
  }
  std::string_view kind = kindKeyword(entry.kind);
  row[1] = number(static_cast<int64_t>(line));
  row[2] = quoted(textOf(entry.name));
  row[3] = kind.empty() ? "なし" : std::string(kind);
  row[4] = number(entry.offset);
  row[5] = number(entry.length);
  row[6] = number(entry.bitPosition);
  row[7] = displayName(entry.display);
  row[8] = number(entry.width);
  row[9] = bytesText(fieldBytes(entry));
  row[10] = widthText(columnWidth(entry, recordSize));
  return row;
}

// Collects the headings and the rows, takes the widest cell of each column, then writes every row
// padded to those widths. Nothing is written, not even the blank line, when there is no table or
// the definition was not read.
void printTable(const DefinitionCheck& check, TextOutput& out) {
  if (!check.table || check.definitionReading != FileReading::ok) return;
  const RecordDefinition& d = check.definition;
  out.line("");
  if (d.fieldCount <= 0) {
    out.line("フィールドはありません。");
    return;
  }
  if (check.refusal != HeaderRefusal::none) {
    out.line(
        "rowsplit はフィールド行を読む前に止まります。次の表は、レコードサイズを直したとき"
        "に使われる表です。");
  }
  std::vector<Row> rows;
  // One more than the field count, for the heading row.
  rows.reserve(static_cast<size_t>(d.fieldCount) + 1);
  Row headings;
  for (size_t c = 0; c < kColumns; ++c) headings[c] = kTableHeadings[c];
  rows.push_back(headings);
  // A record size that is refused sets no end to the records the widths are made from.
  int recordSize = check.refusal == HeaderRefusal::none ? d.recordSize : 0;
  for (int n = 1; n <= d.fieldCount; ++n) {
    rows.push_back(rowOf(n, (*check.table)[static_cast<uint16_t>(n)],
                         check.definingLines[static_cast<size_t>(n)], recordSize));
  }
  // The heading row is measured along with the others, so a column is at least as wide as its
  // heading.
  std::array<size_t, kColumns> widths{};
  for (const Row& row : rows) {
    for (size_t c = 0; c < kColumns; ++c) {
      widths[c] = std::max(widths[c], displayColumns(row[c]));
    }
  }
  // Two blanks between the columns, or one where two would make the table too wide.
  size_t total = 0;
  for (size_t width : widths) total += width;
  // Eleven columns have ten gaps, so two blanks fit while the cells total at most 59 columns: 59 +
  // 20 = 79. A total of 60 would need 80, so it gets single blanks and takes 70. A table still too
  // wide then is written as it is, without cutting cells.
  std::string_view gap = total + 2 * (kColumns - 1) <= kTableColumns ? "  " : " ";
  for (const Row& row : rows) {
    std::string text;
    for (size_t c = 0; c < kColumns; ++c) {
      if (c > 0) text += gap;
      // This cannot wrap below zero, because widths[c] is the maximum taken over these same rows.
      size_t fill = widths[c] - displayColumns(row[c]);
      if (kRightAligned[c]) text.append(fill, ' ');
      text += row[c];
      // Fill after the text keeps the next column aligned. For an undefined field it leaves a run
      // of blanks at the end of the line, which is trimmed before writing.
      if (!kRightAligned[c]) text.append(fill, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.line(text);
  }
}

// Without a data file the whole section is skipped. A file that failed gets one line saying why,
// and one that was read gets its size, divided into records when the record size can be used.
void printData(const DefinitionCheck& check, const ReportNames& names, TextOutput& out) {
  if (check.dataReading == FileReading::notGiven) return;
  out.line("");
  out.line(joined({"データファイル ", names.data}));
  if (check.dataReading != FileReading::ok) {
    out.line(check.dataReading == FileReading::cannotOpen ? "  開けません。"
                                                          : "  読み込み中にエラーが発生しました。");
    return;
  }
  std::string size = joined({"  ", number(static_cast<int64_t>(check.dataSize)), " バイト"});
  // This return has to stay ahead of the division below, so that a record size that was refused or
  // not read is not used as the divisor.
  if (check.definitionReading != FileReading::ok || check.refusal != HeaderRefusal::none) {
    out.line(joined({size, " (レコードサイズが使えないので、レコードには分けません)"}));
    return;
  }
  auto recordSize = static_cast<uint64_t>(check.definition.recordSize);
  // For example, 250 bytes with a record size of 100 give 2 whole records and a rest of 50,
  // reported as one short record with number 3. With 200 bytes the rest is 0 and the short record
  // is not mentioned.
  uint64_t whole = check.dataSize / recordSize;
  uint64_t rest = check.dataSize % recordSize;
  std::string text = joined({size, ": ", number(static_cast<int64_t>(recordSize)),
                             " バイトのレコード ", number(static_cast<int64_t>(whole)), " 個"});
  if (rest > 0) {
    text +=
        joined({"と、", number(static_cast<int64_t>(rest)), " バイトの短いレコード 1 個 (レコード ",
                number(static_cast<int64_t>(whole + 1)), ")"});
  }
  out.line(text);
}

// Writes each finding that sorted() returns, with its related line directly below when there is
// one, then a note on the dropped findings if there are any. The line of counts by severity comes
// last and is written even when nothing was found.
void printDiagnostics(const DefinitionCheck& check, const ReportNames& names, TextOutput& out) {
  std::vector<Diagnostic> diagnostics = check.diagnostics.sorted();
  out.line("");
  for (const Diagnostic& diagnostic : diagnostics) {
    out.line(diagnosticLine(diagnostic, names.definition, names.data));
    std::string related = relatedLine(diagnostic, names.definition);
    if (!related.empty()) out.line(related);
  }
  const DiagnosticList& list = check.diagnostics;
  if (list.dropped() > 0) {
    out.line(
        joined({"ほかに ", number(static_cast<int64_t>(list.dropped())), " 件あります (エラー ",
                number(static_cast<int64_t>(list.dropped(Severity::error))), " 件、警告 ",
                number(static_cast<int64_t>(list.dropped(Severity::warning))), " 件、注意 ",
                number(static_cast<int64_t>(list.dropped(Severity::note))),
                " 件)。エラー、警告、注意の順に、その中ではファイルの中の順に ",
                number(static_cast<int64_t>(diagnostics.size())), " 件だけを示しました。"}));
  }
  out.line(joined(
      {"エラー ", number(static_cast<int64_t>(check.diagnostics.count(Severity::error))),
       " 件、警告 ", number(static_cast<int64_t>(check.diagnostics.count(Severity::warning))),
       " 件、注意 ", number(static_cast<int64_t>(check.diagnostics.count(Severity::note))),
       " 件"}));
}

}  // namespace

// The sections after the header each begin with their own blank line, written only once they know
// they have something to say, so a skipped section leaves no double gap.
void printReport(const DefinitionCheck& check, const ReportNames& names, TextOutput& out) {
  printHeader(check, names, out);
  printTable(check, out);
  printData(check, names, out);
  printDiagnostics(check, names, out);
}

}  // namespace rowsplit
