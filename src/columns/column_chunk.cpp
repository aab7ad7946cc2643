#include "columns/column_chunk.h"

namespace rowsplit {

std::optional<ColumnChunk> ColumnChunk::create(const ColumnLayout& layout, size_t capacity) {
  ROWSPLIT_ASSERT(capacity >= 1);
  size_t columns = layout.size();
  OwnedArray<size_t> offsets = allocateArray<size_t>(columns == 0 ? 1 : columns);
  if (!offsets) return std::nullopt;
  // Each column starts at a multiple of 8 bytes, which every dtype's alignment divides.
  size_t total = 0;
  for (size_t i = 0; i < columns; ++i) {
    size_t element = columnElementBytes(layout[i].decoder.kind());
    if (element == 0) {
      offsets[i] = kNoNumbers;
      continue;
    }
    if (capacity > (SIZE_MAX - total) / element - 8) return std::nullopt;
    offsets[i] = total;
    total += (capacity * element + 7) / 8 * 8;
  }
  OwnedArray<uint8_t> storage;
  if (total != 0) {
    storage = allocateArray<uint8_t>(total);
    if (!storage) return std::nullopt;
  }
  return ColumnChunk(capacity, columns, std::move(offsets), std::move(storage));
}

}  // namespace rowsplit
