// The lexical reader of the definition file: whitespace, integer literals, words and line reads,
// with the three conditions that make every later read fail until they are cleared.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/definition_file.h"

namespace rowsplit {

// Whitespace of the definition file: 0x09 to 0x0D and the blank. Bytes from 0x80 up never are,
// so Shift-JIS text, its double-byte blank included, stays inside words.
constexpr bool isDefinitionWhitespace(unsigned char c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

class DefinitionReader {
 public:
  // Reads `file` from its start. A file that is not open starts the reader broken, so that
  // every read fails.
  explicit DefinitionReader(const DefinitionFile& file);

  // Reads `text` from `position` on, every condition clear.
  DefinitionReader(std::string_view text, size_t position) : text_(text), position_(position) {}

  // Every read below starts alike: while a condition is set it sets `failed` and reads nothing.

  // Skips whitespace and reads an integer literal: an optional sign, then decimal digits, "0x"
  // and hexadecimal digits, or "0" and octal digits, built modulo 2^32. Stores its low 16 bits
  // and returns true; on failure leaves `destination` as it was and returns false.
  bool readNumber(uint16_t& destination);
  bool readNumber(int16_t& destination);

  // Skips whitespace and reads the bytes up to the next whitespace, however many; empty when
  // the read fails. The view refers to the file's text.
  std::string_view readWord();

  // Consumes at most capacity - 1 bytes, up to and including the next line feed, and returns
  // them without the line feed.
  std::string_view readLine(size_t capacity);

  // Returns at most capacity - 1 bytes up to, not including, the next line feed, which stays
  // unread.
  std::string_view readRest(size_t capacity);

  void clearState() { endOfFile_ = failed_ = broken_ = false; }

  bool endOfFile() const { return endOfFile_; }
  bool failed() const { return failed_; }
  bool broken() const { return broken_; }
  bool anyCondition() const { return endOfFile_ || failed_ || broken_; }

  // Offset of the next byte to be read.
  size_t position() const { return position_; }

 private:
  bool atEnd() const { return position_ >= text_.size(); }
  unsigned char peek() const { return static_cast<unsigned char>(text_[position_]); }
  // The common start of a read: false, with `failed` set, while a condition holds.
  bool mayRead();
  void skipWhitespace();
  uint32_t readDigits(uint32_t base);

  std::string_view text_;
  size_t position_ = 0;
  bool endOfFile_ = false;
  bool failed_ = false;
  bool broken_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_READER_H_
