// The warning line after a record shorter than the record size.
#ifndef ROWSPLIT_LISTING_WARNING_LINE_H_
#define ROWSPLIT_LISTING_WARNING_LINE_H_

#include <cstddef>
#include <cstdint>

#include "base/dos_output.h"

namespace rowsplit {

// Writes "警告:レコード N は、SIZEバイトのはずがREADバイトしかありませんでした。" (in Shift-JIS)
// and ends the line. Returns false when the output has failed.
bool writeWarningLine(DosOutput& out, int64_t recordNumber, int64_t recordSize, int64_t bytesRead);

}  // namespace rowsplit

#endif  // ROWSPLIT_LISTING_WARNING_LINE_H_
