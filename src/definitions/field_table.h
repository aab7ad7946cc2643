// The field table: one contiguous array of FieldEntry objects, element i holding field number i.
// Element 0 is never given a definition; it is the receiver of elementAt for code that holds the
// table through a FieldDefinition.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_TABLE_H_
#define ROWSPLIT_DEFINITIONS_FIELD_TABLE_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "base/allocation.h"
#include "base/contract.h"
#include "definitions/field_definition.h"

namespace rowsplit {

class FieldTable {
 public:
  // The table holds at most 2621 elements, so a definition has at most 2620 fields.
  static constexpr uint32_t kMaxElements = 2621;

  // A table of `elements` entries, each as FieldEntry's constructor makes it; nothing when the
  // count is above kMaxElements or the memory cannot be had.
  static std::optional<FieldTable> create(uint16_t elements);

  uint16_t size() const { return size_; }
  FieldEntry& operator[](uint16_t i) {
    ROWSPLIT_ASSERT(i < size_);
    return entries_[i];
  }
  const FieldEntry& operator[](uint16_t i) const {
    ROWSPLIT_ASSERT(i < size_);
    return entries_[i];
  }
  // Element 0, or null for a table of no elements.
  FieldEntry* first() { return entries_.get(); }

 private:
  FieldTable(OwnedArray<FieldEntry> entries, uint16_t size)
      : entries_(std::move(entries)), size_(size) {}

  OwnedArray<FieldEntry> entries_;
  uint16_t size_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_TABLE_H_
