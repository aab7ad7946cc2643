/*
 * Tests the header's numbers and maps a refusal to its message and exit code; when both numbers
 * are bad, the field count is the one reported.
 */
#include "definitions/header_refusal.h"

#include "definitions/field_table.h"
#include "messages/exit_codes.h"
#include "messages/messages.h"

namespace rowsplit {

HeaderRefusal headerRefusal(const RecordDefinition& definition) {
  if (fieldCountRefused(definition.fieldCount)) return HeaderRefusal::fieldCount;
  return recordSizeRefusal(definition.recordSize);
}

// 2620 gives 2621 elements and passes, 2621 gives 2622 and is refused; -1 gives 0 and passes,
// while -2 wraps to 65535 and is refused.
bool fieldCountRefused(int16_t fieldCount) {
  // The table has fieldCount + 1 elements, their number taken as an unsigned 16-bit number.
  return static_cast<uint16_t>(fieldCount + 1) > FieldTable::kMaxElements;
}

HeaderRefusal recordSizeRefusal(int16_t recordSize) {
  if (recordSize < 1) return HeaderRefusal::recordSizeBelowOne;
  // 21845 would need 3 x 21845 + 3 = 65538 bytes, above 65535.
  if (recordSize > kMaxRecordSize) return HeaderRefusal::recordSizeTooLarge;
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

int refusalExitCode(HeaderRefusal) { return kExitNoMemory; }

}  // namespace rowsplit
