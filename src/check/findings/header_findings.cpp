#include "check/findings/header_findings.h"

#include <optional>

#include "check/findings/full_width_number.h"
#include "check/findings/header_fault.h"
#include "check/findings/line_part.h"
#include "check/findings/number_findings.h"
#include "definitions/header_refusal.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"

namespace rowsplit {

namespace {

constexpr size_t kTitle = headerToken(LinePart::title);
constexpr size_t kRecordSize = headerToken(LinePart::recordSize);
constexpr size_t kFieldCount = headerToken(LinePart::fieldCount);

// The header line as rowsplit reads it, and the field lines that `hidden` says its fault
// hides: what a finding on the fault tells besides.
FindingArguments asRead(const RecordDefinition& definition, uint64_t hidden) {
  FindingArguments arguments;
  arguments.fieldCount = definition.fieldCount;
  arguments.id = definition.id;
  arguments.reserved = definition.reserved;
  arguments.hiddenLines = hidden;
  arguments.recordSize = definition.recordSize;
  return arguments;
}

// The first token that is not read as it should be: the reads after it all fail unread.
void addFirstUnread(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                    FindingArguments arguments, DiagnosticList& list) {
  size_t i = firstUnread(header);
  if (i == std::string_view::npos) return;
  const TokenFacts& token = header[i];
  if (endedUnread(token.read)) {
    list.add(diagnosticAt(Finding::headerEndsEarly, token, {.part = headerPart(i)}));
    return;
  }
  bool hides = arguments.hiddenLines > 0;
  bool numberBefore = i > 0 && kHeaderTokens[i - 1].kind == ReadKind::number;
  std::optional<FullWidthNumber> meant =
      fullWidthNumber(token, numberBefore ? &header[i - 1] : nullptr);
  if (!meant) {
    arguments.part = headerPart(i);
    arguments.text = token.asWritten;
    list.add(diagnosticAt(Finding::headerNumberUnread, token, std::move(arguments))
                 .because(hides ? Reason::hidesLines : Reason::hidesNoLine));
    return;
  }
  // A number in full-width digits is told as the number meant, from its first digit, which may
  // be the part before's.
  size_t first = meant->begunBefore ? i - 1 : i;
  const TextPosition& place = header[first].at;
  arguments.part = headerPart(first);
  arguments.text = meant->written;
  arguments.otherText = meant->meant;
  Diagnostic diagnostic =
      diagnosticAt(Finding::headerNumberUnread, place.line, place.column, std::move(arguments),
                   meant->written.size())
          .because(hides ? Reason::fullWidthHidesLines : Reason::fullWidthHidesNoLine);
  diagnostic.fix = std::move(meant->fix);
  list.add(std::move(diagnostic));
}

// The first token read from a later line than the first, reported at the end of the first line,
// where the value it stands for is missing, with the place it was read from.
void addRunsOn(const std::array<TokenFacts, kHeaderTokens.size()>& header,
               FindingArguments arguments, DiagnosticList& list) {
  for (size_t i = 0; i < header.size(); ++i) {
    if (!readFromText(header[i]) || header[i].at.line == 1) continue;
    TextPosition end{1, 1, 0};
    for (size_t j = 0; j < i; ++j) {
      if (readFromText(header[j]) && header[j].at.line == 1) {
        end = header[j].at;
        end.column += header[j].read.length();
      }
    }
    arguments.partLine = header[i].at.line;
    arguments.part = headerPart(i);
    arguments.text = header[i].read.text();
    Reason hiding = arguments.hiddenLines > 0 ? Reason::hidesLines : Reason::hidesNoLine;
    list.add(diagnosticAt(Finding::headerRunsOn, end.line, end.column, std::move(arguments))
                 .because(hiding));
    return;
  }
}

}  // namespace

void addHeaderFindings(const RecordDefinition& definition, const PassFacts& facts,
                       const LineFindings& lines, DiagnosticList& list) {
  const std::array<TokenFacts, kHeaderTokens.size()>& header = facts.header();
  // The fault, if any, tells the field lines it hides.
  HeaderFaultAt fault = lines.headerFault();
  auto argumentsAt = [&](HeaderFault here) {
    return asRead(definition, fault.fault == here ? lines.hiddenLines() : 0);
  };
  addFirstUnread(header, argumentsAt(HeaderFault::numberUnread), list);

  const TokenFacts& title = header[kTitle];
  size_t kept = textOf(definition.title).size();
  if (readFromText(title) && !title.read.conditions().failed && title.read.length() > kept) {
    list.add(diagnosticAt(Finding::titleCut, title,
                          {.byteCount = static_cast<int64_t>(title.read.length()),
                           .keptBytes = static_cast<int64_t>(kept),
                           .text = std::string(title.read.text()),
                           .otherText = std::string(textOf(definition.title))}));
  }

  // The scan for field lines skips the first line alone as the header line.
  addRunsOn(header, argumentsAt(HeaderFault::runsOn), list);

  for (size_t i = 0; i < header.size(); ++i) {
    if (kHeaderTokens[i].kind != ReadKind::number || !readFromText(header[i])) continue;
    NumberUse use =
        headerPart(i) == LinePart::reserved ? NumberUse::unsignedNumber : NumberUse::signedNumber;
    bool faultHere = fault.fault == HeaderFault::numberCut && fault.token == i;
    addNumberFindings(header[i], use, headerPart(i), list,
                      asRead(definition, faultHere ? lines.hiddenLines() : 0));
    if (i + 1 < header.size()) addJoinedNumber(header[i], header[i + 1], use, headerPart(i), list);
  }

  if (fault.fault == HeaderFault::noFields && lines.hiddenLines() > 0) {
    list.add(diagnosticAt(Finding::noFieldCount, header[kFieldCount],
                          {.hiddenLines = lines.hiddenLines()}));
  }

  // Each value rowsplit cannot use, though a run stops at the first of them.
  if (fieldCountRefused(definition.fieldCount)) {
    list.add(diagnosticAt(Finding::fieldCountRefused, header[kFieldCount],
                          {.value = definition.fieldCount})
                 .stoppingListing());
  }
  HeaderRefusal sizeRefusal = recordSizeRefusal(definition.recordSize);
  if (sizeRefusal != HeaderRefusal::none) {
    list.add(
        diagnosticAt(sizeRefusal == HeaderRefusal::recordSizeBelowOne ? Finding::recordSizeBelowOne
                                                                      : Finding::recordSizeTooLarge,
                     header[kRecordSize], {.value = definition.recordSize})
            .because(header[kRecordSize].read.stored() ? Reason::valueRead : Reason::valueUnread)
            .stoppingListing());
  }
}

}  // namespace rowsplit
