/*
 * Gathers output in one buffer, putting a carriage return before each line feed, until handOver()
 * passes it to the sink. write() and endLine() do so while copying, commit() on text already in
 * the buffer.
 */
#include "platform/dos_output.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rowsplit {

DosOutput::DosOutput(ByteSink& sink, size_t capacity)
    : sink_(sink), capacity_(std::max<size_t>(capacity, 2)), buffer_(new char[capacity_]) {}

void DosOutput::ensureCapacity(size_t capacity) {
  if (capacity <= capacity_) return;
  std::unique_ptr<char[]> larger(new char[capacity]);
  std::memcpy(larger.get(), buffer_.get(), size_);
  buffer_ = std::move(larger);
  capacity_ = capacity;
}

void DosOutput::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // Two bytes of room let a line feed become CR LF in one step.
    char* out = reserve(2);
    char* limit = buffer_.get() + capacity_;
    size_t i = 0;
    while (i < bytes.size() && limit - out >= 2) {
      char c = bytes[i++];
      if (c == '\n') *out++ = '\r';
      *out++ = c;
    }
    commitVerbatim(out);
    bytes.remove_prefix(i);
  }
}

void DosOutput::commit(char* end) {
  char* begin = buffer_.get() + size_;
  size_t lineFeeds = static_cast<size_t>(std::count(begin, end, '\n'));
  if (lineFeeds == 0) {
    commitVerbatim(end);
    return;
  }
  // Spread the bytes out from the back, so that each one moves once.
  char* from = end;
  char* to = end + lineFeeds;
  commitVerbatim(to);
  // The gap between the two is the number of line feeds still to expand, so when they meet the
  // rest is in place: "a\nb" grows from 3 bytes to 4 and "a" never moves.
  while (from != to) {
    char c = *--from;
    *--to = c;
    if (c == '\n') *--to = '\r';
  }
}

bool DosOutput::endLine() {
  char* out = reserve(2);
  out[0] = '\r';
  out[1] = '\n';
  commitVerbatim(out + 2);
  return handOver();
}

bool DosOutput::handOver() {
  // One refusal is final: later text is dropped, not sent, and each later call returns false.
  if (!failed_ && size_ > 0 && !sink_.write(buffer_.get(), size_)) failed_ = true;
  size_ = 0;
  return !failed_;
}

}  // namespace rowsplit
