#include "records/record_reader.h"

#include <algorithm>
#include <cstring>

#include "base/contract.h"

namespace rowsplit {

std::optional<RecordReader> RecordReader::create(size_t recordSize) {
  ROWSPLIT_ASSERT(recordSize >= 1);
  size_t blockSize = std::max(recordSize, kBlockSize / recordSize * recordSize);
  OwnedArray<uint8_t> block = allocateArray<uint8_t>(blockSize);
  // Zero-filled, so that a short first record shows zeros beyond its bytes.
  OwnedArray<uint8_t> current = allocateArray<uint8_t>(recordSize);
  if (!block || !current) return std::nullopt;
  std::fill_n(current.get(), recordSize, uint8_t{0});
  return RecordReader(recordSize, blockSize, std::move(block), std::move(current));
}

bool RecordReader::next(ByteSource& data, RecordBytes& record, size_t& bytesRead) {
  ROWSPLIT_ASSERT(start_ <= end_ && end_ <= blockSize_);
  if (end_ - start_ < recordSize_) refill(data);
  if (end_ - start_ >= recordSize_) {
    record = RecordBytes(block_.get() + start_, recordSize_);
    bytesRead = recordSize_;
    start_ += recordSize_;
    return true;
  }
  if (failed_ || start_ == end_) return false;
  // A short last record: its bytes over the last whole record's.
  bytesRead = end_ - start_;
  std::memcpy(current_.get(), block_.get() + start_, bytesRead);
  start_ = end_;
  record = RecordBytes(current_.get(), recordSize_);
  return true;
}

void RecordReader::refill(ByteSource& data) {
  if (ended_) return;
  if (start_ >= recordSize_) {
    // Keep the last whole record for a short one after it, then move the rest to the front.
    std::memcpy(current_.get(), block_.get() + start_ - recordSize_, recordSize_);
  }
  std::memmove(block_.get(), block_.get() + start_, end_ - start_);
  end_ -= start_;
  start_ = 0;
  while (end_ < recordSize_) {
    ptrdiff_t got = data.read(block_.get() + end_, blockSize_ - end_);
    if (got <= 0) {
      ended_ = true;
      failed_ = got < 0;
      return;
    }
    ROWSPLIT_ASSERT(static_cast<size_t>(got) <= blockSize_ - end_);
    end_ += static_cast<size_t>(got);
  }
}

}  // namespace rowsplit
