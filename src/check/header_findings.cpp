/*
 * Turns the facts gathered about a definition's header into findings. addHeaderFindings takes the
 * header's tokens in the order of kHeaderTokens and runs its checks one after another into the
 * same list: the first token left unread, a title cut short, a header that runs past its first
 * line, the form of each number, and values that rowsplit refuses. Checks on how a token is
 * written pass over tokens not read from text, while the refusals go by the values in the
 * definition itself.
 */
#include "check/header_findings.h"

#include "check/line_part.h"
#include "check/number_findings.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"
#include "driver/header_refusal.h"

namespace rowsplit {

namespace {

constexpr size_t kTitle = headerToken(LinePart::title);
constexpr size_t kRecordSize = headerToken(LinePart::recordSize);
constexpr size_t kFieldCount = headerToken(LinePart::fieldCount);

// The first token that is not read as it should be: the reads after it all fail unread.
void addFirstUnread(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                    DiagnosticList& list) {
  // With npos every token was read as it should be, and there is nothing to tell.
  size_t i = firstUnread(header);
  if (i == std::string_view::npos) return;
  const TokenFacts& token = header[i];
  list.add(
      diagnosticAt(endedUnread(token.read) ? Finding::headerEndsEarly : Finding::headerNumberUnread,
                   token, {.part = headerPart(i), .text = token.standing}));
}

}  // namespace

void addHeaderFindings(const RecordDefinition& definition, const DefinitionFacts& facts,
                       DiagnosticList& list) {
  const std::array<TokenFacts, kHeaderTokens.size()>& header = facts.header();
  addFirstUnread(header, list);

  const TokenFacts& title = header[kTitle];
  size_t kept = textOf(definition.title).size();
  // The length read is compared with the length kept, and only for a read that did not fail, since
  // a failed one is told by addFirstUnread.
  if (readFromText(title) && !title.read.conditions().failed && title.read.length() > kept) {
    list.add(diagnosticAt(Finding::titleCut, title,
                          {.byteCount = static_cast<int64_t>(title.read.length()),
                           .keptBytes = static_cast<int64_t>(kept),
                           .text = std::string(title.read.text()),
                           .otherText = std::string(textOf(definition.title))}));
  }

  // The scan for field lines skips the first line alone as the header line.
  for (size_t i = 0; i < header.size(); ++i) {
    if (!readFromText(header[i]) || header[i].at.line == 1) continue;
    list.add(diagnosticAt(Finding::headerRunsOn, header[i],
                          {.partLine = header[i].at.line, .part = headerPart(i)}));
    break;
  }

  for (size_t i = 0; i < header.size(); ++i) {
    if (kHeaderTokens[i].kind != ReadKind::number || !readFromText(header[i])) continue;
    // The reserved number alone keeps its unsigned value, so 40000 there does not count as
    // wrapped, while as a record size it is used as -25536.
    NumberUse use =
        headerPart(i) == LinePart::reserved ? NumberUse::unsignedNumber : NumberUse::signedNumber;
    addNumberFindings(header[i], use, headerPart(i), list);
  }

  // Each value rowsplit cannot use, though a run stops at the first of them.
  if (fieldCountRefused(definition.fieldCount)) {
    list.add(diagnosticAt(Finding::fieldCountRefused, header[kFieldCount],
                          {.value = definition.fieldCount}));
  }
  // One refusal at most comes back, so the record size gets either the finding for below one or
  // the one for too large.
  HeaderRefusal sizeRefusal = recordSizeRefusal(definition.recordSize);
  if (sizeRefusal != HeaderRefusal::none) {
    list.add(diagnosticAt(
        sizeRefusal == HeaderRefusal::recordSizeBelowOne ? Finding::recordSizeBelowOne
                                                         : Finding::recordSizeTooLarge,
        header[kRecordSize],
        {.value = definition.recordSize, .valueRead = header[kRecordSize].read.stored()}));
  }
}

}  // namespace rowsplit
