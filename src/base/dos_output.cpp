#include "base/dos_output.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace rowsplit {

DosOutput::DosOutput(ByteSink& sink, size_t capacity)
    : sink_(sink),
      capacity_(std::max<size_t>(capacity, 2)),
      owned_(allocateArray<char>(capacity_)) {
  buffer_ = owned_.get();
  if (buffer_ == nullptr) {
    buffer_ = fallback_;
    capacity_ = kFallbackCapacity;
  }
}

bool DosOutput::ensureCapacity(size_t capacity) {
  if (capacity <= capacity_) return true;
  OwnedArray<char> larger = allocateArray<char>(capacity);
  if (larger == nullptr) return false;
  std::memcpy(larger.get(), buffer_, size_);
  owned_ = std::move(larger);
  buffer_ = owned_.get();
  capacity_ = capacity;
  return true;
}

void DosOutput::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // A run up to the next line feed, or what fits, and then the line feed as CR LF. The texts
    // written so are short (names, numbers, messages): one loop that copies as it looks for the
    // line feed costs less than a search and a copy, each a call.
    char* out = reserve(1);
    size_t size = std::min(bytes.size(), capacity_ - size_);
    const char* from = bytes.data();
    size_t copied = 0;
    while (copied < size && from[copied] != '\n') {
      out[copied] = from[copied];
      ++copied;
    }
    commitVerbatim(out + copied);
    bytes.remove_prefix(copied);
    if (!bytes.empty() && bytes.front() == '\n') {
      appendLineEnd();
      bytes.remove_prefix(1);
    }
  }
}

void DosOutput::commit(char* end) {
  char* begin = buffer_ + size_;
  ROWSPLIT_ASSERT(end >= begin);
  // Most texts hold no line feed: look for a first one quickly.
  auto* first = static_cast<char*>(std::memchr(begin, '\n', static_cast<size_t>(end - begin)));
  if (first == nullptr) {
    commitVerbatim(end);
    return;
  }
  size_t lineFeeds = 1 + static_cast<size_t>(std::count(first + 1, end, '\n'));
  // Spread the bytes out from the back, so that each one moves once.
  char* from = end;
  char* to = end + lineFeeds;
  take(to);
  while (from != to) {
    char c = *--from;
    *--to = c;
    if (c == '\n') *--to = '\r';
  }
}

bool DosOutput::endLine() {
  keepLine();
  return handOverLines();
}

void DosOutput::appendLineEnd() {
  char* out = reserve(2);
  out[0] = '\r';
  out[1] = '\n';
  take(out + 2);
}

void DosOutput::keepLine() {
  appendLineEnd();
  // The kept ends are an array of their own: keeping a line allocates nothing.
  ROWSPLIT_ASSERT(keptLines_ < kMaxKeptLines);
  keptEnds_[keptLines_++] = size_;
  if (keptLines_ == kMaxKeptLines) handOverLines();
}

bool DosOutput::handOverLines() {
  size_t start = 0;
  for (size_t i = 0; i < keptLines_; ++i) {
    handOver(start, keptEnds_[i]);
    start = keptEnds_[i];
  }
  keptLines_ = 0;
  // The current line, if begun, moves to the front.
  std::memmove(buffer_, buffer_ + start, size_ - start);
  size_ -= start;
  return !failed_;
}

void DosOutput::makeRoom(size_t n) {
  handOverLines();
  if (capacity_ - size_ >= n) return;
  // A line longer than the buffer: what it holds so far goes ahead.
  handOverLinePart();
}

void DosOutput::handOverLinePart() {
  if (!failed_ && size_ > 0 && !sink_.writeLinePart(buffer_, size_)) failed_ = true;
  size_ = 0;
}

}  // namespace rowsplit
