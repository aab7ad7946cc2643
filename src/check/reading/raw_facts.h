// What the definition file's bytes tell before they are read as text: a UTF-8 byte-order mark,
// UTF-8 text where Shift-JIS is expected, carriage returns that end no line, zero bytes, and a
// Ctrl-Z with text after it. Places are given as the readers see the text: lines ended by line
// feeds, columns in bytes without the carriage returns.
#ifndef ROWSPLIT_CHECK_READING_RAW_FACTS_H_
#define ROWSPLIT_CHECK_READING_RAW_FACTS_H_

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "definitions/text_mode_file.h"

namespace rowsplit {

class RawFacts final : public RawBytesObserver {
 public:
  struct Place {
    uint64_t line = 1;
    uint64_t column = 1;
  };
  // How many of a kind of byte or sequence were met, and where the first of them stood.
  struct Count {
    uint64_t count = 0;
    Place first;
    void add(Place at) {
      if (count++ == 0) first = at;
    }
  };

  void textBytes(std::string_view raw) override;
  void bytesAfterEnd(std::string_view raw) override;

  // Every byte has been passed in. The counts below are whole only after this.
  void finish();

  // True when the bytes hold zero bytes that are not those of UTF-16 text, or text after a
  // Ctrl-Z: a binary file, such as a data file given in the definition's place.
  bool holdsBinaryBytes() const;

  // UTF-16 by its byte-order mark, or by text whose every other byte is 0, as ASCII is in it;
  // `bigEndian` tells which.
  bool isUtf16(bool& bigEndian) const;
  // A UTF-8 byte-order mark begins the file.
  bool byteOrderMark() const { return byteOrderMark_; }
  // The UTF-8 sequences, when every byte from 0x80 up is part of one; else none.
  Count utf8Text() const { return utf8Valid_ ? utf8Sequences_ : Count{}; }
  // Runs of carriage returns that no line feed follows.
  Count carriageReturnsAlone() const { return carriageReturnsAlone_; }
  // The file offset just after each of those runs, while there are at most kMostRunEnds of
  // them (the offsets a fix puts a line feed at); empty when there are more.
  static constexpr size_t kMostRunEnds = 4096;
  std::span<const uint64_t> carriageReturnsAloneEnds() const {
    if (carriageReturnsAlone_.count > carriageReturnsAloneEnds_.size()) return {};
    return carriageReturnsAloneEnds_;
  }
  uint64_t lineFeeds() const { return lineFeeds_; }
  // Every carriage return of the text so far.
  uint64_t carriageReturns() const { return carriageReturns_; }
  Count zeroBytes() const { return zeroBytes_; }
  // The Ctrl-Z that ends the text, if any, where it stands, the bytes after it, and of those
  // the ones that are not blanks, line ends or further Ctrl-Z bytes.
  bool ctrlZ() const { return ctrlZ_; }
  Place ctrlZAt() const { return ctrlZAt_; }
  // The file offset of that Ctrl-Z.
  uint64_t ctrlZOffset() const { return ctrlZOffset_; }
  uint64_t bytesAfterCtrlZ() const { return afterCtrlZ_; }
  uint64_t textAfterCtrlZ() const { return textAfterCtrlZ_; }
  // Zero bytes after that Ctrl-Z.
  uint64_t zeroBytesAfterCtrlZ() const { return zerosAfterCtrlZ_; }

 private:
  // The byte at `offset` in the file.
  void takeTextByte(unsigned char byte, uint64_t offset);
  // A run of `length` zero bytes, or of bytes that only move the column on.
  void takeRun(bool zeros, size_t length);
  void takeUtf8(unsigned char byte);
  // The run of carriage returns just taken ends no line.
  void endCarriageReturnsAlone();

  Place at_;  // of the next byte of text
  // The file offset of the bytes passed in so far.
  uint64_t rawBytes_ = 0;
  // Bytes of the file matched against a byte-order mark, up to its 3.
  uint64_t rawOffset_ = 0;
  uint64_t lineFeeds_ = 0;
  // Carriage returns since the last other byte, and where the first of them stood.
  bool inCarriageReturns_ = false;
  Place carriageReturnsAt_;
  Count carriageReturnsAlone_;
  uint64_t carriageReturns_ = 0;
  uint64_t carriageReturnsEnd_ = 0;
  std::vector<uint64_t> carriageReturnsAloneEnds_;
  Count zeroBytes_;
  bool byteOrderMark_ = false;
  // UTF-16: its byte-order marks (FF FE, FE FF), and the zero bytes at even and at odd offsets
  // among the first kUtf16Sampled bytes of the file.
  static constexpr uint64_t kUtf16Sampled = 512;
  uint64_t rawSeen_ = 0;
  uint16_t firstTwo_ = 0;
  std::array<uint64_t, 2> zerosAt_{};
  // UTF-8: bytes still expected of the current sequence, where it began, whether every byte
  // from 0x80 up has been part of a whole sequence, and the sequences met.
  unsigned utf8Pending_ = 0;
  Place utf8StartedAt_;
  bool utf8Valid_ = true;
  Count utf8Sequences_;
  // The Ctrl-Z that ended the text, and the bytes after it other than blanks, line ends and
  // further Ctrl-Z bytes.
  bool ctrlZ_ = false;
  Place ctrlZAt_;
  uint64_t ctrlZOffset_ = 0;
  uint64_t afterCtrlZ_ = 0;
  uint64_t textAfterCtrlZ_ = 0;
  uint64_t zerosAfterCtrlZ_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_RAW_FACTS_H_
