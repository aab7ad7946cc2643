// Turning one field of one record into its text.
#include "definitions/field_definition.h"

#include <algorithm>

#include "fieldtext/value_format.h"

namespace rowsplit {

int16_t FieldDefinition::formatValue(RecordBytes record, char* text) {
  *appendValue(record, text) = '\0';
  return static_cast<int16_t>(valueFormat(*this).nominalWidth);
}

int16_t FieldDefinition::fieldText(RecordBytes record, char* text) {
  *appendText(record, text) = '\0';
  return static_cast<int16_t>(valueFormat(*this).nominalWidth + (isQuoted() ? 2 : 0));
}

char* FieldDefinition::appendText(RecordBytes record, char* out) {
  if (!isQuoted()) return appendValue(record, out);
  *out++ = '"';
  out = appendValue(record, out);
  *out++ = '"';
  return out;
}

bool FieldDefinition::isQuoted() const {
  return csv != 0 && (kind == FieldKind::CHAR || display == Display::hex);
}

char* FieldDefinition::appendValue(RecordBytes record, char* out) {
  if (kind == FieldKind::CHAR && width != 0) length = width;
  return writeValue(valueFormat(*this), *this, record, out);
}

size_t FieldDefinition::maxTextLength() const {
  constexpr size_t kQuotes = 2;
  ValueFormat format = valueFormat(*this);
  size_t width = static_cast<size_t>(std::max(format.width, 0));
  // Two bytes for each byte a CHAR field shows: a hexadecimal cell, or a character that may be
  // a line feed still to become CR LF.
  if (kind == FieldKind::CHAR) return 2 * width + kQuotes;
  // A number's text is its width, or longer by at most a float's 39 digits before the point,
  // its sign and the point (the precision stays below the width).
  constexpr size_t kBeyondWidth = 48;
  return width + kBeyondWidth + kQuotes;
}

}  // namespace rowsplit
