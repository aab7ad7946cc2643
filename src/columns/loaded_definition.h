// A definition as rowsplit reads it, kept for reading records into columns: the header line and
// the field table that DefinitionLoad's one pass gives, or the same rebuilt from the values a
// copy of it was saved as (a definition sent to another process).
#ifndef ROWSPLIT_COLUMNS_LOADED_DEFINITION_H_
#define ROWSPLIT_COLUMNS_LOADED_DEFINITION_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/record_definition.h"
#include "platform/byte_source.h"

namespace rowsplit {

class LoadedDefinition {
 public:
  enum class Status {
    ok,
    cannotOpen,
    readError,  // the source failed before the pass had read all it reads
    noMemory,
    refused,  // rowsplit refuses the header line: refusal() says how
    invalid,  // saved values that no definition file gives
  };

  LoadedDefinition() = default;

  // Reads the definition in `source` (not opened yet) as rowsplit does.
  Status load(ByteSource& source);

  // Rebuilds a definition from the header line's values and its listed fields as they were
  // saved (number, name, kind, display, width, length, offset, bit position, as read).
  Status restore(const RecordDefinition& header, std::span<const FieldDefinition> listed);

  // The refusal of the last load or restore that returned refused.
  HeaderRefusal refusal() const { return refusal_; }

  // REQUIRES: the last load or restore returned ok.
  const RecordDefinition& definition() const { return definition_; }
  const FieldTable& table() const { return *table_; }
  size_t recordSize() const { return static_cast<size_t>(definition_.recordSize); }

 private:
  // Judges the header and makes the table; ok, refused or noMemory.
  Status makeTable();

  RecordDefinition definition_;
  std::optional<FieldTable> table_;
  HeaderRefusal refusal_ = HeaderRefusal::none;
};

// The display's name as the module spells it: "none", "unsigned", "hex", "chars", "signed".
std::string_view displayName(Display display);

// A field's length as the listing uses it: a CHAR field's width, when given, replaces it.
uint16_t lengthAsListed(const FieldDefinition& field);

}  // namespace rowsplit

#endif  // ROWSPLIT_COLUMNS_LOADED_DEFINITION_H_
