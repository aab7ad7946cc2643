/*
 * Sets the record number, the expected size and the bytes read between fixed message pieces, in
 * sentence order, and takes its result from endLine.
 */
#include "listing/warning_line.h"

#include "listing/listing_text.h"
#include "messages/messages.h"

namespace rowsplit {

bool writeWarningLine(DosOutput& out, int64_t recordNumber, int64_t recordSize, int64_t bytesRead) {
  out.write(messages::kWarningRecord);
  writeNumber(out, recordNumber);
  out.write(messages::kWarningIs);
  writeNumber(out, recordSize);
  out.write(messages::kWarningExpected);
  writeNumber(out, bytesRead);
  out.write(messages::kWarningOnly);
  return out.endLine();
}

}  // namespace rowsplit
