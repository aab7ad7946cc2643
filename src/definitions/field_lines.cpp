#include "definitions/field_lines.h"

namespace rowsplit {

void readFieldLines(const DefinitionFile& file, const RecordDefinition& definition,
                    FieldTable& table) {
  for (int i = 1; i <= definition.fieldCount; ++i) {
    FieldEntry& entry = table[static_cast<uint16_t>(i)];
    entry.readFieldLine(file, static_cast<int16_t>(i));
    entry.csv = static_cast<uint8_t>(definition.csv);
  }
}

}  // namespace rowsplit
