// One token of the definition file as the checker keeps it: the read that took it, where it
// stood, and a few of the bytes that stood there, for quoting a token that failed to read.
#ifndef ROWSPLIT_CHECK_READING_TOKEN_FACTS_H_
#define ROWSPLIT_CHECK_READING_TOKEN_FACTS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "check/reading/line_index.h"
#include "definitions/token_read.h"

namespace rowsplit {

struct TokenFacts {
  // Set once the pass has reported a read in this token's place, even one that read nothing.
  bool seen = false;
  TextPosition at;
  // For a part of the header line or of a field line, the offset of its first byte in the
  // file, carriage returns counted; RawOffsets::npos when it is not known, and for every other
  // token.
  uint64_t rawOffset = ~uint64_t{0};
  TokenRead read;
  // The bytes that stood at `at` up to the next whitespace, at most 49, for a token that failed
  // to read and for a number cut short by a digit; until the line has ended, for such a number,
  // its text and the digit that cut it.
  std::string asWritten;
  // A number that a leading 0 made octal, or 0, and that an 8 or a 9 cut short: the digits from
  // there on are read as the next token ("08" reads as 0 and 8, "018" as 1 and 8).
  bool cutByDigit = false;
};

// True when `token` is read from where it stood: not a read refused because an earlier one
// failed, nor one that met the end of the file first.
inline bool readFromText(const TokenFacts& token) {
  return token.seen && !token.read.refusedToRead() && token.read.started();
}

// Index of the first of `tokens` whose read did not take it as it should (a number not stored,
// another read failed), or npos: the reads after it all fail unread.
inline size_t firstUnread(std::span<const TokenFacts> tokens) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const TokenRead& read = tokens[i].read;
    bool taken = read.kind() == ReadKind::number ? read.stored() : !read.conditions().failed;
    if (!taken) return i;
  }
  return std::string_view::npos;
}

// True when a read that did not take its token met the end of the file, or read nothing after
// an earlier read failed, rather than finding a token it could not read.
inline bool endedUnread(const TokenRead& read) {
  return read.refusedToRead() || read.conditions().endOfFile;
}

// The written form of `number` as a message quotes it: its kept text, and for a number cut
// short by a digit, the digits that follow it too.
std::string writtenNumber(const TokenFacts& number);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_TOKEN_FACTS_H_
