// Filling the field table from the field lines of the definition file.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_LINES_H_
#define ROWSPLIT_DEFINITIONS_FIELD_LINES_H_

#include "definitions/definition_file.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"

namespace rowsplit {

// Has entry i of `table` read the first line of `file` numbered i, for i from 1 to
// definition.fieldCount, and gives every one of these entries the low byte of definition.csv.
// REQUIRES: table.size() > definition.fieldCount.
void readFieldLines(const DefinitionFile& file, const RecordDefinition& definition,
                    FieldTable& table);

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_LINES_H_
