#include "definitions/record_definition.h"

#include "definitions/line_tokens.h"
#include "definitions/text_area.h"

namespace rowsplit {

int16_t RecordDefinition::readHeaderLine(DefinitionReader& reader) {
  for (size_t i = 0; i < kHeaderTokens.size(); ++i) {
    takeHeaderToken(i, reader.read(kHeaderTokens[i].kind, kHeaderTokens[i].capacity));
  }
  return 0;
}

void RecordDefinition::takeHeaderToken(size_t index, const TokenRead& read) {
  switch (index) {
    case 0:
      if (read.stored()) id = static_cast<int16_t>(read.value());
      break;
    case 1:
      // A word is always stored, empty after a failure.
      storeWord(title, read.textBeforeZeroByte());
      break;
    case 2:
      if (read.stored()) recordSize = static_cast<int16_t>(read.value());
      break;
    case 3:
      if (read.stored()) reserved = read.value();
      break;
    case 4:
      if (read.stored()) fieldCount = static_cast<int16_t>(read.value());
      break;
  }
}

}  // namespace rowsplit
