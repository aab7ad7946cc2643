#include "check/report/sarif_log.h"

#include <string_view>
#include <utility>

#include "check/common/check_version.h"
#include "check/common/code_catalog.h"
#include "check/report/artifact_uri.h"
#include "check/report/diagnostic_text.h"
#include "check/report/joined.h"
#include "check/report/json_text.h"
#include "check/report/message_catalog.h"
#include "check/report/shown_columns.h"

namespace rowsplit {

namespace {

// Where a user learns of the tool: its man page, which lists every code.
constexpr std::string_view kInformationUri = "man:rowsplit-check(1)";

std::string number(uint64_t value) { return std::to_string(value); }

std::string textObject(std::string_view text) { return jsonObject({{"text", jsonString(text)}}); }

std::string_view levelOf(Severity severity) { return severityWord(severity, Language::en); }

// `text` as Markdown shows it: each character that Markdown would take for markup escaped.
std::string markdownText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (std::string_view("\\`*_[]<>|~#").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// `text` as a Markdown code span, shown as it is: fenced by more backticks than any run of them
// within it.
std::string codeSpan(std::string_view text) {
  size_t longest = 0;
  for (size_t run = 0, i = 0; i < text.size(); ++i) {
    run = text[i] == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  std::string fence(longest + 1, '`');
  bool padded = text.starts_with('`') || text.ends_with('`');
  return joined({fence, padded ? " " : "", text, padded ? " " : "", fence});
}

// The rule of a code: its name, what it means, and help of an example and the fix, from the
// catalog of codes.
std::string rule(const FindingRow& row, Language language) {
  const CodeEntry& entry = catalogEntry(row.finding);
  std::string summary(entry.summary.in(language));
  std::string_view example = entry.example.in(language);
  std::string exampleText, exampleMarkdown;
  if (!example.empty()) {
    exampleText =
        filled(phrase(Phrase::codeExample, language), {{"example", std::string(example)}});
    exampleMarkdown =
        filled(phrase(Phrase::codeExample, language), {{"example", codeSpan(example)}});
  }
  std::string fix =
      filled(phrase(Phrase::codeFix, language), {{"fix", std::string(entry.fix.in(language))}});
  std::string full = example.empty() ? summary : joined({summary, " ", exampleText});
  std::string helpText = example.empty() ? fix : joined({exampleText, "\n", fix});
  std::string helpMarkdown = joined({"**", markdownText(summary), "**\n\n"});
  if (!example.empty()) helpMarkdown += joined({exampleMarkdown, "\n\n"});
  helpMarkdown += markdownText(fix);
  return jsonObject({
      {"id", jsonString(row.code)},
      {"name", jsonString(entry.name)},
      {"shortDescription", textObject(summary)},
      {"fullDescription", textObject(full)},
      {"help",
       jsonObject({{"text", jsonString(helpText)}, {"markdown", jsonString(helpMarkdown)}})},
      {"defaultConfiguration", jsonObject({{"level", jsonString(levelOf(row.severity))}})},
  });
}

std::string artifactLocation(std::string_view name) {
  ArtifactUri uri = artifactUri(name);
  if (!uri.underSourceRoot) return jsonObject({{"uri", jsonString(uri.uri)}});
  return jsonObject({{"uri", jsonString(uri.uri)}, {"uriBaseId", jsonString(kSourceRootBase)}});
}

std::string physicalLocation(std::string_view name, const std::string& region) {
  if (region.empty()) return jsonObject({{"artifactLocation", artifactLocation(name)}});
  return jsonObject({{"artifactLocation", artifactLocation(name)}, {"region", region}});
}

std::string location(std::string_view name, const std::string& region) {
  return jsonObject({{"physicalLocation", physicalLocation(name, region)}});
}

// The fix of `d` as SARIF gives it: its edits as replacements of the file's bytes, by byte
// offsets, which carriage returns and Shift-JIS leave as they are.
std::string fixOf(const Diagnostic& d, std::string_view file, Language language) {
  std::vector<std::string> replacements;
  for (const ByteEdit& edit : d.fix) {
    std::vector<JsonMember> members = {
        {"deletedRegion", jsonObject({{"byteOffset", number(edit.offset)},
                                      {"byteLength", number(edit.removed.size())}})}};
    if (!edit.inserted.empty()) members.emplace_back("insertedContent", textObject(edit.inserted));
    replacements.push_back(jsonObject(members));
  }
  std::string change = jsonObject(
      {{"artifactLocation", artifactLocation(file)}, {"replacements", jsonArray(replacements)}});
  return jsonObject({{"description", textObject(catalogEntry(d.finding).fix.in(language))},
                     {"artifactChanges", jsonArray({change})}});
}

}  // namespace

std::string sarifStart(Language language) {
  std::vector<std::string> rules;
  for (const FindingRow& row : kFindings) rules.push_back(rule(row, language));
  std::string driver = jsonObject({{"name", jsonString("rowsplit-check")},
                                   {"version", jsonString(versionNumber())},
                                   {"informationUri", jsonString(kInformationUri)},
                                   {"rules", jsonArray(rules)}});
  return joined({"{\"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\", ",
                 "\"version\": \"2.1.0\", \"runs\": [{\"tool\": ", jsonObject({{"driver", driver}}),
                 ", \"columnKind\": ", "\"unicodeCodePoints\", \"language\": ",
                 jsonString(language == Language::ja ? "ja" : "en"), ", \"results\": ["});
}

std::vector<std::string> sarifResults(const CheckResult& check, const ReportNames& names,
                                      Language language) {
  std::vector<std::string> results;
  for (const Diagnostic& d : check.diagnostics.sorted()) {
    std::string_view file = d.file == FileRole::data ? names.data : names.definition;
    // A finding on the file as a whole stands at its first line: code scanning shows a result
    // only where a region places it.
    std::string region = jsonObject({{"startLine", "1"}});
    if (d.line > 0) {
      ShownColumns columns = shownColumns(d, check.sourceLines, ColumnUnit::character);
      region = jsonObject({{"startLine", number(d.line)},
                           {"startColumn", number(columns.column)},
                           {"endColumn", number(columns.endColumn)}});
    }
    std::vector<std::string> related;
    int id = 0;
    for (const RelatedPlace& place : relatedPlaces(d, language)) {
      std::string line = jsonObject({{"startLine", number(place.line)}});
      related.push_back(jsonObject({{"id", number(static_cast<uint64_t>(id++))},
                                    {"physicalLocation", physicalLocation(file, line)},
                                    {"message", textObject(place.message)}}));
    }
    std::vector<JsonMember> members = {
        {"ruleId", jsonString(codeOf(d.finding))},
        {"ruleIndex", number(static_cast<size_t>(d.finding))},
        {"level", jsonString(levelOf(d.severity()))},
        {"message", textObject(diagnosticMessage(d, language))},
        {"locations", jsonArray({location(file, region)})},
        {"relatedLocations", jsonArray(related)},
    };
    if (!d.fix.empty()) members.emplace_back("fixes", jsonArray({fixOf(d, file, language)}));
    results.push_back(jsonObject(members));
  }
  return results;
}

std::vector<std::string> sarifNotifications(const CheckResult& check, const ReportNames& names,
                                            Language language) {
  const DiagnosticList& list = check.diagnostics;
  std::vector<std::string> notifications;
  auto add = [&](const std::string& text, std::string properties) {
    notifications.push_back(jsonObject({
        {"level", jsonString("note")},
        {"message", textObject(text)},
        {"locations", jsonArray({location(names.definition, {})})},
        {"properties", std::move(properties)},
    }));
  };
  if (list.dropped() > 0) {
    add(leftOutText(list, language),
        jsonObject({{"notShown", number(list.dropped())},
                    {"notShownErrors", number(list.dropped(Severity::error))},
                    {"notShownWarnings", number(list.dropped(Severity::warning))},
                    {"notShownNotes", number(list.dropped(Severity::note))},
                    {"shown", number(list.kept())}}));
  }
  if (list.silencedErrors() > 0) {
    add(silencedErrorsText(list, language),
        jsonObject({{"silencedErrors", number(list.silencedErrors())}}));
  }
  return notifications;
}

std::string sarifEnd(const SarifInvocation& invocation) {
  std::vector<JsonMember> members = {
      {"executionSuccessful", "true"},
      {"exitCode", jsonNumber(invocation.exitCode)},
  };
  if (!invocation.notifications.empty()) {
    members.emplace_back("toolExecutionNotifications", jsonArray(invocation.notifications));
  }
  return joined({"], \"invocations\": ", jsonArray({jsonObject(members)}), "}]}"});
}

}  // namespace rowsplit
