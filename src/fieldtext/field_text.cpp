// Turning one field of one record into its text.
#include "definitions/field_definition.h"

#include <algorithm>

#include "base/contract.h"
#include "fieldtext/value_format.h"

namespace rowsplit {

int16_t FieldDefinition::formatValue(RecordBytes record, char* text) {
  takeWidthAsLength();
  ValueFormat format = valueFormat(*this);
  char* end = writeValue(format, *this, record, text);
  ROWSPLIT_ASSERT(static_cast<size_t>(end - text) <= maxTextLength());
  *end = '\0';
  return static_cast<int16_t>(format.nominalWidth);
}

int16_t FieldDefinition::fieldText(RecordBytes record, char* text) {
  takeWidthAsLength();
  ValueFormat format = valueFormat(*this);
  char* end = writeText(format, isQuoted(), *this, record, text);
  ROWSPLIT_ASSERT(static_cast<size_t>(end - text) <= maxTextLength());
  *end = '\0';
  return static_cast<int16_t>(format.nominalWidth + (isQuoted() ? 2 : 0));
}

char* FieldDefinition::appendText(RecordBytes record, char* out) {
  takeWidthAsLength();
  char* end = writeText(valueFormat(*this), isQuoted(), *this, record, out);
  ROWSPLIT_ASSERT(static_cast<size_t>(end - out) <= maxTextLength());
  return end;
}

void FieldDefinition::takeWidthAsLength() {
  if (kind == FieldKind::CHAR && width != 0) length = width;
}

bool FieldDefinition::isQuoted() const {
  return csv != 0 && (kind == FieldKind::CHAR || display == Display::hex);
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
