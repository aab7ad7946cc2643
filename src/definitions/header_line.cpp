#include "definitions/record_definition.h"

#include "definitions/definition_reader.h"
#include "definitions/text_area.h"

namespace rowsplit {

int16_t RecordDefinition::readHeaderLine(const DefinitionFile& file) {
  DefinitionReader reader(file);
  reader.readNumber(id);
  storeText(title, reader.readWord());
  reader.readNumber(recordSize);
  reader.readNumber(reserved);
  reader.readNumber(fieldCount);
  return 0;
}

}  // namespace rowsplit
