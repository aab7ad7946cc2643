#include "check/reading/raw_facts.h"

#include <array>

#include "definitions/token_read.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

constexpr unsigned char kCarriageReturn = 0x0D;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kCtrlZ = 0x1A;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes that only move the column on: text that ends no line, and is no zero byte. Once the
// text is known not to be UTF-8, a byte from 0x80 up is one of them too.
constexpr std::array<bool, 256> plainBytes(bool pastAscii) {
  std::array<bool, 256> table{};
  for (unsigned c = 1; c < 256; ++c) {
    table[c] = (c < 0x80 || pastAscii) && c != kCarriageReturn && c != kLineFeed;
  }
  return table;
}
constexpr std::array<bool, 256> kPlainAscii = plainBytes(false);
constexpr std::array<bool, 256> kPlainAny = plainBytes(true);

}  // namespace

void RawFacts::textBytes(std::string_view raw) {
  for (size_t j = 0; j < raw.size() && rawSeen_ < kUtf16Sampled; ++j, ++rawSeen_) {
    auto byte = static_cast<unsigned char>(raw[j]);
    if (rawSeen_ < 2) firstTwo_ = static_cast<uint16_t>(firstTwo_ << 8 | byte);
    if (byte == 0) ++zerosAt_[rawSeen_ % 2];
  }
  size_t i = 0;
  for (; i < raw.size() && rawOffset_ < kByteOrderMark.size(); ++i) {
    auto byte = static_cast<unsigned char>(raw[i]);
    if (byte == static_cast<unsigned char>(kByteOrderMark[rawOffset_])) {
      byteOrderMark_ = ++rawOffset_ == kByteOrderMark.size();
    } else {
      rawOffset_ = kByteOrderMark.size();  // no mark: stop looking
    }
    takeTextByte(byte, rawBytes_ + i);
  }
  // Runs of bytes that tell nothing but their count (plain text, zero bytes) are taken whole.
  auto at = [&](size_t index) { return static_cast<unsigned char>(raw[index]); };
  while (i < raw.size()) {
    unsigned char byte = at(i);
    size_t end = i + 1;
    if (byte == 0) {
      while (end < raw.size() && at(end) == 0) ++end;
      takeRun(true, end - i);
    } else if (const std::array<bool, 256>& plain = utf8Valid_ ? kPlainAscii : kPlainAny;
               plain[byte]) {
      while (end < raw.size() && plain[at(end)]) ++end;
      takeRun(false, end - i);
    } else {
      takeTextByte(byte, rawBytes_ + i);
    }
    i = end;
  }
  rawBytes_ += raw.size();
}

void RawFacts::endCarriageReturnsAlone() {
  carriageReturnsAlone_.add(carriageReturnsAt_);
  if (carriageReturnsAloneEnds_.size() < kMostRunEnds) {
    carriageReturnsAloneEnds_.push_back(carriageReturnsEnd_);
  }
}

void RawFacts::takeRun(bool zeros, size_t length) {
  // As takeTextByte for each byte of the run: no carriage return, no line feed, and no byte that
  // goes on a UTF-8 sequence, or text that is no UTF-8 already.
  if (inCarriageReturns_) endCarriageReturnsAlone();
  inCarriageReturns_ = false;
  if (utf8Pending_ > 0) {
    utf8Valid_ = false;
    utf8Pending_ = 0;
  }
  if (zeros) {
    zeroBytes_.add(at_);
    zeroBytes_.count += length - 1;
  }
  at_.column += length;
}

void RawFacts::takeTextByte(unsigned char byte, uint64_t offset) {
  if (byte == kCarriageReturn) {
    if (!inCarriageReturns_) carriageReturnsAt_ = at_;
    inCarriageReturns_ = true;
    ++carriageReturns_;
    carriageReturnsEnd_ = offset + 1;
    return;
  }
  if (inCarriageReturns_ && byte != kLineFeed) endCarriageReturnsAlone();
  inCarriageReturns_ = false;
  if (byte == 0) zeroBytes_.add(at_);
  takeUtf8(byte);
  if (byte == kLineFeed) {
    ++lineFeeds_;
    ++at_.line;
    at_.column = 1;
  } else {
    ++at_.column;
  }
}

void RawFacts::takeUtf8(unsigned char byte) {
  if (utf8Pending_ > 0) {
    if (isUtf8ContinuationByte(byte)) {
      // The byte-order mark is a sequence of its own, told apart.
      bool mark = byteOrderMark_ && utf8StartedAt_.line == 1 && utf8StartedAt_.column == 1;
      if (--utf8Pending_ == 0 && !mark) utf8Sequences_.add(utf8StartedAt_);
      return;
    }
    utf8Valid_ = false;
    utf8Pending_ = 0;
  }
  if (byte < 0x80) return;
  // Lead bytes of two to four bytes; overlong and surrogate forms are not told apart, which a
  // Shift-JIS text would meet long before.
  size_t length = utf8SequenceLength(byte);
  if (length == 1) {
    utf8Valid_ = false;
    return;
  }
  utf8Pending_ = static_cast<unsigned>(length - 1);
  utf8StartedAt_ = at_;
}

void RawFacts::bytesAfterEnd(std::string_view raw) {
  for (char c : raw) {
    auto byte = static_cast<unsigned char>(c);
    if (!ctrlZ_) {
      ctrlZ_ = true;
      ctrlZAt_ = at_;
      ctrlZOffset_ = rawBytes_;
      continue;
    }
    ++afterCtrlZ_;
    if (byte == 0) ++zerosAfterCtrlZ_;
    if (byte != kCtrlZ && !isDefinitionWhitespace(byte)) ++textAfterCtrlZ_;
  }
}

bool RawFacts::isUtf16(bool& bigEndian) const {
  uint64_t pairs = rawSeen_ / 2;
  bool littleEndian = firstTwo_ == 0xFFFE && rawSeen_ >= 2;
  bigEndian = firstTwo_ == 0xFEFF && rawSeen_ >= 2;
  if (!littleEndian && !bigEndian && pairs >= 2) {
    littleEndian = zerosAt_[1] * 10 >= pairs * 9 && zerosAt_[0] * 10 <= pairs;
    bigEndian = zerosAt_[0] * 10 >= pairs * 9 && zerosAt_[1] * 10 <= pairs;
  }
  return littleEndian || bigEndian;
}

bool RawFacts::holdsBinaryBytes() const {
  bool bigEndian = false;
  // A Ctrl-Z with more than blanks after it ends the text of a binary file as often as not.
  return (zeroBytes_.count > 0 && !isUtf16(bigEndian)) || textAfterCtrlZ_ > 0;
}

void RawFacts::finish() {
  if (inCarriageReturns_) endCarriageReturnsAlone();
  inCarriageReturns_ = false;
  if (utf8Pending_ > 0) utf8Valid_ = false;
  utf8Pending_ = 0;
}

}  // namespace rowsplit
