// Taking a BIT field's value out of a record.
#include "definitions/field_definition.h"

#include "fieldvalue/bit_field.h"

namespace rowsplit {

int16_t FieldDefinition::extractBits(RecordBytes record, uint16_t& value) const {
  value = 0;
  if (bitPosition > 7 || length > 24) return 0;
  value = bitFieldValue(record, offset, bitPosition, length);
  return 0;
}

}  // namespace rowsplit
