// Which bytes of a record a field's text is made from, as the formatter reads them. A field
// that reaches past the record's end reads the bytes beyond it as 0.
#ifndef ROWSPLIT_FIELDTEXT_FIELD_BYTES_H_
#define ROWSPLIT_FIELDTEXT_FIELD_BYTES_H_

#include <cstdint>

#include "definitions/field_definition.h"

namespace rowsplit {

struct FieldBytes {
  // The first byte read, counted from the record's start, and how many bytes from there on; no
  // bytes for a field whose text is made from none.
  uint32_t offset = 0;
  uint32_t count = 0;
  // The bits read, counted from the most significant bit of the first byte: all of the bytes'
  // bits, except for a BIT field.
  uint32_t firstBit = 0;
  uint32_t bitCount = 0;

  bool operator==(const FieldBytes&) const = default;
};

// The bytes `field` reads as it stands; a CHAR field's width, when not 0, is its length.
FieldBytes fieldBytes(const FieldDefinition& field);

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDTEXT_FIELD_BYTES_H_
