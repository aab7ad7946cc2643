// A BIT field's value: its bits run from bit `bitPosition` of its first byte (7 is the most
// significant) down and on into the next bytes, within a window of three bytes, the first bit
// most significant; bits that would lie beyond the window count as 0.
#ifndef ROWSPLIT_FIELDVALUE_BIT_FIELD_H_
#define ROWSPLIT_FIELDVALUE_BIT_FIELD_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "definitions/field_definition.h"

namespace rowsplit {

inline constexpr unsigned kBitWindowBytes = 3;

// How many of the window's bytes hold at least one of the field's bits: 0 for a length of 0,
// at most kBitWindowBytes. REQUIRES: bitPosition <= 7.
constexpr unsigned bytesHoldingBits(unsigned bitPosition, unsigned length) {
  // The first byte holds bitPosition + 1 of the field's bits, each further byte 8.
  unsigned inFirstByte = bitPosition + 1u;
  unsigned held = length == 0 ? 0 : 1 + (length > inFirstByte ? (length - inFirstByte + 7) / 8 : 0);
  return std::min(held, kBitWindowBytes);
}

// The bit window: the three bytes from `first` on, the first one most significant, of which
// only the first `held` can hold the field's bits. The bytes after those fill only bits that the
// field's shifts drop, so inside the record all three are read at once; near its end only the
// bytes that hold bits are read, and those beyond the end count as 0.
inline uint32_t bitWindow(RecordBytes record, size_t first, unsigned held) {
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

// The value of the `length` bits from bit `bitPosition` of the byte at `offset` on, taken
// modulo 65536. Nothing beyond the record is read. REQUIRES: bitPosition <= 7, length <= 24.
inline uint16_t bitFieldValue(RecordBytes record, size_t offset, unsigned bitPosition,
                              unsigned length) {
  uint32_t window = bitWindow(record, offset, bytesHoldingBits(bitPosition, length));
  // Drop the bits above the field's first one, then keep the field's `length` bits.
  window = (window << (7 - bitPosition)) & 0xFFFFFF;
  return static_cast<uint16_t>(window >> (24 - length));
}

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDVALUE_BIT_FIELD_H_
