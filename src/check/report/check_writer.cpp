#include "check/report/check_writer.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/report/diagnostic_text.h"
#include "check/report/joined.h"
#include "check/report/json_text.h"
#include "check/report/machine_report.h"
#include "check/report/message_catalog.h"
#include "check/report/sarif_log.h"
#include "check/report/shown_columns.h"
#include "check/report/shown_text.h"

namespace rowsplit {

std::string gccLine(const Diagnostic& diagnostic, uint64_t column, const ReportNames& names,
                    Language language) {
  return diagnosticLine(diagnostic, column, names.definition, names.data,
                        severityWord(diagnostic.severity(), Language::en), language);
}

namespace {

// A note on the definition file as a whole, after its findings, in the form of gccLine: what the
// lines above leave out, so that a tool that reads them knows it.
void writeGccNote(std::string_view file, const std::string& text, TextOutput& out) {
  if (!text.empty())
    out.line(joined({file, ": ", severityWord(Severity::note, Language::en), ": ", text}));
}

}  // namespace

void CheckWriter::add(const CheckResult& check, const ReportNames& fileNames) {
  size_t index = files_++;
  // Lines of text show names escaped, so that no name forges a line; JSON keeps their bytes in
  // its strings, and SARIF in URIs.
  bool text = settings_.format == OutputFormat::report || settings_.format == OutputFormat::gcc;
  std::string definition =
      text ? shownFileName(fileNames.definition) : std::string(fileNames.definition);
  std::string data = text ? shownFileName(fileNames.data) : std::string(fileNames.data);
  ReportNames names{definition, data};
  switch (settings_.format) {
    case OutputFormat::report:
      if (index > 0) out_.line("");
      if (settings_.quiet) {
        printFindings(check, names, settings_.language, settings_.columnUnit, out_, true);
        FindingCounts counts = countsOf(check.diagnostics);
        total_.errors += counts.errors;
        total_.warnings += counts.warnings;
        total_.notes += counts.notes;
        total_.silencedErrors += counts.silencedErrors;
      } else {
        printReport(check, names, settings_.language, settings_.columnUnit, out_);
      }
      return;
    case OutputFormat::gcc:
      for (const Diagnostic& diagnostic : check.diagnostics.sorted()) {
        uint64_t column = shownColumns(diagnostic, check.sourceLines, settings_.columnUnit).column;
        out_.line(gccLine(diagnostic, column, names, settings_.language));
      }
      writeGccNote(names.definition, leftOutText(check.diagnostics, settings_.language), out_);
      writeGccNote(names.definition, silencedErrorsText(check.diagnostics, settings_.language),
                   out_);
      return;
    case OutputFormat::json:
      if (index == 0) out_.line(jsonStart(settings_.columnUnit));
      out_.line(jsonFile(check, names, settings_.language, settings_.columnUnit, index == 0));
      return;
    case OutputFormat::sarif:
      if (index == 0) out_.line(sarifStart(settings_.language));
      for (const std::string& result : sarifResults(check, names, settings_.language)) {
        out_.line(results_++ == 0 ? result : joined({",", result}));
      }
      for (std::string& notification : sarifNotifications(check, names, settings_.language)) {
        notifications_.push_back(std::move(notification));
      }
      return;
  }
}

void CheckWriter::finish(int exitStatus) {
  switch (settings_.format) {
    case OutputFormat::report:
      // Many files checked with -q end with the total of their counts.
      if (settings_.quiet && files_ > 1) {
        out_.line("");
        out_.line(joined(
            {filled(phrase(Phrase::total, settings_.language), {{"files", std::to_string(files_)}}),
             summaryText(total_, settings_.language)}));
      }
      return;
    case OutputFormat::gcc:
      return;
    case OutputFormat::json:
      if (files_ == 0) out_.line(jsonStart(settings_.columnUnit));
      out_.line(joined({"], \"exitStatus\": ", jsonNumber(static_cast<int64_t>(exitStatus)), "}"}));
      return;
    case OutputFormat::sarif:
      if (files_ == 0) out_.line(sarifStart(settings_.language));
      out_.line(sarifEnd({.exitCode = exitStatus, .notifications = notifications_}));
      return;
  }
}

}  // namespace rowsplit
