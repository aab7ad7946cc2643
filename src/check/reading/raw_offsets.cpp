#include "check/reading/raw_offsets.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

void RawOffsets::rawText(std::string_view raw, bool carriageReturns) {
  lastRawStart_ = rawEnd_;
  rawEnd_ += raw.size();
  lastDropped_.clear();
  if (!carriageReturns) return;
  uint32_t dropped = 0;
  for (const char* at = static_cast<const char*>(std::memchr(raw.data(), '\r', raw.size()));
       at != nullptr;) {
    auto index = static_cast<uint32_t>(at - raw.data());
    lastDropped_.push_back(index - dropped++);
    size_t next = index + 1;
    at = next < raw.size()
             ? static_cast<const char*>(std::memchr(raw.data() + next, '\r', raw.size() - next))
             : nullptr;
  }
}

void RawOffsets::piece(uint64_t offset, std::string_view piece) {
  std::swap(before_, current_);
  hasBefore_ = before_.textSize > 0 || hasBefore_;
  current_.textStart = offset;
  current_.textSize = piece.size();
  current_.rawStart = lastRawStart_;
  current_.dropped.swap(lastDropped_);
  lastDropped_.clear();
}

uint64_t RawOffsets::rawOffsetIn(const Piece& piece, uint64_t offset) {
  uint64_t local = offset - piece.textStart;
  // The carriage returns that stood before the byte: those dropped at or before its place.
  auto before = static_cast<uint64_t>(
      std::upper_bound(piece.dropped.begin(), piece.dropped.end(), local) - piece.dropped.begin());
  return piece.rawStart + local + before;
}

uint64_t RawOffsets::rawOffsetOf(uint64_t offset) const {
  if (offset >= current_.textStart && offset <= current_.textStart + current_.textSize) {
    return rawOffsetIn(current_, offset);
  }
  if (hasBefore_ && offset >= before_.textStart && offset < before_.textStart + before_.textSize) {
    return rawOffsetIn(before_, offset);
  }
  return npos;
}

}  // namespace rowsplit
