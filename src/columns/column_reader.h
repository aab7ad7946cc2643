// Records read into columns: RecordReader cuts the data as the listing does (a short last record
// over the record before it, a pipe's short reads joined), and each listed field's decoder
// takes its value out of every record, as a number into the chunk's column or, for a CHAR
// field, as bytes or text into a store of the step's values. The caller reads in steps, so that
// it can turn the step's bytes and texts into objects of its own and look for interruptions
// between steps; the memory of a step is bounded, whatever the data's size.
#ifndef ROWSPLIT_COLUMNS_COLUMN_READER_H_
#define ROWSPLIT_COLUMNS_COLUMN_READER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/allocation.h"
#include "columns/column_chunk.h"
#include "columns/column_layout.h"
#include "platform/byte_source.h"
#include "records/record_reader.h"
#include "text/cp932_utf8.h"

namespace rowsplit {

// How a CHAR field's characters reach the step's store: decoded from code page 932 into UTF-8
// with an error handler, or as their bytes, for a decoder of the caller's.
struct TextDecoding {
  bool cp932 = true;
  DecodeErrors errors = DecodeErrors::replace;
};

// The short last record, when there was one.
struct ShortRecord {
  uint64_t record = 0;  // its number, from 1
  size_t bytesRead = 0;
};

// The place where a strict decoding stopped: the record, the column, the byte, and the bytes
// that were decoded.
struct DecodeFailure {
  uint64_t record = 0;
  size_t column = 0;
  size_t errorAt = 0;
  std::array<uint8_t, 255> bytes{};
  size_t size = 0;
};

class ColumnReader {
 public:
  enum class StepEnd { records, endOfData, readError, decodeError };

  // A reader of `layout`'s columns out of records of `recordSize` bytes (1 or more); nothing
  // when the memory cannot be had. The layout must outlive the reader.
  static std::optional<ColumnReader> create(const ColumnLayout& layout, size_t recordSize,
                                            TextDecoding decoding);

  // The most records one step reads.
  size_t stepRows() const { return stepRows_; }

  // Passes over up to `count` records of `data` without taking their values. False when the
  // data ended (or failed) first. REQUIRES: data.open() returned true.
  bool skip(ByteSource& data, uint64_t count);

  // Reads up to min(rows, stepRows()) records into `chunk`, from chunk.rows() on, and advances
  // chunk.rows() past them. `records` when that many were read and more may follow; endOfData
  // or readError when the data ended with (or before) the records read; decodeError when a
  // strict decoding stopped at a record, which is not in the chunk (see failure()).
  // REQUIRES: chunk.rows() + rows <= chunk.capacity(), a chunk of this reader's layout.
  StepEnd readStep(ByteSource& data, ColumnChunk& chunk, size_t rows);

  // The records of the last step, and the bytes or text of a CHAR column in its `row`th.
  size_t stepCount() const { return stepCount_; }
  std::string_view stepValue(size_t column, size_t row) const;

  // Numbers the records from `recordsBefore` + 1, for data that begins inside a file, so that
  // recordsRead(), shortRecord() and failure() name records as a read of the whole file does.
  // REQUIRES: no record read or passed over yet.
  void countFrom(uint64_t recordsBefore);

  // Records passed over and read so far, with those counted before (countFrom).
  uint64_t recordsRead() const { return recordsRead_; }
  const std::optional<ShortRecord>& shortRecord() const { return shortRecord_; }
  const DecodeFailure& failure() const { return failure_; }

 private:
  // What the loop needs of a column, in one place.
  struct Plan {
    ValueSource source = ValueSource::none;
    ValueKind kind = ValueKind::none;
    uint8_t elementBytes = 0;
    uint32_t slot = 0;  // of a CHAR column, its index among them
    uint32_t slotOffset = 0;
    uint32_t slotBytes = 0;
  };

  ColumnReader(const ColumnLayout& layout, RecordReader records, size_t recordSize,
               TextDecoding decoding, OwnedArray<Plan> plans, size_t slots, size_t rowStride,
               size_t stepRows, OwnedArray<char> store, OwnedArray<uint16_t> lengths)
      : layout_(&layout),
        records_(std::move(records)),
        recordSize_(recordSize),
        decoding_(decoding),
        plans_(std::move(plans)),
        slots_(slots),
        rowStride_(rowStride),
        stepRows_(stepRows),
        store_(std::move(store)),
        lengths_(std::move(lengths)) {}

  // Takes the values of `record` into row `row` of `chunk` and row `stepRow` of the store;
  // false when a strict decoding stopped.
  bool takeRecord(RecordBytes record, ColumnChunk& chunk, size_t row, size_t stepRow);

  const ColumnLayout* layout_;
  RecordReader records_;
  size_t recordSize_;
  TextDecoding decoding_;
  OwnedArray<Plan> plans_;
  size_t slots_;      // CHAR columns
  size_t rowStride_;  // bytes of the store per record
  size_t stepRows_;
  OwnedArray<char> store_;
  OwnedArray<uint16_t> lengths_;  // per record of the step, per CHAR column
  size_t stepCount_ = 0;
  uint64_t recordsRead_ = 0;
  bool ended_ = false;
  std::optional<ShortRecord> shortRecord_;
  DecodeFailure failure_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_COLUMNS_COLUMN_READER_H_
