// What the checker keeps of one pass over a definition file, as its observer: the header
// line's tokens, and for each field number its first line and the tokens of that line, all
// bounded by the field count. What it learns of the lines the scan passes over (their numbers,
// where long lines are cut, comments that silence findings) it tells a LineFactsObserver as the
// lines go by, and keeps none of it.
#ifndef ROWSPLIT_CHECK_READING_PASS_FACTS_H_
#define ROWSPLIT_CHECK_READING_PASS_FACTS_H_

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "check/reading/line_facts_observer.h"
#include "check/reading/line_index.h"
#include "check/reading/line_keeper.h"
#include "check/reading/raw_offsets.h"
#include "check/reading/source_lines.h"
#include "check/reading/token_facts.h"
#include "definitions/field_table.h"
#include "definitions/line_tokens.h"
#include "definitions/pass_observer.h"

namespace rowsplit {

// How a line that defines nothing would define a field: without its comment mark, or with its
// full-width digits written in ASCII, or without the ideographic spaces it begins with.
enum class LineStart : uint8_t { commentMark, fullWidthDigit, ideographicSpace };

// Such a line: where its first byte stands, how it begins (and for a full-width digit, its two
// bytes), and the field's number and name.
struct CommentedField {
  TextPosition at;
  int16_t number = 0;
  std::string name{};
  LineStart start = LineStart::commentMark;
  std::string firstCharacter{};
  // For a full-width start: the bytes it was read from (ideographic spaces, blanks, full-width
  // digits), and the offset of the first in the file (RawOffsets::npos when it is not known).
  std::string writtenStart{};
  uint64_t rawOffset = ~uint64_t{0};
};

// A field number's first line and the tokens read from it.
struct FieldFacts {
  TokenFacts number;
  std::array<TokenFacts, kFieldTokens.size()> parts;
  // The bytes after the option text up to its line's end, when the option text took all its
  // 49 bytes.
  bool tailKnown = false;
  std::string tail;
};

class PassFacts final : public PassObserver {
 public:
  // `lines`, which must outlive this, is told of the lines as they go by. Only with
  // `placesInFile` do the parts of field lines, and lines that begin full-width, know their
  // offsets in the file (else npos), which fixes need.
  PassFacts(LineFactsObserver& lines, bool placesInFile);

  void headerToken(size_t index, const TokenRead& read, uint64_t at) override;
  void headerRead(const RecordDefinition& definition) override;
  void candidateLine(uint64_t at, const TokenRead& number, bool firstOfNumber) override;
  void fieldToken(int16_t number, size_t index, const TokenRead& read, uint64_t at) override;
  void longLine(uint64_t at) override;
  void textPiece(uint64_t offset, std::string_view piece) override;
  // The file's bytes that the next piece of text is made of, before its carriage returns are
  // dropped (RawBytesObserver::textBytes), and whether they hold one, so that the header's tokens
  // and the parts of field lines know their offsets in the file.
  void rawText(std::string_view raw, bool carriageReturns) {
    if (placesInFile_) rawOffsets_.rawText(raw, carriageReturns);
  }

  // The offset in the text just after the last piece passed in.
  uint64_t textEnd() const { return pieceOffset_ + piece_.size(); }

  // The text has been passed in to its end.
  void finish();

  // The lines of the text, as kept to be shown; what is left behind is empty.
  SourceLines takeSourceLines() { return std::move(sourceLines_); }
  // The line and column of `offset`, a place the pass has reported (see PassObserver).
  TextPosition positionOf(uint64_t offset) const { return index_.positionOf(offset); }

  const std::array<TokenFacts, kHeaderTokens.size()>& header() const { return header_; }
  // The first comment line that would define field `number`, or null.
  const CommentedField* commentedField(int16_t number) const;
  // Every such first line, in file order.
  const std::vector<CommentedField>& commentedFields() const { return commented_; }
  // The same for the lines that begin with a full-width digit or an ideographic space.
  const CommentedField* misreadField(int16_t number) const;
  const std::vector<CommentedField>& misreadFields() const { return misread_; }
  // The facts of field `number`'s first line, or null when no line carried it.
  const FieldFacts* field(int16_t number) const;
  // For each number i from 1 to `fieldCount`, the line that defines field i in `table`, or 0
  // when none does; index 0 is 0.
  std::vector<uint64_t> definingLines(const FieldTable& table, int fieldCount) const;

 private:
  // The written form of a line's number cut short by a digit, known once its line has ended,
  // and the field whose first line it is (0 for none).
  struct Written {
    TokenFacts number;
    int16_t field = 0;
    bool known = false;
  };
  Written& writtenAt(size_t index) { return written_[index - writtenBase_]; }
  // Keeps `read` as `token`; for a number cut short by a digit, asks for its line's bytes under
  // `tag`.
  void keepToken(TokenFacts& token, const TokenRead& read, TextPosition at, uint64_t tag);
  void takeComment(std::string_view rest);
  // Keeps `field`, read from a line that begins as `start` says, when it is the first such
  // line for its number.
  void keepLineField(CommentedField field);
  // Asks for the bytes where token `index` of field `number`'s line (of the header line for
  // number 0) stood, when it failed to read.
  void quoteIfFailed(int16_t number, size_t index, const TokenRead& read, TextPosition at);
  void takeLineRest(uint64_t tag, std::string_view rest);
  // Line `line` has ended: a comment that silences findings is told. False for a comment that
  // nothing can be found on.
  bool takeSourceLine(uint64_t line, std::string_view bytes);
  FieldFacts& factsOf(int16_t number);
  // The file offset of the text's byte at `offset`, when this keeps places in the file.
  uint64_t rawOffsetOf(uint64_t offset) const {
    return placesInFile_ ? rawOffsets_.rawOffsetOf(offset) : RawOffsets::npos;
  }

  LineFactsObserver& observer_;
  std::array<TokenFacts, kHeaderTokens.size()> header_;
  std::array<std::unique_ptr<FieldFacts>, FieldTable::kMaxElements> fields_;
  // The current piece of the text.
  uint64_t pieceOffset_ = 0;
  std::string_view piece_;
  // Where the last cut of a line too long for the scan came.
  TextPosition lastCut_;
  LineKeeper lines_;
  // Entries from writtenBase_ on; those before are known and have been dropped, so that the entries
  // kept are those of the lines not yet ended.
  std::deque<Written> written_;
  size_t writtenBase_ = 0;
  // Comment lines and lines that begin with a full-width character, asked for and not yet
  // ended, where they stand; the first of each kind that would define each number.
  struct AskedLine {
    TextPosition at;
    bool fullWidth = false;
    uint64_t rawOffset = ~uint64_t{0};
  };
  std::deque<AskedLine> comments_;
  std::vector<CommentedField> commented_;
  std::array<uint32_t, FieldTable::kMaxElements> commentedIndex_{};
  std::vector<CommentedField> misread_;
  std::array<uint32_t, FieldTable::kMaxElements> misreadIndex_{};
  SourceLines sourceLines_;
  SourceLines::LineEnded lineEnded_;
  LineIndex index_;
  bool placesInFile_;
  RawOffsets rawOffsets_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_PASS_FACTS_H_
