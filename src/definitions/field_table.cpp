/*
 * Builds the field table, checking the element count before it allocates.
 */
#include "definitions/field_table.h"

namespace rowsplit {

std::optional<FieldTable> FieldTable::create(uint16_t elements) {
  if (elements > kMaxElements) return std::nullopt;
  OwnedArray<FieldEntry> entries = allocateArray<FieldEntry>(elements);
  // With zero elements, a null array is no failure.
  if (entries == nullptr && elements > 0) return std::nullopt;
  return FieldTable(std::move(entries), elements);
}

}  // namespace rowsplit
