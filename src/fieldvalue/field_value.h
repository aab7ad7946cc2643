// A field's value in one record, as its kind and display take it: what the listing formats, and
// what a reader that keeps the values as data stores.
#ifndef ROWSPLIT_FIELDVALUE_FIELD_VALUE_H_
#define ROWSPLIT_FIELDVALUE_FIELD_VALUE_H_

#include <algorithm>
#include <bit>
#include <cstdint>

#include "definitions/field_definition.h"
#include "definitions/kind_table.h"

namespace rowsplit {

struct FieldValue {
  ValueKind kind = ValueKind::none;
  // A number's bits: an unsigned number zero-extended, a signed one sign-extended to 32 bits, a
  // float32 its IEEE-754 pattern. 0 for the kinds that are no number.
  uint32_t number = 0;
  // bytes and text: the field's bytes that lie within the record. `length` counts every byte the
  // field shows; those from bytes.size() on lie beyond the record's end and read as 0.
  RecordBytes bytes;
  uint32_t length = 0;

  // signed16 and signed32.
  int32_t asSigned() const { return static_cast<int32_t>(number); }
  // float32.
  float asFloat() const { return std::bit_cast<float>(number); }
  // text: its characters, the bytes before the first zero byte; bytes beyond the record are 0,
  // so the characters end at its end at the latest.
  RecordBytes characters() const {
    return bytes.first(
        static_cast<size_t>(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin()));
  }
};

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDVALUE_FIELD_VALUE_H_
