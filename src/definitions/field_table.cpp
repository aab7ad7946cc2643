#include "definitions/field_table.h"

#include <new>

namespace rowsplit {

std::optional<FieldTable> FieldTable::create(uint16_t elements) {
  if (elements > kMaxElements) return std::nullopt;
  std::unique_ptr<FieldEntry[]> entries(new (std::nothrow) FieldEntry[elements]);
  if (!entries) return std::nullopt;
  return FieldTable(std::move(entries), elements);
}

}  // namespace rowsplit
