// The lexical reader of a definition text held in memory: whitespace, integer literals, words and
// line reads one after another, with the three conditions that make every later read fail until
// they are cleared. It runs the same reads (definitions/token_read.h) that the streaming
// pass over a definition file runs.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/token_read.h"

namespace rowsplit {

class DefinitionReader {
 public:
  // Reads `text` (the definition file as its readers see it) from `position` on, every condition
  // clear. A reader of a file that could not be opened starts broken, so that every read fails.
  explicit DefinitionReader(std::string_view text, size_t position = 0)
      : text_(text), position_(position) {}
  static DefinitionReader unopened();

  // Every read below starts alike: while a condition is set it sets `failed` and reads nothing.

  // Runs one read of `kind` to its end and takes over the conditions it sets.
  TokenRead read(ReadKind kind, size_t capacity = 0);

  // Skips whitespace and reads an integer literal: an optional sign, then decimal digits, "0x"
  // and hexadecimal digits, or "0" and octal digits, built modulo 2^32. Stores its low 16 bits
  // and returns true; on failure leaves `destination` as it was and returns false.
  bool readNumber(uint16_t& destination);
  bool readNumber(int16_t& destination);

  // Skips whitespace and reads the bytes up to the next whitespace, however many; empty when
  // the read fails. The view refers to the text.
  std::string_view readWord();

  // Consumes at most capacity - 1 bytes, up to and including the next line feed, and returns
  // them without the line feed.
  std::string_view readLine(size_t capacity);

  // Returns at most capacity - 1 bytes up to, not including, the next line feed, which stays
  // unread.
  std::string_view readRest(size_t capacity);

  void clearState() { conditions_ = {}; }

  bool endOfFile() const { return conditions_.endOfFile; }
  bool failed() const { return conditions_.failed; }
  bool broken() const { return conditions_.broken; }
  bool anyCondition() const { return conditions_.any(); }
  ReadConditions conditions() const { return conditions_; }

  // Offset of the next byte to be read.
  size_t position() const { return position_; }

 private:
  // The bytes the last read took as its token (for a line or rest read, all it took).
  std::string_view token(const TokenRead& read, size_t start) const;

  std::string_view text_;
  size_t position_ = 0;
  ReadConditions conditions_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_
