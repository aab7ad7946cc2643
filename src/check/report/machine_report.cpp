#include "check/report/machine_report.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "check/common/check_version.h"
#include "check/report/diagnostic_text.h"
#include "check/report/field_layout.h"
#include "check/report/joined.h"
#include "check/report/json_text.h"
#include "check/report/shown_columns.h"
#include "check/report/shown_text.h"
#include "definitions/text_area.h"

namespace rowsplit {

namespace {

// An integer comes out as a valid JSON number. Types narrower than int are promoted first, so a
// uint8_t of 65 gives 65 and not the letter A.
template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

std::string_view boolean(bool value) { return value ? "true" : "false"; }

std::string_view readingName(FileReading reading) {
  switch (reading) {
    case FileReading::notGiven:
      return "notGiven";
    case FileReading::ok:
      return "ok";
    case FileReading::cannotOpen:
      return "cannotOpen";
    case FileReading::readError:
      return "readError";
    case FileReading::readBefore:
      return "readBefore";
    case FileReading::noMemory:
      break;
  }
  return "noMemory";
}

std::string header(const CheckResult& check) {
  if (check.definitionReading != FileReading::ok) return "null";
  const RecordDefinition& d = check.definition;
  return jsonObject({{"id", number(d.id)},
                     {"title", jsonString(shownText(textOf(d.title)))},
                     {"recordSize", number(d.recordSize)},
                     {"reserved", number(d.reserved)},
                     {"fieldCount", number(d.fieldCount)}});
}

std::string verdict(const CheckResult& check, const ReportNames& names) {
  RowsplitVerdict v = rowsplitVerdict(check, names.definition);
  if (!v.known) return "null";
  return jsonObject({{"lists", std::string(boolean(v.lists))},
                     {"exitCode", number(v.exitCode)},
                     {"message", v.lists ? std::string("null") : jsonBytesString(v.message)}});
}

std::string fields(const CheckResult& check) {
  std::vector<std::string> rows;
  if (check.table && check.definitionReading == FileReading::ok) {
    // A record size that is refused sets no end to the records the widths are made from.
    int recordSize = check.refusal == HeaderRefusal::none ? check.definition.recordSize : 0;
    for (int n = 1; n <= check.definition.fieldCount; ++n) {
      const FieldEntry& entry = (*check.table)[static_cast<uint16_t>(n)];
      if (entry.number == 0) {
        rows.push_back(jsonObject({{"number", number(n)}, {"line", "null"}}));
        continue;
      }
      std::string_view kind = kindKeyword(entry.kind);
      FieldBytes bytes = fieldBytes(entry);
      ColumnWidth width = columnWidth(entry, recordSize);
      rows.push_back(jsonObject({
          {"number", number(n)},
          {"line", number(check.definingLines[static_cast<size_t>(n)])},
          {"name", jsonString(shownText(textOf(entry.name)))},
          {"kind", kind.empty() ? std::string("null") : jsonString(kind)},
          {"offset", number(entry.offset)},
          {"length", number(entry.length)},
          {"bitPosition", number(entry.bitPosition)},
          {"display", entry.display == Display::none
                          ? std::string("null")
                          : jsonString(displayName(entry.display, Language::en))},
          {"width", number(entry.width)},
          {"bytes", bytes.count == 0 ? std::string("null") : jsonString(bytesText(bytes))},
          {"columnWidth",
           jsonObject({{"least", number(width.least)}, {"most", number(width.most)}})},
      }));
    }
  }
  return jsonArray(rows);
}

std::string data(const CheckResult& check, const ReportNames& names) {
  if (check.dataReading == FileReading::notGiven) return "null";
  return jsonObject({{"name", jsonBytesString(names.data)},
                     {"reading", jsonString(readingName(check.dataReading))},
                     {"size", check.dataReading == FileReading::ok ? number(check.dataSize)
                                                                   : std::string("null")}});
}

std::string findings(const CheckResult& check, const ReportNames& names, Language language,
                     ColumnUnit unit) {
  std::vector<std::string> items;
  for (const Diagnostic& d : check.diagnostics.sorted()) {
    std::vector<std::string> related;
    for (const RelatedPlace& place : relatedPlaces(d, language)) {
      related.push_back(
          jsonObject({{"line", number(place.line)}, {"message", jsonString(place.message)}}));
    }
    bool placed = d.line > 0;
    ShownColumns columns = shownColumns(d, check.sourceLines, unit);
    items.push_back(jsonObject({
        {"code", jsonString(codeOf(d.finding))},
        {"severity", jsonString(severityWord(d.severity(), Language::en))},
        {"file", jsonBytesString(d.file == FileRole::data ? names.data : names.definition)},
        {"line", placed ? number(d.line) : std::string("null")},
        {"column", placed ? number(columns.column) : std::string("null")},
        {"endColumn", placed ? number(columns.endColumn) : std::string("null")},
        {"message", jsonString(diagnosticMessage(d, language))},
        {"related", jsonArray(related)},
    }));
  }
  return jsonArray(items);
}

}  // namespace

std::string jsonStart(ColumnUnit unit) {
  std::string tool = jsonObject(
      {{"name", jsonString("rowsplit-check")}, {"version", jsonString(versionNumber())}});
  return joined({"{\"version\": ", jsonNumber(kJsonFormatVersion), ", \"tool\": ", tool,
                 ", \"columnUnit\": ", jsonString(columnUnitName(unit)), ", \"files\": ["});
}

std::string jsonFile(const CheckResult& check, const ReportNames& names, Language language,
                     ColumnUnit unit, bool first) {
  const DiagnosticList& list = check.diagnostics;
  std::string file = jsonObject({
      {"definition", jsonBytesString(names.definition)},
      {"reading", jsonString(readingName(check.definitionReading))},
      {"header", header(check)},
      {"rowsplit", verdict(check, names)},
      {"fields", fields(check)},
      {"data", data(check, names)},
      {"findings", findings(check, names, language, unit)},
      {"counts", jsonObject({{"error", number(list.count(Severity::error))},
                             {"warning", number(list.count(Severity::warning))},
                             {"note", number(list.count(Severity::note))},
                             {"notShown", number(list.dropped())},
                             {"silencedErrors", number(list.silencedErrors())}})},
      {"exitStatus", number(exitStatusOf(check))},
  });
  return first ? file : joined({", ", file});
}

}  // namespace rowsplit
