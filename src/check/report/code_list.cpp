#include "check/report/code_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/common/code_catalog.h"
#include "check/report/diagnostic_text.h"
#include "check/report/joined.h"
#include "check/report/message_catalog.h"
#include "text/line_columns.h"

namespace rowsplit {

namespace {

// The catalog's entries in the order of their codes, which is not quite the findings' order.
std::vector<const CodeEntry*> entriesByCode() {
  std::vector<const CodeEntry*> entries;
  for (const CodeEntry& entry : kCodeCatalog) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const CodeEntry* a, const CodeEntry* b) {
    return codeOf(a->finding) < codeOf(b->finding);
  });
  return entries;
}

}  // namespace

void writeCodeList(Language language, TextOutput& out) {
  // The severities line up in a column as wide as the widest of them, counted as a terminal
  // shows them.
  size_t width = 0;
  for (Severity severity : {Severity::error, Severity::warning, Severity::note}) {
    width = std::max(width, displayColumns(severityWord(severity, language)));
  }
  for (const CodeEntry* entry : entriesByCode()) {
    std::string_view severity = severityWord(severityOf(entry->finding), language);
    out.line(joined({codeOf(entry->finding), "  ", severity,
                     std::string(width - displayColumns(severity) + 2, ' '),
                     entry->summary.in(language)}));
  }
}

void writeCodeExplanation(Finding finding, Language language, TextOutput& out) {
  const CodeEntry& entry = catalogEntry(finding);
  out.line(filled(phrase(Phrase::codeHeading, language),
                  {{"code", std::string(codeOf(finding))},
                   {"name", std::string(entry.name)},
                   {"severity", std::string(severityWord(severityOf(finding), language))}}));
  out.line(entry.summary.in(language));
  if (!entry.example.in(language).empty()) {
    out.line(filled(phrase(Phrase::codeExample, language),
                    {{"example", std::string(entry.example.in(language))}}));
  }
  out.line(
      filled(phrase(Phrase::codeFix, language), {{"fix", std::string(entry.fix.in(language))}}));
}

}  // namespace rowsplit
