// Taking a BIT field's value out of a record.
#include "definitions/field_definition.h"

#include <algorithm>

namespace rowsplit {

int16_t FieldDefinition::extractBits(RecordBytes record, uint16_t& value) const {
  value = 0;
  if (bitPosition > 7 || length > 24) return 0;
  // The field's first byte holds bitPosition + 1 of its bits, each further byte 8; bits that
  // would lie beyond the third byte count as 0.
  unsigned inFirstByte = bitPosition + 1u;
  unsigned bytesHeld =
      length == 0 ? 0 : 1 + (length > inFirstByte ? (length - inFirstByte + 7) / 8 : 0);
  bytesHeld = std::min(bytesHeld, 3u);
  // The bit window: the three bytes from `offset` on, the first one most significant. Bytes
  // that hold none of the field's bits, or lie beyond the record, are never read.
  uint32_t window = 0;
  for (unsigned k = 0; k < 3; ++k) {
    size_t at = size_t{offset} + k;
    uint32_t byte = (k < bytesHeld && at < record.size()) ? record[at] : 0;
    window = window << 8 | byte;
  }
  window = (window << (7 - bitPosition)) & 0xFFFFFF;
  value = static_cast<uint16_t>(window >> (24 - length));
  return 0;
}

}  // namespace rowsplit
