// The scan for numbered lines: the part of the definition pass that finds, line by line, the
// first token of every line, where a field line's number stands. It passes the header line
// over, then reads a number and the rest of its line, again and again, as readFieldLine's search
// does: a line whose first token is no number (a comment, a blank line) is passed over all the
// same, and a line longer than its 254-byte line area is passed over in pieces of 254 bytes,
// each read as if a new line began there.
//
// The scan only finds lines, one read at a time; what a number found means (the first line of
// its field, or one that comes too late) is the pass's to decide, and reading the line's parts
// is the readers'.
#ifndef ROWSPLIT_DEFINITIONS_NUMBERED_LINE_SCAN_H_
#define ROWSPLIT_DEFINITIONS_NUMBERED_LINE_SCAN_H_

#include <cstdint>

#include "definitions/pass_observer.h"
#include "definitions/text_piece.h"
#include "definitions/token_read.h"

namespace rowsplit {

class NumberedLineScan {
 public:
  // What a read of the scan came to.
  enum class Read {
    waiting,     // the piece ended before the read did
    passedOver,  // the header line or a line's rest (or a 254-byte piece of it) was read
    found,       // a line's first token was read: see number(), numberRead(), numberStart()
    ended,       // the scan has ended
  };

  // A scan at the start of the text, before the header line.
  NumberedLineScan();

  // Feeds the scan's next read from `piece`: after a line's first token, the rest of its line,
  // and after that, the next line's first token. Tells `observer` (when not null) of each cut of
  // a long line.
  Read readOn(TextPiece& piece, PassObserver* observer);

  // The line whose first token readOn() has just found ends at `end`, just past its line feed,
  // as a reader of the line's parts has found. When the scan's read of the rest of the line would
  // stop at that line feed, the scan goes on from `end` without reading the line again.
  void lineEndsAt(uint64_t end);

  // The scan has ended: at a line that met the end of the text.
  bool ended() const { return step_ == Step::ended; }

  // The line's first token as the search takes it: its number, or 0 when it is none.
  int16_t number() const { return read_.stored() ? static_cast<int16_t>(read_.value()) : 0; }
  const TokenRead& numberRead() const { return read_; }
  // Where the number's first byte stood, or where the read stood if it met the end of the text.
  uint64_t numberStart() const {
    return read_.started() ? readStart_ + read_.skipped() : position_;
  }
  // Offset of the next byte the scan reads.
  uint64_t position() const { return position_; }

 private:
  enum class Step : uint8_t {
    headerLine,   // reading past the header line
    number,       // reading a line's first token
    numberFound,  // the first token has been told; the rest of its line comes next
    line,         // reading past the rest of a line
    ended,
  };

  void begin(Step step, ReadKind kind, size_t capacity = 0);

  Step step_;
  TokenRead read_;
  uint64_t position_ = 0;
  uint64_t readStart_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_NUMBERED_LINE_SCAN_H_
