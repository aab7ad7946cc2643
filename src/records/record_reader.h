// Cuts the data file into records of the record size, reading it in large blocks.
#ifndef ROWSPLIT_RECORDS_RECORD_READER_H_
#define ROWSPLIT_RECORDS_RECORD_READER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/allocation.h"
#include "definitions/field_definition.h"
#include "platform/byte_source.h"

namespace rowsplit {

class RecordReader {
 public:
  // Bytes read from the data source at a time, rounded down to whole records.
  static constexpr size_t kBlockSize = 256 * 1024;

  // A reader of records of `recordSize` bytes (1 or more); nothing when the memory cannot be
  // had.
  static std::optional<RecordReader> create(size_t recordSize);

  // The next record of `data`, in `record` (always recordSize bytes), and how many of its bytes
  // were read: recordSize, or fewer for a short last record. Bytes beyond those read hold what
  // the record before held there, or 0 for a first record. Returns false after the last record
  // and on a read error; the record a read error cuts off is not delivered.
  bool next(ByteSource& data, RecordBytes& record, size_t& bytesRead);

  // True when the next call of next() will read from the data source (and may wait for it).
  bool willRead() const { return end_ - start_ < recordSize_ && !ended_; }

  // True when the data ended in a read error.
  bool failed() const { return failed_; }

 private:
  RecordReader(size_t recordSize, size_t blockSize, OwnedArray<uint8_t> block,
               OwnedArray<uint8_t> current)
      : recordSize_(recordSize),
        blockSize_(blockSize),
        block_(std::move(block)),
        current_(std::move(current)) {}
  // Reads until the block holds a whole record or the data ends.
  void refill(ByteSource& data);

  size_t recordSize_;
  size_t blockSize_;
  OwnedArray<uint8_t> block_;
  // The last whole record taken from an earlier block, and the short last record over it.
  OwnedArray<uint8_t> current_;
  size_t start_ = 0;  // of the next record in the block
  size_t end_ = 0;    // of the bytes read into the block
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_RECORDS_RECORD_READER_H_
