// A field's place in the record and in the listing, as the definition checker's table shows
// it: the bytes it reads, and how wide its text is in a text-mode listing.
#ifndef ROWSPLIT_CHECK_REPORT_FIELD_LAYOUT_H_
#define ROWSPLIT_CHECK_REPORT_FIELD_LAYOUT_H_

#include <cstddef>
#include <string>

#include "definitions/field_definition.h"
#include "fieldtext/field_bytes.h"

namespace rowsplit {

// The fewest and the most characters the field's text takes, whatever the record holds.
struct ColumnWidth {
  size_t least = 0;
  size_t most = 0;
  bool operator==(const ColumnWidth&) const = default;
};

// Found by making the field's text, with the formatter the listing uses, from the records of
// `recordSize` bytes that give each conversion its shortest and its longest text. The bytes a
// field reads past the record are 0, as the listing reads them; a `recordSize` below 1 sets no
// end.
ColumnWidth columnWidth(const FieldDefinition& field, int recordSize);

// "3" for one byte, "0-3" for several, "なし" for none.
std::string bytesText(const FieldBytes& bytes);

// "6" when the width is fixed, "3-6" when it is not.
std::string widthText(const ColumnWidth& width);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_FIELD_LAYOUT_H_
