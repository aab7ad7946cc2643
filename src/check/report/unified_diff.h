// A file's fixes as a unified diff of its bytes, as `diff -u` writes one, with three lines of
// context: lines are ended by line feeds alone, so that carriage returns and Shift-JIS text go
// through as they are, and `patch -p0` or `git apply -p0` makes the edits.
#ifndef ROWSPLIT_CHECK_REPORT_UNIFIED_DIFF_H_
#define ROWSPLIT_CHECK_REPORT_UNIFIED_DIFF_H_

#include <span>
#include <string>
#include <string_view>

#include "check/common/byte_edit.h"

namespace rowsplit {

// The diff that makes `edits` (in the order of their offsets, none meeting another) of `bytes`,
// the file `name` as it is; empty when there are no edits. The name stands on both header
// lines, in double quotes with C's escapes when it holds a blank, a control character, a quote
// or a backslash, as GNU diff writes such a name and patch reads it.
std::string unifiedDiff(std::string_view name, std::string_view bytes,
                        std::span<const ByteEdit> edits);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_UNIFIED_DIFF_H_
