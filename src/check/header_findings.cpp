#include "check/header_findings.h"

#include "check/line_part.h"
#include "check/number_findings.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"
#include "definitions/header_refusal.h"

namespace rowsplit {

namespace {

constexpr size_t kTitle = headerToken(LinePart::title);
constexpr size_t kRecordSize = headerToken(LinePart::recordSize);
constexpr size_t kFieldCount = headerToken(LinePart::fieldCount);

Diagnostic at(Finding finding, const TokenFacts& token) {
  Diagnostic diagnostic;
  diagnostic.finding = finding;
  diagnostic.line = token.at.line;
  diagnostic.column = token.at.column;
  return diagnostic;
}

// The first token that is not read as it should be: the reads after it all fail unread.
void addFirstUnread(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                    DiagnosticList& list) {
  size_t i = firstUnread(header);
  if (i == std::string_view::npos) return;
  const TokenFacts& token = header[i];
  Diagnostic diagnostic =
      at(endedUnread(token.read) ? Finding::headerEndsEarly : Finding::headerNumberUnread, token);
  diagnostic.values = {static_cast<int64_t>(headerPart(i))};
  diagnostic.text = token.standing;
  list.add(std::move(diagnostic));
}

}  // namespace

void addHeaderFindings(const RecordDefinition& definition, const DefinitionFacts& facts,
                       DiagnosticList& list) {
  const std::array<TokenFacts, kHeaderTokens.size()>& header = facts.header();
  addFirstUnread(header, list);

  const TokenFacts& title = header[kTitle];
  size_t kept = textOf(definition.title).size();
  if (readFromText(title) && !title.read.conditions().failed && title.read.length() > kept) {
    Diagnostic diagnostic = at(Finding::titleCut, title);
    diagnostic.values = {static_cast<int64_t>(title.read.length()), static_cast<int64_t>(kept)};
    diagnostic.text = title.read.text();
    diagnostic.otherText = textOf(definition.title);
    list.add(std::move(diagnostic));
  }

  // The scan for field lines skips the first line alone as the header line.
  for (size_t i = 0; i < header.size(); ++i) {
    if (!readFromText(header[i]) || header[i].at.line == 1) continue;
    Diagnostic diagnostic = at(Finding::headerRunsOn, header[i]);
    diagnostic.values = {static_cast<int64_t>(headerPart(i)),
                         static_cast<int64_t>(header[i].at.line)};
    list.add(std::move(diagnostic));
    break;
  }

  for (size_t i = 0; i < header.size(); ++i) {
    if (kHeaderTokens[i].kind != ReadKind::number || !readFromText(header[i])) continue;
    NumberUse use =
        headerPart(i) == LinePart::reserved ? NumberUse::unsignedNumber : NumberUse::signedNumber;
    addNumberFindings(header[i], use, static_cast<int64_t>(headerPart(i)), list);
  }

  // Each value rowsplit cannot use, though a run stops at the first of them.
  if (fieldCountRefused(definition.fieldCount)) {
    Diagnostic diagnostic = at(Finding::fieldCountRefused, header[kFieldCount]);
    diagnostic.values = {definition.fieldCount};
    list.add(std::move(diagnostic));
  }
  HeaderRefusal sizeRefusal = recordSizeRefusal(definition.recordSize);
  if (sizeRefusal != HeaderRefusal::none) {
    Diagnostic diagnostic =
        at(sizeRefusal == HeaderRefusal::recordSizeBelowOne ? Finding::recordSizeBelowOne
                                                            : Finding::recordSizeTooLarge,
           header[kRecordSize]);
    diagnostic.values = {definition.recordSize, header[kRecordSize].read.stored()};
    list.add(std::move(diagnostic));
  }
}

}  // namespace rowsplit
