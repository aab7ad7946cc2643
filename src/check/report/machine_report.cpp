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

// An object of the members given, each a name and its JSON text.
std::string object(std::initializer_list<std::pair<std::string_view, std::string>> members) {
  std::string text = "{";
  for (const auto& [name, value] : members) {
    if (text.size() > 1) text += ", ";
    text += jsonString(name);
    text += ": ";
    text += value;
  }
  return text + "}";
}

std::string array(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) {
    if (text.size() > 1) text += ", ";
    text += item;
  }
  return text + "]";
}

template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

std::string_view boolean(bool value) { return value ? "true" : "false"; }

std::string_view levelOf(Severity severity) { return severityWord(severity, Language::en); }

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
  return object({{"id", number(d.id)},
                 {"title", jsonString(shownText(textOf(d.title)))},
                 {"recordSize", number(d.recordSize)},
                 {"reserved", number(d.reserved)},
                 {"fieldCount", number(d.fieldCount)}});
}

std::string verdict(const CheckResult& check, const ReportNames& names) {
  RowsplitVerdict v = rowsplitVerdict(check, names.definition);
  if (!v.known) return "null";
  return object({{"lists", std::string(boolean(v.lists))},
                 {"exitCode", number(v.exitCode)},
                 {"message", v.lists ? std::string("null") : jsonString(v.message)}});
}

std::string fields(const CheckResult& check) {
  std::vector<std::string> rows;
  if (check.table && check.definitionReading == FileReading::ok) {
    // A record size that is refused sets no end to the records the widths are made from.
    int recordSize = check.refusal == HeaderRefusal::none ? check.definition.recordSize : 0;
    for (int n = 1; n <= check.definition.fieldCount; ++n) {
      const FieldEntry& entry = (*check.table)[static_cast<uint16_t>(n)];
      if (entry.number == 0) {
        rows.push_back(object({{"number", number(n)}, {"line", "null"}}));
        continue;
      }
      std::string_view kind = kindKeyword(entry.kind);
      FieldBytes bytes = fieldBytes(entry);
      ColumnWidth width = columnWidth(entry, recordSize);
      rows.push_back(object({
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
          {"columnWidth", object({{"least", number(width.least)}, {"most", number(width.most)}})},
      }));
    }
  }
  return array(rows);
}

std::string data(const CheckResult& check, const ReportNames& names) {
  if (check.dataReading == FileReading::notGiven) return "null";
  return object({{"name", jsonString(names.data)},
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
          object({{"line", number(place.line)}, {"message", jsonString(place.message)}}));
    }
    bool placed = d.line > 0;
    ShownColumns columns = shownColumns(d, check.sourceLines, unit);
    items.push_back(object({
        {"code", jsonString(codeOf(d.finding))},
        {"severity", jsonString(levelOf(d.severity()))},
        {"file", jsonString(d.file == FileRole::data ? names.data : names.definition)},
        {"line", placed ? number(d.line) : std::string("null")},
        {"column", placed ? number(columns.column) : std::string("null")},
        {"endColumn", placed ? number(columns.endColumn) : std::string("null")},
        {"message", jsonString(diagnosticMessage(d, language))},
        {"related", array(related)},
    }));
  }
  return array(items);
}

std::string sarifLocation(std::string_view file, const std::string& region) {
  std::string location = object({{"uri", jsonString(file)}});
  std::string physical = region.empty()
                             ? object({{"artifactLocation", location}})
                             : object({{"artifactLocation", location}, {"region", region}});
  return object({{"physicalLocation", physical}});
}

}  // namespace

std::string jsonFile(const CheckResult& check, const ReportNames& names, Language language,
                     ColumnUnit unit, bool first) {
  const DiagnosticList& list = check.diagnostics;
  std::string file = object({
      {"definition", jsonString(names.definition)},
      {"reading", jsonString(readingName(check.definitionReading))},
      {"header", header(check)},
      {"rowsplit", verdict(check, names)},
      {"fields", fields(check)},
      {"data", data(check, names)},
      {"findings", findings(check, names, language, unit)},
      {"counts", object({{"error", number(list.count(Severity::error))},
                         {"warning", number(list.count(Severity::warning))},
                         {"note", number(list.count(Severity::note))},
                         {"notShown", number(list.dropped())},
                         {"silencedErrors", number(list.silencedErrors())}})},
      {"exitStatus", number(exitStatusOf(check))},
  });
  return first ? file : joined({", ", file});
}

std::string sarifStart(Language language) {
  std::vector<std::string> rules;
  for (const FindingRow& row : kFindings) {
    rules.push_back(object({
        {"id", jsonString(row.code)},
        {"defaultConfiguration", object({{"level", jsonString(levelOf(row.severity))}})},
    }));
  }
  std::string driver = object({{"name", jsonString("rowsplit-check")},
                               {"version", jsonString(versionNumber())},
                               {"rules", array(rules)}});
  std::string start =
      joined({"{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\", ",
              "\"version\": \"2.1.0\", \"runs\": [{\"tool\": ", object({{"driver", driver}}),
              ", \"columnKind\": ", "\"unicodeCodePoints\", \"language\": ",
              jsonString(language == Language::ja ? "ja" : "en"), ", \"results\": ["});
  return start;
}

std::vector<std::string> sarifResults(const CheckResult& check, const ReportNames& names,
                                      Language language) {
  std::vector<std::string> results;
  for (const Diagnostic& d : check.diagnostics.sorted()) {
    std::string_view file = d.file == FileRole::data ? names.data : names.definition;
    std::string region;
    if (d.line > 0) {
      ShownColumns columns = shownColumns(d, check.sourceLines, ColumnUnit::character);
      region = object({{"startLine", number(d.line)},
                       {"startColumn", number(columns.column)},
                       {"endColumn", number(columns.endColumn)}});
    }
    std::vector<std::string> related;
    int id = 0;
    for (const RelatedPlace& place : relatedPlaces(d, language)) {
      std::string location = object({{"uri", jsonString(file)}});
      std::string physical = object({{"artifactLocation", location},
                                     {"region", object({{"startLine", number(place.line)}})}});
      related.push_back(object({{"id", number(id++)},
                                {"physicalLocation", physical},
                                {"message", object({{"text", jsonString(place.message)}})}}));
    }
    results.push_back(object({
        {"ruleId", jsonString(codeOf(d.finding))},
        {"ruleIndex", number(static_cast<size_t>(d.finding))},
        {"level", jsonString(levelOf(d.severity()))},
        {"message", object({{"text", jsonString(diagnosticMessage(d, language))}})},
        {"locations", array({sarifLocation(file, region)})},
        {"relatedLocations", array(related)},
    }));
  }
  return results;
}

std::vector<std::string> sarifNotifications(const CheckResult& check, const ReportNames& names,
                                            Language language) {
  const DiagnosticList& list = check.diagnostics;
  std::vector<std::string> notifications;
  auto add = [&](const std::string& text, std::string properties) {
    notifications.push_back(object({
        {"level", jsonString("note")},
        {"message", object({{"text", jsonString(text)}})},
        {"locations", array({sarifLocation(names.definition, {})})},
        {"properties", std::move(properties)},
    }));
  };
  if (list.dropped() > 0) {
    add(leftOutText(list, language),
        object({{"notShown", number(list.dropped())},
                {"notShownErrors", number(list.dropped(Severity::error))},
                {"notShownWarnings", number(list.dropped(Severity::warning))},
                {"notShownNotes", number(list.dropped(Severity::note))},
                {"shown", number(list.kept())}}));
  }
  if (list.silencedErrors() > 0) {
    add(silencedErrorsText(list, language),
        object({{"silencedErrors", number(list.silencedErrors())}}));
  }
  return notifications;
}

std::string sarifEnd(const SarifInvocation& invocation) {
  // The run went to its end, whatever it found: its findings and its exit status tell the rest.
  std::string run = invocation.notifications.empty()
                        ? object({{"executionSuccessful", "true"}})
                        : object({{"executionSuccessful", "true"},
                                  {"toolExecutionNotifications", array(invocation.notifications)}});
  return joined({"], \"invocations\": ", array({run}), "}]}"});
}

}  // namespace rowsplit
