// Filling the field table from the field lines of the definition file, in one pass.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_LINES_H_
#define ROWSPLIT_DEFINITIONS_FIELD_LINES_H_

#include "definitions/definition_file.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"

namespace rowsplit {

// Fills entry i of `table`, for i from 1 to definition.fieldCount, exactly as
// entry.readFieldLine(file, i) would, and gives every one of these entries the low byte of
// definition.csv. Reads the file once, in time linear in its size.
// REQUIRES: table.size() > definition.fieldCount, and those entries as constructed.
void readFieldLines(const DefinitionFile& file, const RecordDefinition& definition,
                    FieldTable& table);

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_LINES_H_
