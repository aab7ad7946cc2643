#include "fieldtext/field_bytes.h"

#include <algorithm>

#include "fieldvalue/bit_field.h"
#include "fieldvalue/field_decoder.h"

namespace rowsplit {

FieldBytes fieldBytes(const FieldDefinition& field) {
  FieldDecoder decoder(field);
  uint32_t count = decoder.byteCount();
  if (count == 0) return {};
  if (decoder.source() != ValueSource::bits) {
    return {.offset = decoder.offset(), .count = count, .firstBit = 0, .bitCount = 8 * count};
  }
  // Bits beyond the three-byte window count as 0 and are never read.
  uint32_t firstBit = 7u - decoder.bitPosition();
  uint32_t bits = std::min<uint32_t>(decoder.length(), 8 * kBitWindowBytes - firstBit);
  return {.offset = decoder.offset(), .count = count, .firstBit = firstBit, .bitCount = bits};
}

}  // namespace rowsplit
