// How a field's value text is made: the field's decoder, which takes its value out of the record,
// and the conversion that writes that value, worked out from the kind table and the field's
// width. The record loop works it out once per field; formatValue works it out on every call.
#ifndef ROWSPLIT_FIELDTEXT_VALUE_FORMAT_H_
#define ROWSPLIT_FIELDTEXT_VALUE_FORMAT_H_

#include <cstdint>

#include "base/contract.h"
#include "definitions/field_definition.h"
#include "definitions/kind_table.h"
#include "fieldvalue/field_decoder.h"

namespace rowsplit {

struct ValueFormat;

// Writes the value text of a format's decoded value; see writeValue.
using ValueWriter = char* (*)(const ValueFormat& format, RecordBytes record, char* out);

struct ValueFormat {
  Conversion conversion = Conversion::nothing;
  FieldDecoder decoder;
  // The minimum width and the precision of a number; the bytes shown of a CHAR field.
  int width = 0;
  int precision = 0;
  // What formatValue returns: the width handed to the conversion (for CHAR the length, or
  // twice that in cells), or -1 for the kinds that have no conversion at all.
  int nominalWidth = 0;
  // The most digits a number from the decoder's source can have in the conversion's base.
  int maxDigits = 0;
  // The writer made for the decoder's source and the conversion; none when there is no value
  // text.
  ValueWriter writer = nullptr;

  bool operator==(const ValueFormat&) const = default;
};

// The format of `field` as it stands. A CHAR field's width, when not 0, is its length.
ValueFormat valueFormat(const FieldDefinition& field);

// FieldDefinition::maxTextLength() of a field of `kind` whose format is `format`, for callers
// that hold the format already. REQUIRES: format == valueFormat(the field).
size_t maxTextLength(FieldKind kind, const ValueFormat& format);

// Writes the value text of `field` for `record` at `out`, with no zero byte, and returns its end.
// Bytes beyond the record's end read as 0. REQUIRES: format == valueFormat(field); room for
// field.maxTextLength() bytes at `out`.
inline char* writeValue(const ValueFormat& format, const FieldDefinition& field, RecordBytes record,
                        char* out) {
  ROWSPLIT_ASSERT(format == valueFormat(field));
  return format.writer != nullptr ? format.writer(format, record, out) : out;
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
