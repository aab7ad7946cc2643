// Findings on the definition file's bytes before they are read as text: UTF-16 or UTF-8 where
// Shift-JIS is read, a byte-order mark, carriage returns that end no line, zero bytes, and text
// after the Ctrl-Z that ends the file.
#ifndef ROWSPLIT_CHECK_FINDINGS_RAW_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_RAW_FINDINGS_H_

#include "check/findings/diagnostic_list.h"
#include "check/reading/raw_facts.h"

namespace rowsplit {

// `namesShown` is true when a title or a field's name holds bytes from 0x80 up, which the
// listing shows: UTF-8 there is a warning, and a note where only comments hold it.
// REQUIRES: `raw` has been told every byte and finished.
void addRawFindings(const RawFacts& raw, bool namesShown, DiagnosticList& list);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_RAW_FINDINGS_H_
