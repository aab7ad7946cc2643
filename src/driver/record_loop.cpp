#include "driver/record_loop.h"

#include "listing/warning_line.h"

namespace rowsplit {

LoopEnd listRecords(const RecordDefinition& definition, RecordLine& line, RecordReader& reader,
                    ByteSource& data, DosOutput& out) {
  size_t recordSize = static_cast<size_t>(definition.recordSize);
  RecordBytes record;
  size_t bytesRead = 0;
  // Counted in 64 bits, so that the numbers go on past 32767.
  for (int64_t number = 1;; ++number) {
    // The lines of the records at hand go out before the loop waits for more data.
    if (reader.willRead() && !out.handOverLines()) return LoopEnd::outputFailed;
    if (!reader.next(data, record, bytesRead)) break;
    if (!line.write(number, record, out)) return LoopEnd::outputFailed;
    if (bytesRead != recordSize &&
        !writeWarningLine(out, number, definition.recordSize, static_cast<int64_t>(bytesRead))) {
      return LoopEnd::outputFailed;
    }
  }
  if (!out.handOverLines()) return LoopEnd::outputFailed;
  return reader.failed() ? LoopEnd::readError : LoopEnd::endOfData;
}

}  // namespace rowsplit
