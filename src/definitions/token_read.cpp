#include "definitions/token_read.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

namespace {

// The value of `c` as a digit of `base` (8, 10 or 16), or -1 when it is none.
int digitValue(unsigned char c, uint32_t base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < static_cast<int>(base) ? value : -1;
}

}  // namespace

void TokenRead::restart(ReadKind kind, size_t capacity) {
  kind_ = kind;
  marks_ = 0;
  refused_ = negative_ = sawLineFeed_ = zeroBeforeDecimalDigit_ = keptZeroByte_ = false;
  base_ = 10;
  keptLength_ = 0;
  value_ = 0;
  skipped_ = length_ = limit_ = 0;
  switch (kind) {
    case ReadKind::number:
    case ReadKind::word:
      state_ = State::skipping;
      break;
    case ReadKind::line:
    case ReadKind::rest:
      // An area of n bytes takes n - 1 of them and the zero byte.
      limit_ = capacity > 0 ? capacity - 1 : 0;
      if (kind == ReadKind::rest) limit_ = std::min<uint64_t>(limit_, kKept);
      state_ = limit_ == 0 ? State::complete : (kind == ReadKind::line ? State::line : State::rest);
      break;
  }
}

TokenRead TokenRead::refused(ReadKind kind) {
  TokenRead read(kind);
  read.marks_ = kFailed;
  read.refused_ = true;
  read.state_ = State::complete;
  return read;
}

size_t TokenRead::feed(std::string_view text, size_t run, bool whitespace) {
  size_t taken = 0;
  if (whitespace && state_ == State::skipping) {
    skipped_ += run;
    if (run > 0 && std::memchr(text.data(), '\n', run) != nullptr) marks_ |= kSkippedLineFeedMark;
    taken = run;
  } else if (!whitespace && state_ == State::word) {
    // Only a zero byte among the bytes kept ends what an area stores of the word: past them,
    // the run is passed over unread, however many reads stand in it.
    size_t kept = std::min<size_t>(kKept - keptLength_, run);
    if (kept > 0 && std::memchr(text.data(), '\0', kept) != nullptr) keptZeroByte_ = true;
    keep(text.data(), run);
    taken = run;
  }
  return taken + feed(std::string_view(text.data() + taken, text.size() - taken));
}

size_t TokenRead::feedNumber(std::string_view text) {
  // Most numbers are a lone 0 or a few decimal digits after a blank, whole in the text: they are
  // read here at once. Anything else goes on by the states, from the token's first byte.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = skipWhitespace(begin, end);
  auto taken = [&] { return static_cast<size_t>(at - begin); };
  if (at == end) return taken();
  if (*at == '0' && at + 1 != end && kDefinitionWhitespace[static_cast<unsigned char>(at[1])]) {
    kept_[0] = '0';
    keptLength_ = 1;
    length_ = 1;
    state_ = State::complete;
    return taken() + 1;
  }
  if (static_cast<unsigned char>(*at - '1') < 9) {
    const char* digits = at;
    uint32_t value = 0;
    unsigned digit;
    size_t count = 0;
    while (at != end && count < kKept && (digit = static_cast<unsigned char>(*at) - '0') < 10) {
      value = value * 10 + digit;
      kept_[count++] = *at++;
    }
    if (at != end && count < kKept) {
      keptLength_ = static_cast<uint8_t>(count);
      length_ = count;
      value_ = value;
      state_ = State::complete;
      return taken();
    }
    at = digits;
  }
  if (*at == '+' || *at == '-') {
    negative_ = *at == '-';
    keep(at++, 1);
  }
  state_ = State::first;
  return taken() + feedNumberStates(std::string_view(at, static_cast<size_t>(end - at)));
}

size_t TokenRead::feedNumberStates(std::string_view text) {
  // Each state falls through to the next as soon as its byte is there, and every way into the
  // digits breaks out of the switch to them: a number that stands whole in the text is read
  // straight through.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  auto taken = [&] { return static_cast<size_t>(at - begin); };
  switch (state_) {
    case State::first:
      if (at == end) return taken();
      if (*at >= '1' && *at <= '9') {
        base_ = 10;
        state_ = State::digits;
        break;
      }
      if (*at != '0') {
        // Nothing but the sign has been taken.
        marks_ |= kFailed;
        completeNumber();
        return taken();
      }
      keep(at++, 1);
      state_ = State::zero;
      [[fallthrough]];
    case State::zero:
      if (at == end) return taken();
      if (*at >= '0' && *at <= '7') {
        base_ = 8;
        state_ = State::digits;
        break;
      }
      if (*at != 'x' && *at != 'X') {
        // The number is 0, and this byte, an 8 or a 9 among others, is the next read's.
        zeroBeforeDecimalDigit_ = *at == '8' || *at == '9';
        completeNumber();
        return taken();
      }
      keep(at++, 1);
      state_ = State::hexPrefix;
      [[fallthrough]];
    case State::hexPrefix:
      if (at == end) return taken();
      if (digitValue(static_cast<unsigned char>(*at), 16) < 0) {
        marks_ |= kFailed;
        completeNumber();
        return taken();
      }
      base_ = 16;
      state_ = State::digits;
      break;
    case State::digits:
      break;
    default:
      return 0;
  }
  // The digits of base_. Values wrap modulo 2^32, as the format has them. Decimal digits, by far
  // the most common, without the general test, and kept as they are read.
  if (base_ == 10) {
    const char* digits = at;
    uint32_t value = value_;
    unsigned digit;
    size_t kept = keptLength_;
    while (at != end && (digit = static_cast<unsigned char>(*at) - '0') < 10) {
      value = value * 10 + digit;
      if (kept < kKept) kept_[kept++] = *at;
      ++at;
    }
    keptLength_ = static_cast<uint8_t>(kept);
    length_ += static_cast<uint64_t>(at - digits);
    value_ = value;
  } else {
    at = feedOctalOrHexDigits(at, end);
  }
  if (at != end) completeNumber();
  return taken();
}

const char* TokenRead::feedOctalOrHexDigits(const char* at, const char* end) {
  const char* digits = at;
  int digit;
  while (at != end && (digit = digitValue(static_cast<unsigned char>(*at), base_)) >= 0) {
    value_ = value_ * base_ + static_cast<uint32_t>(digit);
    ++at;
  }
  keep(digits, static_cast<size_t>(at - digits));
  return at;
}

size_t TokenRead::feedWord(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  if (state_ == State::skipping) {
    at = skipWhitespace(at, end);
    if (at == end) return text.size();
    state_ = State::word;
  }
  // The word's bytes, kept as they are looked at.
  const char* wordEnd = at;
  size_t kept = keptLength_;
  for (;;) {
    const char* keepEnd =
        wordEnd + std::min<size_t>(static_cast<size_t>(end - wordEnd), kKept - kept);
    while (wordEnd != keepEnd && !kWordStop[static_cast<unsigned char>(*wordEnd)]) {
      kept_[kept++] = *wordEnd++;
    }
    if (wordEnd == keepEnd || *wordEnd != '\0') break;
    keptZeroByte_ = true;
    kept_[kept++] = *wordEnd++;
  }
  // Past the room, the rest of the word is passed over.
  wordEnd = findWhitespaceClass(wordEnd, end, true);
  keptLength_ = static_cast<uint8_t>(kept);
  length_ += static_cast<uint64_t>(wordEnd - at);
  if (wordEnd != end) state_ = State::complete;  // the whitespace is the next read's
  return static_cast<size_t>(wordEnd - begin);
}

size_t TokenRead::feedLine(std::string_view text) {
  size_t size = std::min<size_t>(text.size(), static_cast<size_t>(limit_ - length_));
  const void* lineFeed = size > 0 ? std::memchr(text.data(), '\n', size) : nullptr;
  size_t taken = lineFeed == nullptr
                     ? size
                     : static_cast<size_t>(static_cast<const char*>(lineFeed) - text.data()) + 1;
  length_ += taken;
  if (lineFeed != nullptr) {
    sawLineFeed_ = true;
    state_ = State::complete;
  } else if (length_ == limit_) {
    // The rest of a longer line stays unread, and no condition is set.
    state_ = State::complete;
  }
  return taken;
}

size_t TokenRead::feedRest(std::string_view text) {
  // At most kKept bytes, each kept as the line feed is looked for. A rest read keeps every byte
  // it takes (its limit is at most kKept), so the bytes kept so far are its length.
  size_t size = std::min<size_t>(text.size(), static_cast<size_t>(limit_ - length_));
  size_t kept = keptLength_;
  size_t taken = 0;
  while (taken < size && text[taken] != '\n') kept_[kept++] = text[taken++];
  keptLength_ = static_cast<uint8_t>(kept);
  length_ += taken;
  // The line feed stays unread.
  if (taken < size) sawLineFeed_ = true;
  if (taken < size || length_ == limit_) state_ = State::complete;
  return taken;
}

void TokenRead::finish() {
  switch (state_) {
    case State::complete:
      return;
    case State::skipping:
    case State::first:
      marks_ |= kEndOfFile | kFailed;
      break;
    case State::hexPrefix:
      // "0x" cut off by the end of the file.
      marks_ |= kEndOfFile | kBroken;
      break;
    case State::zero:
    case State::digits:
      // The end of the file ends the digits and sets nothing.
      break;
    case State::word:
      marks_ |= kEndOfFile;
      break;
    case State::line:
    case State::rest:
      marks_ |= kEndOfFile;
      if (length_ == 0) marks_ |= kFailed;
      break;
  }
  if (kind_ == ReadKind::number) {
    completeNumber();
  } else {
    state_ = State::complete;
  }
}

void TokenRead::keep(const char* bytes, size_t size) {
  length_ += size;
  size_t kept = std::min<size_t>(kKept - keptLength_, size);
  // Tokens are short: a loop costs less than a call of memcpy.
  char* out = kept_.data() + keptLength_;
  for (size_t i = 0; i < kept; ++i) out[i] = bytes[i];
  keptLength_ = static_cast<uint8_t>(keptLength_ + kept);
}

void TokenRead::completeNumber() {
  if (negative_) value_ = 0u - value_;
  state_ = State::complete;
}

}  // namespace rowsplit
