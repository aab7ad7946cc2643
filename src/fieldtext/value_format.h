// How a field's value text is made: which of the record's bytes are read, how they are taken,
// and which conversion writes them, worked out from the field's kind, display, width and length.
// The record loop works it out once per field; formatValue works it out on every call.
#ifndef ROWSPLIT_FIELDTEXT_VALUE_FORMAT_H_
#define ROWSPLIT_FIELDTEXT_VALUE_FORMAT_H_

#include <cstdint>

#include "base/contract.h"
#include "definitions/field_definition.h"

namespace rowsplit {

enum class Conversion : uint8_t {
  nothing,          // no value text at all
  signedDecimal,    // "%*.*d"
  unsignedDecimal,  // "%*.*u"
  hexadecimal,      // "%*.*X"
  fixedPoint,       // "%*.*f" of an IEEE-754 single
  characters,       // "%-*.*s" of a CHAR field's bytes, up to a zero byte
  hexCells,         // "%2X" for each of a CHAR field's bytes
};

// Where a number comes from: the bytes at the field's offset, least significant first.
enum class ValueSource : uint8_t {
  none,
  byte,          // one byte, 0 to 255
  signedWord16,  // two bytes as a signed 16-bit number
  word16,        // two bytes, 0 to 65535
  word32,        // four bytes
  bits,          // extractBits
};

struct ValueFormat;

// Writes a value text as a format says; see writeValue.
using ValueWriter = char* (*)(const ValueFormat& format, const FieldDefinition& field,
                              RecordBytes record, char* out);

struct ValueFormat {
  Conversion conversion = Conversion::nothing;
  ValueSource source = ValueSource::none;
  // The minimum width and the precision of a number; the bytes shown of a CHAR field.
  int width = 0;
  int precision = 0;
  // What formatValue returns: the width handed to the conversion (for CHAR the length, or
  // twice that in cells), or -1 for the kinds that have no conversion at all.
  int nominalWidth = 0;
  // The most digits a number from the source can have in the conversion's base.
  int maxDigits = 0;
  // The writer made for this source and conversion; none when there is no value text.
  ValueWriter writer = nullptr;

  bool operator==(const ValueFormat&) const = default;
};

// The format of `field` as it stands. A CHAR field's width, when not 0, is its length.
ValueFormat valueFormat(const FieldDefinition& field);

// Writes the value text of `field` for `record` at `out`, with no zero byte, and returns its end.
// Bytes beyond the record's end read as 0. REQUIRES: format == valueFormat(field); room for
// field.maxTextLength() bytes at `out`.
inline char* writeValue(const ValueFormat& format, const FieldDefinition& field, RecordBytes record,
                        char* out) {
  ROWSPLIT_ASSERT(format == valueFormat(field));
  return format.writer != nullptr ? format.writer(format, field, record, out) : out;
}

// The same, enclosed in double quotes when `quoted`: the field's text.
inline char* writeText(const ValueFormat& format, bool quoted, const FieldDefinition& field,
                       RecordBytes record, char* out) {
  if (!quoted) return writeValue(format, field, record, out);
  *out++ = '"';
  out = writeValue(format, field, record, out);
  *out++ = '"';
  return out;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDTEXT_VALUE_FORMAT_H_
