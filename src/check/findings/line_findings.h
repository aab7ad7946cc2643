// Findings on the lines the scan for field lines looks at, made as the reading tells of them:
// a line that defines nothing, a number defined again, a field defined by what follows the cut
// of a long line, a line too long where a number follows its cut, and the codes that comments
// silence. Lines told before the
// header line is read wait for its field count. Lines with a number above a field count that a
// fault of the header line made are counted into that fault instead
// (check/findings/header_fault.h).
#ifndef ROWSPLIT_CHECK_FINDINGS_LINE_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_LINE_FINDINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "check/findings/diagnostic_list.h"
#include "check/findings/header_fault.h"
#include "check/reading/line_facts_observer.h"

namespace rowsplit {

class LineFindings final : public LineFactsObserver {
 public:
  // Lines held back until the field count is known; more than these, all inside a header
  // line's enormous token, are passed over.
  static constexpr size_t kHeldLines = 256;

  // Adds the findings to `list`, which must outlive this.
  explicit LineFindings(DiagnosticList& list);

  void headerRead(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                  const RecordDefinition& definition) override;
  void scannedLine(const ScannedLine& line) override;
  void writtenNumberKnown(uint32_t id, const std::string& written) override;
  void ignoreComment(uint64_t line, IgnoreScope scope, std::span<const IgnoredCode> codes) override;

  // The header line's fault, once it has been read, and how many lines with a number above the
  // field count it hides.
  HeaderFaultAt headerFault() const { return fault_; }
  uint64_t hiddenLines() const { return hiddenLines_; }

 private:
  // What `line`'s number makes of its line, once the field count is known: a field's first
  // line, a number defined again, a line hidden by the header's fault, a line that defines
  // nothing. `written` is its number's written form, or null while its line has not ended.
  void addLineFindings(const ScannedLine& line, const std::string* written);

  DiagnosticList& list_;
  bool headerKnown_ = false;
  int fieldCount_ = 0;
  HeaderFaultAt fault_;
  uint64_t hiddenLines_ = 0;
  // The last line told too long for the scan.
  uint64_t longLineTold_ = 0;
  std::vector<ScannedLine> held_;
  // The written forms of the held lines' numbers whose lines have ended, by writtenId.
  std::vector<std::pair<uint32_t, std::string>> heldWritten_;
  // Findings that quote a number cut short by a digit, waiting for its line to end, by the
  // number's writtenId.
  std::vector<std::pair<uint32_t, Diagnostic>> waiting_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_LINE_FINDINGS_H_
