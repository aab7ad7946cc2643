// Taking a BIT field's value out of a record.
#include "definitions/field_definition.h"

#include "fieldtext/bit_window.h"

namespace rowsplit {

namespace {

// The bit window: the three bytes from `first` on, the first one most significant, of which
// only the first `held` can hold the field's bits. The bytes after those fill only bits that the
// field's shifts drop, so inside the record all three are read at once; near its end only the
// bytes that hold bits are read, and those beyond the end count as 0.
uint32_t bitWindow(RecordBytes record, size_t first, unsigned held) {
  if (first + 3 <= record.size()) {
    return uint32_t{record[first]} << 16 | uint32_t{record[first + 1]} << 8 | record[first + 2];
  }
  uint32_t window = 0;
  for (unsigned k = 0; k < 3; ++k) {
    uint32_t byte = (k < held && first + k < record.size()) ? record[first + k] : 0;
    window = window << 8 | byte;
  }
  return window;
}

}  // namespace

int16_t FieldDefinition::extractBits(RecordBytes record, uint16_t& value) const {
  value = 0;
  if (bitPosition > 7 || length > 24) return 0;
  uint32_t window = bitWindow(record, offset, bytesHoldingBits(bitPosition, length));
  // Drop the bits above the field's first one, then keep the field's `length` bits.
  window = (window << (7 - bitPosition)) & 0xFFFFFF;
  value = static_cast<uint16_t>(window >> (24 - length));
  return 0;
}

}  // namespace rowsplit
