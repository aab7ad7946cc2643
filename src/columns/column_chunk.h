// The values of a run of records, column by column: one buffer of native numbers per column of
// numbers (what a numpy array of the column's dtype holds), all in one allocation that a caller
// may take over, so that the arrays over it need no copy.
#ifndef ROWSPLIT_COLUMNS_COLUMN_CHUNK_H_
#define ROWSPLIT_COLUMNS_COLUMN_CHUNK_H_

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/allocation.h"
#include "columns/column_layout.h"

namespace rowsplit {

class ColumnChunk {
 public:
  // Room for `capacity` records (1 or more) of `layout`'s columns; nothing when the memory
  // cannot be had. The layout must outlive the chunk.
  static std::optional<ColumnChunk> create(const ColumnLayout& layout, size_t capacity);

  size_t capacity() const { return capacity_; }
  // The records filled so far, from the first.
  size_t rows() const { return rows_; }
  void setRows(size_t rows) {
    ROWSPLIT_ASSERT(rows <= capacity_);
    rows_ = rows;
  }

  // Where column `column`'s values begin: capacity() values of columnElementBytes(kind) bytes
  // each, in the host's byte order, aligned for them; null for a column that holds no numbers.
  uint8_t* numbers(size_t column) const {
    ROWSPLIT_ASSERT(column < columns_);
    size_t at = offsets_[column];
    return at == kNoNumbers ? nullptr : base_ + at;
  }

  // The one allocation that every column's numbers are in; null when no column holds numbers,
  // and after it has been taken. The numbers() pointers stay valid in the memory taken.
  OwnedArray<uint8_t> takeStorage() { return std::move(storage_); }

 private:
  static constexpr size_t kNoNumbers = SIZE_MAX;

  ColumnChunk(size_t capacity, size_t columns, OwnedArray<size_t> offsets,
              OwnedArray<uint8_t> storage)
      : capacity_(capacity),
        columns_(columns),
        offsets_(std::move(offsets)),
        storage_(std::move(storage)),
        base_(storage_.get()) {}

  size_t capacity_;
  size_t columns_;
  size_t rows_ = 0;
  OwnedArray<size_t> offsets_;  // of each column's numbers in storage_, or kNoNumbers
  OwnedArray<uint8_t> storage_;
  uint8_t* base_;  // storage_'s memory, also once taken
};

}  // namespace rowsplit

#endif  // ROWSPLIT_COLUMNS_COLUMN_CHUNK_H_
