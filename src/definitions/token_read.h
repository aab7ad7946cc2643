// One read of the definition file's lexical reader (an integer literal, a word, a line or the
// rest of a line), fed the file's text piece by piece as it arrives, so that any number of reads
// can go on at once over one pass of the file. Every reader of the definition format is built
// from these reads.
#ifndef ROWSPLIT_DEFINITIONS_TOKEN_READ_H_
#define ROWSPLIT_DEFINITIONS_TOKEN_READ_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/shift_jis.h"

namespace rowsplit {

// Whitespace of the definition file: 0x09 to 0x0D and the blank. Bytes from 0x80 up never are,
// so Shift-JIS text, its double-byte blank included, stays inside words.
constexpr bool isDefinitionWhitespace(unsigned char c) {
  return c == ' ' || static_cast<unsigned char>(c - 0x09) <= 0x0D - 0x09;
}

// The whitespace bytes as a table, so that a loop over bytes costs one load per byte.
inline constexpr auto kDefinitionWhitespace = [] {
  std::array<bool, 256> table{};
  for (unsigned c = 0; c < 256; ++c)
    table[c] = isDefinitionWhitespace(static_cast<unsigned char>(c));
  return table;
}();

// The whitespace bytes by class, for loops that skip whitespace and must know whether a line
// feed was among it: 0 for other bytes, kWhitespaceByte for whitespace, kWhitespaceByte |
// kLineFeedByte for 0x0A.
inline constexpr uint8_t kWhitespaceByte = 1;
inline constexpr uint8_t kLineFeedByte = 2;
inline constexpr auto kWhitespaceClass = [] {
  std::array<uint8_t, 256> table{};
  for (unsigned c = 0; c < 256; ++c)
    table[c] = isDefinitionWhitespace(static_cast<unsigned char>(c)) ? kWhitespaceByte : 0;
  table['\n'] |= kLineFeedByte;
  return table;
}();

// The bytes that stop the loop over a word's kept bytes: whitespace, which ends the word, and
// the zero byte, which the areas that store a word stop at.
inline constexpr auto kWordStop = [] {
  std::array<bool, 256> table = kDefinitionWhitespace;
  table[0] = true;
  return table;
}();

// The first byte in [at, end) that is whitespace (or, with `whitespace` false, that is not), or
// end.
inline const char* findWhitespaceClass(const char* at, const char* end, bool whitespace) {
  // One loop for each class, so that each byte costs one test.
  if (whitespace) {
    while (at != end && !kDefinitionWhitespace[static_cast<unsigned char>(*at)]) ++at;
  } else {
    while (at != end && kDefinitionWhitespace[static_cast<unsigned char>(*at)]) ++at;
  }
  return at;
}

// Offset of the first byte of `text` at or after `from` that is whitespace (or, with
// `whitespace` false, that is not), or text.size().
inline size_t findWhitespaceClass(std::string_view text, size_t from, bool whitespace) {
  const char* begin = text.data();
  return static_cast<size_t>(findWhitespaceClass(begin + from, begin + text.size(), whitespace) -
                             begin);
}

// The reader's three conditions. Once one is set, every later read fails without reading.
struct ReadConditions {
  bool endOfFile = false;
  bool failed = false;
  bool broken = false;

  bool any() const { return endOfFile || failed || broken; }
  // Sets every condition that `other` has set.
  void add(const ReadConditions& other) {
    endOfFile |= other.endOfFile;
    failed |= other.failed;
    broken |= other.broken;
  }
  bool operator==(const ReadConditions&) const = default;
};

enum class ReadKind : uint8_t {
  number,  // whitespace, then an integer literal
  word,    // whitespace, then the bytes up to the next whitespace
  line,    // the bytes up to and including the next line feed, at most capacity - 1
  rest,    // the bytes up to, not including, the next line feed, at most capacity - 1
};

class TokenRead {
 public:
  // Bytes of a token that a read keeps: a word area holds 49 of them and a zero byte, and no
  // reader of the format looks further into a word.
  static constexpr size_t kKept = 49;

  // A read of `kind`; `capacity` bounds line and rest reads as their area does (the rest read
  // keeps its bytes, so its capacity is at most kKept + 1).
  explicit TokenRead(ReadKind kind = ReadKind::number, size_t capacity = 0) {
    restart(kind, capacity);
  }

  // Begins a new read in place, as TokenRead(kind, capacity) would: what the read before
  // took is forgotten. (The bytes kept of a token are not cleared, only no longer counted.)
  void restart(ReadKind kind, size_t capacity = 0);

  // A read that fails without reading, as every read does while a condition is set.
  static TokenRead refused(ReadKind kind);

  // Takes bytes from the front of `text`, as far as the read goes, and returns how many it took.
  // The read is complete when it has seen the byte that ends it (left for the next read where the
  // format says so) or reached its capacity; until then it takes the whole of `text` and waits
  // for more.
  size_t feed(std::string_view text) {
    // A read fed for the first time, the most common case, skips whitespace before its token.
    if (state_ == State::skipping)
      return kind_ == ReadKind::word ? feedWord(text) : feedNumber(text);
    switch (state_) {
      case State::complete:
        return 0;
      case State::line:
        return feedLine(text);
      case State::rest:
        return feedRest(text);
      case State::word:
        return feedWord(text);
      case State::skipping:  // taken above
      case State::first:
      case State::zero:
      case State::hexPrefix:
      case State::digits:
        break;
    }
    return feedNumberStates(text);
  }

  // The same, when the caller knows that the first `run` bytes of `text` are all whitespace, or
  // all not (`whitespace` false): a word or the whitespace before a token then takes them
  // without looking at each. Many reads that stand in one long token or one long stretch of
  // whitespace go over it once, not once each.
  size_t feed(std::string_view text, size_t run, bool whitespace);

  // The end of the file: completes the read as the end of the file completes it.
  void finish();

  bool complete() const { return state_ == State::complete; }
  ReadKind kind() const { return kind_; }
  // True once the read has found its token's first byte (at once for line and rest reads).
  bool started() const { return state_ != State::skipping; }
  // True while the read has taken no byte: it is as it was begun.
  bool untouched() const {
    return state_ == State::skipping
               ? skipped_ == 0
               : (state_ == State::line || state_ == State::rest) && length_ == 0;
  }
  // True for a read that failed without reading, because a condition was set before it.
  bool refusedToRead() const { return refused_; }

  // What the complete read did.
  ReadConditions conditions() const {
    return {.endOfFile = (marks_ & kEndOfFile) != 0,
            .failed = (marks_ & kFailed) != 0,
            .broken = (marks_ & kBroken) != 0};
  }
  // The complete read set a condition: every later read of its line fails without reading.
  bool anyCondition() const { return (marks_ & kConditionMarks) != 0; }
  // What a line's reader keeps of each complete read, as bits that combine with |: whether it
  // set a condition (kConditionMarks), and whether it skipped a line feed before its token
  // (kSkippedLineFeedMark).
  using Marks = uint8_t;
  static constexpr Marks kConditionMarks = 7;
  static constexpr Marks kSkippedLineFeedMark = 8;
  Marks marks() const { return marks_; }
  // A number read: whether its low 16 bits are to be stored, and those bits.
  bool stored() const { return kind_ == ReadKind::number && (marks_ & (kFailed | kBroken)) == 0; }
  uint16_t value() const { return static_cast<uint16_t>(value_); }
  // A number read: the whole value it built, modulo 2^32, before its low 16 bits are taken; the
  // base of its digits (8 after a leading 0, 16 after 0x, otherwise 10); and whether it is a 0
  // that stopped at an 8 or a 9, which the next read takes ("08" reads as 0, then 8).
  uint32_t wholeValue() const { return value_; }
  uint8_t base() const { return base_; }
  bool zeroBeforeDecimalDigit() const { return zeroBeforeDecimalDigit_; }
  // The first kKept bytes of the token (of the digits and sign of a number; of the stored bytes
  // of a rest read; nothing of a line read).
  std::string_view text() const { return std::string_view(kept_.data(), keptLength_); }
  // A word read: text() up to its first zero byte, what a zero-terminated area stores of it.
  std::string_view textBeforeZeroByte() const {
    return keptZeroByte_ ? untilZeroByte(text()) : text();
  }
  // Whitespace bytes skipped before the token, and bytes of the token itself (of a line read,
  // every byte it consumed, its line feed included).
  uint64_t skipped() const { return skipped_; }
  uint64_t length() const { return length_; }
  // A line read that stopped at its capacity, with no line feed among the bytes it took.
  bool cutShort() const { return kind_ == ReadKind::line && !sawLineFeed_ && !anyCondition(); }
  // A rest read that stopped at its line's line feed, which is the next byte.
  bool stoppedAtLineFeed() const { return kind_ == ReadKind::rest && sawLineFeed_; }
  // The whitespace skipped before a word or a number held a line feed: the token stands on a
  // later line than the read began on.
  bool skippedLineFeed() const { return (marks_ & kSkippedLineFeedMark) != 0; }

 private:
  enum class State : uint8_t {
    skipping,   // whitespace before a word or a number
    first,      // a number's first digit comes next, or the read fails
    zero,       // a number's leading 0 taken: x, an octal digit, or the end of it
    hexPrefix,  // "0x" taken: a hexadecimal digit must follow
    digits,     // a number's digits of `base_`
    word,       // a word's bytes
    line,
    rest,
    complete,
  };

  // Skips the whitespace in [at, end) before a token, counting it and noting a line feed among
  // it; returns where it ends.
  const char* skipWhitespace(const char* at, const char* end) {
    const char* from = at;
    uint8_t seen = 0;
    uint8_t kind;
    while (at != end && (kind = kWhitespaceClass[static_cast<unsigned char>(*at)]) != 0) {
      seen |= kind;
      ++at;
    }
    skipped_ += static_cast<uint64_t>(at - from);
    if ((seen & kLineFeedByte) != 0) marks_ |= kSkippedLineFeedMark;
    return at;
  }
  // A number's read from its start (state skipping).
  size_t feedNumber(std::string_view text);
  // A number's read from its first digit on (state first and after), by its states.
  size_t feedNumberStates(std::string_view text);
  size_t feedWord(std::string_view text);
  size_t feedLine(std::string_view text);
  size_t feedRest(std::string_view text);
  // Takes the digits of base_ (8 or 16) from `at` on, up to `end`; returns where they end.
  const char* feedOctalOrHexDigits(const char* at, const char* end);
  // Takes `size` bytes from `bytes` as bytes of the token, keeping what fits.
  void keep(const char* bytes, size_t size);
  void completeNumber();

  // The conditions as bits of marks_, so that they are set and gathered in one step.
  static constexpr uint8_t kEndOfFile = 1;
  static constexpr uint8_t kFailed = 2;
  static constexpr uint8_t kBroken = 4;
  static_assert(kConditionMarks == (kEndOfFile | kFailed | kBroken));
  static_assert((kSkippedLineFeedMark & kConditionMarks) == 0);

  // Every member but kept_ is set by restart(). The small ones come first, together, so that
  // a restart clears them in few stores.
  ReadKind kind_;
  State state_;
  Marks marks_;  // the conditions and kSkippedLineFeedMark
  bool refused_;
  bool negative_;
  bool sawLineFeed_;  // a line read took its line feed; a rest read stopped at one
  bool zeroBeforeDecimalDigit_;
  bool keptZeroByte_;  // a word read kept a zero byte
  uint8_t base_;
  uint8_t keptLength_;
  uint32_t value_;
  uint64_t limit_;  // of a line or rest read
  uint64_t skipped_;
  uint64_t length_;
  std::array<char, kKept> kept_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_TOKEN_READ_H_
