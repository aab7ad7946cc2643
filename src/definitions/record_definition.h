// The record set as the definition file's header line describes it. Reading the header line is
// in definitions/header_line.cpp, printing the listing's two header blocks in
// listing/header_blocks.cpp.
#ifndef ROWSPLIT_DEFINITIONS_RECORD_DEFINITION_H_
#define ROWSPLIT_DEFINITIONS_RECORD_DEFINITION_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/dos_output.h"
#include "definitions/definition_reader.h"
#include "definitions/field_definition.h"
#include "definitions/token_read.h"

namespace rowsplit {

class RecordDefinition {
 public:
  // The title keeps at most 38 bytes of its word.
  static constexpr size_t kTitleArea = 39;

  // A record set with no title, no fields and every number 0.
  RecordDefinition() = default;

  // Reads the header line with `reader`, which stands at the start of the file: id, title,
  // record size, reserved number and field count. Once a token fails to read, it and every later
  // one are left as they were (a title read after a failure is empty). Returns 0.
  int16_t readHeaderLine(DefinitionReader& reader);

  // Stores the header line's token `index` (see kHeaderTokens) as `read` gives it.
  void takeHeaderToken(size_t index, const TokenRead& read);

  // Writes the record-set line and, in text mode, a rule line. Returns 0.
  int16_t printRecordSetLine(DosOutput& out) const;

  // Writes the field-name line and, in text mode, a rule line, reaching field i through
  // fields->elementAt(i). Returns the number of fields listed.
  int16_t printFieldNames(DosOutput& out) const;

  int16_t id = 0;
  int16_t recordSize = 0;
  uint16_t reserved = 0;
  int16_t fieldCount = 0;
  uint16_t csv = 0;
  // Element 0 of the field table, or null when the table has no element.
  FieldDefinition* fields = nullptr;
  std::array<char, kTitleArea> title{};
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_RECORD_DEFINITION_H_
