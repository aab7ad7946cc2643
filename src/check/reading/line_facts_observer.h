// What the reading of a definition tells while the pass goes on, of the lines the scan for field
// lines looks at: the header line once it is read, each line whose first token the scan reads, the
// written form of a number that a digit cut short once its line has ended (and of each line
// the scan reads, where it begins after the cut of a line too long for it), and the comments
// that silence findings. It is told as it is found, so that whoever
// listens can make what it must of each line at once, and a file of any length is checked in
// bounded memory.
#ifndef ROWSPLIT_CHECK_READING_LINE_FACTS_OBSERVER_H_
#define ROWSPLIT_CHECK_READING_LINE_FACTS_OBSERVER_H_

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "check/reading/ignore_comment.h"
#include "check/reading/line_index.h"
#include "check/reading/token_facts.h"
#include "definitions/line_tokens.h"
#include "definitions/record_definition.h"

namespace rowsplit {

// A line whose first token the scan for field lines reads.
struct ScannedLine {
  // Its first token, where rowsplit looks for the line's number.
  TokenFacts number;
  // The line is the first to carry its number.
  bool firstOfNumber = false;
  // It begins where a line too long for the scan is cut, at `cut`.
  bool fromLinePiece = false;
  TextPosition cut{};
  // For a number cut short by a digit (number.cutByDigit), what writtenNumberKnown names it by
  // once its line has ended: no two numbers whose lines have not ended share one. 32 bits, so
  // that lines held until the field count is known take no more room than they must.
  uint32_t writtenId = 0;
  // For a number that an earlier line carried first: the line that carries it first.
  uint64_t firstLine = 0;
};

class LineFactsObserver {
 public:
  virtual ~LineFactsObserver() = default;

  // The header line has been read as `header`, its tokens, and gives `definition`.
  virtual void headerRead(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                          const RecordDefinition& definition) = 0;
  // The scan has read `line`'s first token; lines come in file order.
  virtual void scannedLine(const ScannedLine& line) = 0;
  // The number of ScannedLine::writtenId `id` is written `written` (see writtenNumber).
  virtual void writtenNumberKnown(uint32_t id, const std::string& written) = 0;
  // Line `line` is a comment that names `codes` to silence on the line after it, or in the whole
  // file.
  virtual void ignoreComment(uint64_t line, IgnoreScope scope,
                             std::span<const IgnoredCode> codes) = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LINE_FACTS_OBSERVER_H_
