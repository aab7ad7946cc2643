/*
 * Steps through a contiguous table by the size of the class whose override runs.
 */
#include "definitions/field_definition.h"

namespace rowsplit {

FieldDefinition* FieldDefinition::elementAt(int16_t index) { return this + index; }

FieldDefinition* FieldEntry::elementAt(int16_t index) { return this + index; }

}  // namespace rowsplit
