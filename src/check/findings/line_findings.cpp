#include "check/findings/line_findings.h"

#include <optional>

#include "definitions/header_refusal.h"

namespace rowsplit {

namespace {

// Why the line whose number `number` reads as `n` defines nothing: a number that an 8 or a 9 cut
// short, 0, a negative number, or one above the field count; the last two told as written when
// that is not how the number reads.
Reason definesNothingBecause(const TokenFacts& number, int16_t n) {
  if (number.cutByDigit) return n != 0 ? Reason::zeroLedBeyondCount : Reason::zeroLed;
  if (n == 0) return Reason::numberZero;
  bool asValue = writtenNumber(number) == std::to_string(n);
  if (n < 0) return asValue ? Reason::negative : Reason::negativeWrittenOtherwise;
  return asValue ? Reason::beyondCount : Reason::beyondCountWrittenOtherwise;
}

}  // namespace

LineFindings::LineFindings(DiagnosticList& list) : list_(list) { held_.reserve(kHeldLines); }

void LineFindings::headerRead(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                              const RecordDefinition& definition) {
  headerKnown_ = true;
  fieldCount_ = definition.fieldCount;
  fault_ = rowsplit::headerFault(header, fieldCount_);
  // A field count that is refused leaves every field line unread: nothing to say of them.
  if (!fieldCountRefused(definition.fieldCount)) {
    for (const ScannedLine& held : held_) {
      const std::string* written = nullptr;
      for (const auto& [id, text] : heldWritten_) {
        if (held.number.cutByDigit && id == held.writtenId) written = &text;
      }
      addLineFindings(held, written);
    }
  }
  held_.clear();
  heldWritten_.clear();
}

void LineFindings::scannedLine(const ScannedLine& line) {
  // A line too long for the scan matters where what follows a cut reads as a line's number: a
  // separator of 300 "=" does not.
  if (line.fromLinePiece && line.number.read.stored() && line.cut.line != longLineTold_) {
    longLineTold_ = line.cut.line;
    list_.add(diagnosticAt(Finding::longLine, line.cut.line, line.cut.column,
                           {.byteNumber = static_cast<int64_t>(line.cut.column)}));
  }
  if (headerKnown_) {
    addLineFindings(line, nullptr);
  } else if (held_.size() < kHeldLines) {
    held_.push_back(line);
  }
}

void LineFindings::writtenNumberKnown(uint32_t id, const std::string& written) {
  for (auto at = waiting_.begin(); at != waiting_.end(); ++at) {
    if (at->first != id) continue;
    at->second.arguments.text = written;
    list_.add(std::move(at->second));
    waiting_.erase(at);
    return;
  }
  for (const ScannedLine& held : held_) {
    if (held.number.cutByDigit && held.writtenId == id) heldWritten_.emplace_back(id, written);
  }
}

void LineFindings::addLineFindings(const ScannedLine& line, const std::string* written) {
  const TokenFacts& at = line.number;
  const TokenRead& read = at.read;
  // A line whose first token is no number is a comment, and says nothing.
  if (!read.stored()) return;
  auto n = static_cast<int16_t>(read.value());
  bool inRange = n >= 1 && n <= fieldCount_;
  if (inRange && line.firstOfNumber) {
    // Findings on how its number is written come with the field's other parts.
    if (line.fromLinePiece) {
      list_.add(diagnosticAt(Finding::definedByLinePiece, at, {.field = n}));
    }
    return;
  }
  if (inRange) {
    list_.add(
        diagnosticAt(Finding::numberDefinedAgain, at, {.field = n, .otherLine = line.firstLine}));
    return;
  }
  // Lines above a field count that a fault of the header line made are reported with the fault.
  if (n >= 1 && fault_.fault != HeaderFault::none) {
    ++hiddenLines_;
    return;
  }
  Diagnostic diagnostic =
      diagnosticAt(Finding::lineDefinesNothing, at,
                   {.field = n, .fieldCount = fieldCount_, .text = writtenNumber(at)})
          .because(definesNothingBecause(at, n));
  if (at.cutByDigit) {
    if (written == nullptr) {
      waiting_.emplace_back(line.writtenId, std::move(diagnostic));
      return;
    }
    diagnostic.arguments.text = *written;
  }
  list_.add(std::move(diagnostic));
}

void LineFindings::ignoreComment(uint64_t line, IgnoreScope scope,
                                 std::span<const IgnoredCode> codes) {
  FindingSet silenced;
  for (const IgnoredCode& code : codes) {
    std::optional<Finding> finding = findingOfCode(code.code);
    if (finding) {
      addTo(silenced, *finding);
    } else {
      list_.add(diagnosticAt(Finding::unknownIgnoredCode, line, code.at + 1,
                             {.text = std::string(code.code)}, code.code.size()));
    }
  }
  if (scope == IgnoreScope::wholeFile) {
    list_.silenceInFile(silenced);
  } else {
    list_.silenceOnLine(line + 1, silenced);
  }
}

}  // namespace rowsplit
