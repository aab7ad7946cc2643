// What a pass over a definition file can tell besides its results: where each token it read
// stood and how its read went. Places are offsets in the text as the readers see it; the pieces
// of that text are told too, for a listener that wants lines and columns. The definition checker
// listens; rowsplit passes no observer.
#ifndef ROWSPLIT_DEFINITIONS_PASS_OBSERVER_H_
#define ROWSPLIT_DEFINITIONS_PASS_OBSERVER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/token_read.h"

namespace rowsplit {

class RecordDefinition;

class PassObserver {
 public:
  virtual ~PassObserver() = default;

  // The header line's token `index` (see kHeaderTokens), read at `at` (where its token began,
  // or where the read stood when it read nothing).
  virtual void headerToken(size_t index, const TokenRead& read, uint64_t at) = 0;

  // The header line has been read whole into `definition`.
  virtual void headerRead(const RecordDefinition& definition) = 0;

  // The scan for field lines read the first token of a line at `at` as `number` (the read says
  // whether it was a number at all). `firstOfNumber` is true when it is the first line that
  // carries that number among the numbers 1 to 2620, and so the line that defines the field if
  // the number is in the field count's range.
  virtual void candidateLine(uint64_t at, const TokenRead& number, bool firstOfNumber) = 0;

  // Token `index` (see kFieldTokens) of the line that defines field `number`, read at `at`.
  virtual void fieldToken(int16_t number, size_t index, const TokenRead& read, uint64_t at) = 0;

  // The scan passed over a piece of a line at `at` that filled its line area without reaching a
  // line feed: the rest of that line is scanned as if a new line began there.
  virtual void longLine(uint64_t at) = 0;

  // The next piece of the text as the readers see it, starting at `offset`, before the pass
  // reads it and before any place in it is told. A place told later is in this piece, at its
  // end, or in a token that began in an earlier piece. The view lives until the pass takes the
  // piece after it from the file.
  virtual void textPiece(uint64_t offset, std::string_view piece) = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_PASS_OBSERVER_H_
