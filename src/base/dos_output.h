// Standard output as DOS text mode shapes it: every line feed byte (0x0A) the program writes
// reaches the sink as CR LF (0x0D 0x0A); no other byte is translated. Bytes are collected in one
// buffer and every line is handed to the sink with a write of its own, at its line end or, for
// the record loop, once a run of lines is composed.
#ifndef ROWSPLIT_BASE_DOS_OUTPUT_H_
#define ROWSPLIT_BASE_DOS_OUTPUT_H_

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "base/allocation.h"
#include "base/byte_sink.h"
#include "base/contract.h"

namespace rowsplit {

class DosOutput {
 public:
  static constexpr size_t kDefaultCapacity = 64 * 1024;
  // The buffer inside the object, used when memory for a larger one cannot be had: room enough
  // for every message line, so that a run that runs out of memory can still say so.
  static constexpr size_t kFallbackCapacity = 256;

  // The buffer holds `capacity` bytes (at least 2), or kFallbackCapacity when that memory cannot
  // be had; a line longer than the buffer reaches the sink in several writes.
  explicit DosOutput(ByteSink& sink, size_t capacity = kDefaultCapacity);

  DosOutput(const DosOutput&) = delete;
  DosOutput& operator=(const DosOutput&) = delete;

  // Appends `bytes` to the current line, each line feed among them as CR LF.
  void write(std::string_view bytes);

  // Appends one byte, as write() would: for the separators between short texts.
  // REQUIRES: `c` is no line feed.
  void put(char c) {
    ROWSPLIT_ASSERT(c != '\n');
    char* out = reserve(1);
    *out = c;
    take(out + 1);
  }

  // Ends the current line with CR LF and hands it, after any lines kept before it, to the sink.
  // Returns false once the sink has refused a write, and from then on drops all output.
  bool endLine();

  // Ends the current line with CR LF and keeps it, to be handed over by handOverLines(). The
  // record loop composes the lines of the records at hand one after another, while the code and
  // data they need are fresh in the processor's caches, and only then makes the writes.
  void keepLine();

  // Hands every kept line to the sink, each with a write of its own, in order. Returns false
  // once the sink has refused a write.
  bool handOverLines();

  // True once the sink has refused a write.
  bool failed() const { return failed_; }

  size_t capacity() const { return capacity_; }

  // The bytes that fit after what is collected: a reserve() of no more than these hands nothing
  // to the sink, so that text placed there and committed leaves the output as write() would.
  size_t spare() const { return capacity_ - size_; }

  // Grows the buffer to hold at least `capacity` bytes, keeping what is collected. False, with
  // the buffer as it was, when the memory cannot be had.
  bool ensureCapacity(size_t capacity);

  // For the record loop, which writes its texts in place: returns room for `n` bytes after what
  // is collected, handing kept lines, and then the collected part of an overlong line, to the
  // sink first when needed. REQUIRES: n <= capacity().
  char* reserve(size_t n) {
    ROWSPLIT_ASSERT(n <= capacity_);
    if (capacity_ - size_ < n) makeRoom(n);
    return buffer_ + size_;
  }

  // Takes the bytes from the last reserve() up to `end` as written.
  // REQUIRES: they hold no line feed (digits, letters, blanks and quotes).
  void commitVerbatim(char* end) {
    ROWSPLIT_ASSERT(end < buffer_ + size_ ||
                    std::memchr(buffer_ + size_, '\n',
                                static_cast<size_t>(end - (buffer_ + size_))) == nullptr);
    take(end);
  }

  // Takes the bytes from the last reserve() up to `end` as written, each line feed among them
  // as CR LF. REQUIRES: the reservation has room for one more byte per line feed.
  void commit(char* end);

 private:
  // Lines kept at most before they are handed over.
  static constexpr size_t kMaxKeptLines = 1024;

  // Takes the bytes from the last reserve() up to `end` as written, line feeds and all.
  void take(char* end) {
    ROWSPLIT_ASSERT(end >= buffer_ + size_ && end <= buffer_ + capacity_);
    size_ = static_cast<size_t>(end - buffer_);
  }
  // Appends CR LF, what every line feed becomes.
  void appendLineEnd();
  void makeRoom(size_t n);
  // Inline, so that the loop over the kept lines makes its writes without a call of its own
  // per line.
  void handOver(size_t from, size_t to) {
    ROWSPLIT_ASSERT(from <= to && to <= size_);
    if (!failed_ && to > from && !sink_.write(buffer_ + from, to - from)) failed_ = true;
  }
  // Hands over the first bytes of the current line, which is longer than the buffer.
  void handOverLinePart();

  ByteSink& sink_;
  size_t capacity_;
  // The buffer: owned_, or fallback_ when owned_ could not be had.
  char* buffer_;
  OwnedArray<char> owned_;
  size_t size_ = 0;
  // Ends of the kept lines, the first of which starts the buffer; the current line follows the
  // last of them.
  std::array<size_t, kMaxKeptLines> keptEnds_;
  size_t keptLines_ = 0;
  bool failed_ = false;
  char fallback_[kFallbackCapacity];
};

}  // namespace rowsplit

#endif  // ROWSPLIT_BASE_DOS_OUTPUT_H_
