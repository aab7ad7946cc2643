// A reader of one line's tokens, in the order the line's table gives them (kHeaderTokens, or
// kFieldTokens after a field line's number), one read at a time, each read fed from the pieces
// of the text as they come. It reads exactly what DefinitionReader's reads from the same place
// would read: once a read sets a condition, every later read of the line fails without reading.
#ifndef ROWSPLIT_DEFINITIONS_LINE_TOKEN_READER_H_
#define ROWSPLIT_DEFINITIONS_LINE_TOKEN_READER_H_

#include <cstddef>
#include <cstdint>
#include <span>

#include "definitions/line_tokens.h"
#include "definitions/text_piece.h"
#include "definitions/token_read.h"

namespace rowsplit {

class LineTokenReader {
 public:
  // A reader with no tokens: done().
  LineTokenReader() = default;

  // Begins with the first of `tokens` at `position`.
  LineTokenReader(std::span<const LineToken> tokens, uint64_t position) { begin(tokens, position); }

  // Begins anew, in place, as LineTokenReader(tokens, position) would.
  void begin(std::span<const LineToken> tokens, uint64_t position) {
    tokens_ = tokens;
    step_ = 0;
    marks_ = 0;
    position_ = position;
    beginRead();
  }

  // Feeds the current read from `piece`; true when it is complete (a read that fails without
  // reading is complete at once). A complete read is taken by the caller and then left with
  // next(). REQUIRES: !done(). Inlined, as TextPiece::feed is, into each reader's loop.
  [[gnu::always_inline]] bool readOn(TextPiece& piece) { return piece.feed(read_, position_); }

  // Goes on to the next token's read, after the current one is complete.
  [[gnu::always_inline]] void next() {
    marks_ |= read_.marks();
    ++step_;
    beginRead();
  }

  bool done() const { return step_ >= tokens_.size(); }
  // The token the current read is for: its index in the line's table.
  size_t step() const { return step_; }
  const TokenRead& read() const { return read_; }
  // The current read fails without reading, as every read does once a condition is set.
  bool refusing() const { return read_.refusedToRead(); }
  // The current read has begun where the reader stands and has taken no byte yet: two readers
  // that are so at the same place and step will read the same from there on.
  bool unfed() const { return !done() && !refusing() && read_.untouched(); }
  // Offset of the next byte the reader takes.
  uint64_t position() const { return position_; }
  // Once done(): when every token was read on the line the reader began on, and the last read
  // stopped at that line's line feed, the offset just past the line feed; otherwise 0.
  uint64_t lineEnd() const {
    return (marks_ & TokenRead::kSkippedLineFeedMark) == 0 && read_.stoppedAtLineFeed()
               ? position_ + 1
               : 0;
  }
  // Where the current read found its token's first byte, or where it stands if it took none.
  uint64_t tokenStart() const { return read_.started() ? readStart_ + read_.skipped() : position_; }

 private:
  void beginRead() {
    if (done()) return;
    readStart_ = position_;
    const LineToken& token = tokens_[step_];
    if ((marks_ & TokenRead::kConditionMarks) != 0) {
      read_ = TokenRead::refused(token.kind);
      return;
    }
    read_.restart(token.kind, token.capacity);
  }

  std::span<const LineToken> tokens_;
  size_t step_ = 0;
  // What the line's reads did: whether one set a condition or skipped a line feed.
  TokenRead::Marks marks_ = 0;
  uint64_t position_ = 0;
  uint64_t readStart_ = 0;
  TokenRead read_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_LINE_TOKEN_READER_H_
