// What the checker keeps of one pass over a definition file, as its observer: the header
// line's tokens, and for each field number its first line and the tokens of that line, all
// bounded by the field count. Findings on the lines the scan passes over (a number out of
// range, defined again, a line too long) are added to the list as the lines go by, once the
// field count is known.
#ifndef ROWSPLIT_CHECK_DEFINITION_FACTS_H_
#define ROWSPLIT_CHECK_DEFINITION_FACTS_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/diagnostic_list.h"
#include "check/line_keeper.h"
#include "check/source_lines.h"
#include "check/token_facts.h"
#include "definitions/definition_observer.h"
#include "definitions/field_table.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

// A field number's first line and the tokens read from it.
struct FieldFacts {
  TokenFacts number;
  std::array<TokenFacts, kFieldTokens.size()> parts;
  // The bytes after the option text up to its line's end, when the option text took all its
  // 49 bytes.
  bool tailKnown = false;
  std::string tail;
};

class DefinitionFacts final : public DefinitionObserver {
 public:
  // Candidate lines held back until the field count is known; more than these, all inside a
  // header line's enormous token, are passed over.
  static constexpr size_t kHeldCandidates = 256;

  explicit DefinitionFacts(DiagnosticList& list);

  void headerToken(size_t index, const DefinitionRead& read, TextPosition at) override;
  void headerRead(const RecordDefinition& definition) override;
  void candidateLine(TextPosition at, const DefinitionRead& number, bool firstOfNumber) override;
  void fieldToken(int16_t number, size_t index, const DefinitionRead& read,
                  TextPosition at) override;
  void longLine(TextPosition at) override;
  void textPiece(uint64_t offset, std::string_view piece) override;

  // The offset in the text just after the last piece told.
  uint64_t textEnd() const { return pieceOffset_ + piece_.size(); }

  // The text has been told to its end.
  void finish();

  // The lines of the text, as kept to be shown; what is left behind is empty.
  SourceLines takeSourceLines() { return std::move(sourceLines_); }

  const std::array<TokenFacts, kHeaderTokens.size()>& header() const { return header_; }
  // The facts of field `number`'s first line, or null when no line carried it.
  const FieldFacts* field(int16_t number) const;

 private:
  struct Candidate {
    TokenFacts number;
    bool first;
    bool fromLinePiece;
  };
  void judge(const Candidate& candidate);
  void keepToken(TokenFacts& token, const DefinitionRead& read, TextPosition at);
  // Asks for the bytes where token `index` of field `number`'s line (of the header line for
  // number 0) stood, when it failed to read.
  void quoteIfFailed(int16_t number, size_t index, const DefinitionRead& read, TextPosition at);
  void takeLineRest(uint64_t tag, std::string_view rest);
  // Line `line` has ended: a comment that silences findings on the next line is taken.
  void takeSourceLine(uint64_t line, std::string_view bytes);
  FieldFacts& factsOf(int16_t number);

  DiagnosticList& list_;
  std::array<TokenFacts, kHeaderTokens.size()> header_;
  bool headerKnown_ = false;
  int fieldCount_ = 0;
  std::vector<Candidate> held_;
  std::array<std::unique_ptr<FieldFacts>, FieldTable::kMaxElements> fields_;
  // The current piece of the text.
  uint64_t pieceOffset_ = 0;
  std::string_view piece_;
  // The last line reported too long, and where its last cut came.
  uint64_t longLineReported_ = 0;
  TextPosition lastCut_;
  LineKeeper lines_;
  SourceLines sourceLines_;
  SourceLines::LineEnded lineEnded_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_DEFINITION_FACTS_H_
