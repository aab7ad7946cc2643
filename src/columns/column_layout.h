// The columns of a frame made of a definition's records: one per listed field, in the listing's
// order, each with its name, the type of its values and the decoder that takes them out of a
// record (fieldvalue/field_decoder.h).
#ifndef ROWSPLIT_COLUMNS_COLUMN_LAYOUT_H_
#define ROWSPLIT_COLUMNS_COLUMN_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/allocation.h"
#include "columns/column_names.h"
#include "columns/loaded_definition.h"
#include "definitions/kind_table.h"
#include "fieldvalue/field_decoder.h"

namespace rowsplit {

// What a column holds, as the listing's text shows it: a number of a numpy dtype, a CHAR
// field's bytes (Python bytes), its characters (str), or no value at all (a float64 column of
// NaN, as read_csv gives an empty column).
struct Column {
  const FieldDefinition* field = nullptr;  // in the definition's table
  FieldDecoder decoder;
  ColumnName name;  // unique among the columns
};

// The dtype of a column of values of `kind`, as numpy names it: "uint8", "int16", ..., "float32";
// "object" for bytes and text; "float64" for no value.
std::string_view columnDtype(ValueKind kind);

// The bytes of one value of `kind` in a column of numbers; 0 for bytes, text and no value.
size_t columnElementBytes(ValueKind kind);

class ColumnLayout {
 public:
  // The columns of `loaded`'s listed fields; nothing when the memory cannot be had. `loaded`
  // must outlive the layout. REQUIRES: `loaded` holds a definition.
  static std::optional<ColumnLayout> create(const LoadedDefinition& loaded);

  size_t size() const { return size_; }
  const Column& operator[](size_t i) const {
    ROWSPLIT_ASSERT(i < size_);
    return columns_[i];
  }
  const Column* begin() const { return columns_.get(); }
  const Column* end() const { return columns_.get() + size_; }

 private:
  ColumnLayout(OwnedArray<Column> columns, size_t size)
      : columns_(std::move(columns)), size_(size) {}

  OwnedArray<Column> columns_;
  size_t size_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_COLUMNS_COLUMN_LAYOUT_H_
