#include "columns/column_layout.h"

#include <span>

#include "definitions/text_area.h"

namespace rowsplit {

std::string_view columnDtype(ValueKind kind) {
  switch (kind) {
    case ValueKind::none:
      break;
    case ValueKind::unsigned8:
      return "uint8";
    case ValueKind::unsigned16:
      return "uint16";
    case ValueKind::signed16:
      return "int16";
    case ValueKind::unsigned32:
      return "uint32";
    case ValueKind::signed32:
      return "int32";
    case ValueKind::float32:
      return "float32";
    case ValueKind::bytes:
    case ValueKind::text:
      return "object";
  }
  return "float64";
}

size_t columnElementBytes(ValueKind kind) { return valueBits(kind) / 8; }

std::optional<ColumnLayout> ColumnLayout::create(const LoadedDefinition& loaded) {
  const RecordDefinition& definition = loaded.definition();
  const FieldTable& table = loaded.table();
  size_t count = 0;
  for (int16_t i = 1; i <= definition.fieldCount; ++i) {
    if (table[static_cast<uint16_t>(i)].number != 0) ++count;
  }
  if (count == 0) return ColumnLayout(nullptr, 0);
  OwnedArray<Column> columns = allocateArray<Column>(count);
  OwnedArray<ColumnName> names = allocateArray<ColumnName>(count);
  OwnedArray<NameCount> counts = allocateArray<NameCount>(count);
  OwnedArray<bool> unnamed = allocateArray<bool>(count);
  if (!columns || !names || !counts || !unnamed) return std::nullopt;
  size_t at = 0;
  for (int16_t i = 1; i <= definition.fieldCount; ++i) {
    const FieldEntry& entry = table[static_cast<uint16_t>(i)];
    if (entry.number == 0) continue;
    columns[at].field = &entry;
    columns[at].decoder = FieldDecoder(entry);
    names[at] = fieldNameText(textOf(entry.name));
    ++at;
  }
  makeNamesUnique(std::span<ColumnName>(names.get(), count),
                  std::span<NameCount>(counts.get(), count), std::span<bool>(unnamed.get(), count));
  for (size_t i = 0; i < count; ++i) columns[i].name = names[i];
  return ColumnLayout(std::move(columns), count);
}

}  // namespace rowsplit
