#include "definitions/field_lines.h"

#include "definitions/definition_reader.h"

namespace rowsplit {

void readFieldLines(const DefinitionFile& file, const RecordDefinition& definition,
                    FieldTable& table) {
  // readFieldLine's search for any wanted number passes over the same candidate lines in the
  // same order, and stops at the first one that carries that number. So a single scan over
  // the candidates finds the first line of every number; each is read from where the number
  // ends, as the search would.
  int fieldCount = definition.fieldCount;
  int unfound = fieldCount > 0 ? fieldCount : 0;
  DefinitionReader reader(file);
  reader.readLine(FieldDefinition::kLineArea);  // the header line
  while (unfound > 0 && !reader.anyCondition()) {
    int16_t number = 0;
    reader.readNumber(number);
    if (reader.anyCondition()) {
      number = 0;
      reader.clearState();
    }
    if (number >= 1 && number <= fieldCount) {
      FieldEntry& entry = table[static_cast<uint16_t>(number)];
      if (entry.number == 0) {
        DefinitionReader line(file.text(), reader.position());
        entry.readFieldTokens(line, number);
        --unfound;
      }
    }
    reader.readLine(FieldDefinition::kLineArea);
  }
  for (int i = 1; i <= fieldCount; ++i) {
    table[static_cast<uint16_t>(i)].csv = static_cast<uint8_t>(definition.csv);
  }
}

}  // namespace rowsplit
