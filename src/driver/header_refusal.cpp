/*
 * Judges the header's numbers in a fixed order, field count before record size, and gives the
 * first refusal its message and exit code.
 */
#include "driver/header_refusal.h"

#include "definitions/field_table.h"
#include "driver/run_dump.h"
#include "messages/messages.h"

namespace rowsplit {

// A fieldCount of -1 makes 0 elements and passes the first test; -2 makes 65535.
HeaderRefusal headerRefusal(const RecordDefinition& definition) {
  // The table has fieldCount + 1 elements, their number taken as an unsigned 16-bit number.
  if (static_cast<uint16_t>(definition.fieldCount + 1) > FieldTable::kMaxElements) {
    return HeaderRefusal::fieldCount;
  }
  if (definition.recordSize < 1) return HeaderRefusal::recordSizeBelowOne;
  if (definition.recordSize > kMaxRecordSize) return HeaderRefusal::recordSizeTooLarge;
  return HeaderRefusal::none;
}

std::string_view refusalMessage(HeaderRefusal refusal) {
  switch (refusal) {
    case HeaderRefusal::fieldCount:
      return messages::kTooManyFields;
    case HeaderRefusal::recordSizeBelowOne:
      return messages::kRecordSizeInvalid;
    case HeaderRefusal::recordSizeTooLarge:
    case HeaderRefusal::none:
      break;
  }
  return messages::kRecordSizeTooLarge;
}

// The refusal does not matter here: each one ends like a failed allocation, which runDump reports
// through these same values.
int refusalExitCode(HeaderRefusal) { return kExitNoMemory; }

}  // namespace rowsplit
