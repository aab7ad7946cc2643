// One check of a definition file, and of a data file beside it: the definition read by the very
// pass rowsplit makes, what the report shows of the reading, and everything found on the way.
#ifndef ROWSPLIT_CHECK_FINDINGS_DEFINITION_CHECK_H_
#define ROWSPLIT_CHECK_FINDINGS_DEFINITION_CHECK_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "check/common/check_options.h"
#include "check/findings/diagnostic_list.h"
#include "check/reading/file_reading.h"
#include "check/reading/source_lines.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/record_definition.h"
#include "platform/byte_source.h"

namespace rowsplit {

struct CheckResult {
  FileReading definitionReading = FileReading::ok;
  // The header line as rowsplit reads it, and what rowsplit refuses of it.
  RecordDefinition definition;
  HeaderRefusal refusal = HeaderRefusal::none;
  // The field table as rowsplit fills it, when the field count can be used.
  std::optional<FieldTable> table;
  // The line that defines field number i, for i from 1 to the field count; 0 for none.
  std::vector<uint64_t> definingLines;
  // The definition holds bytes that no text has (see RawFacts::holdsBinaryBytes).
  bool binaryDefinition = false;
  FileReading dataReading = FileReading::notGiven;
  // The bytes rowsplit would read of the data file; after a read error, those before it.
  uint64_t dataSize = 0;
  // The data file was measured by reading and had more than kDataBytesCounted bytes: dataSize is
  // that bound, and the file at least so long.
  bool dataSizeAtLeast = false;
  DiagnosticList diagnostics;
  // The definition's lines, to show under the findings on them.
  SourceLines sourceLines;
};

// Definition files are read to where rowsplit stops reading them, however far that is, and on
// for the checker's findings up to this many bytes more; a file longer than any definition (a
// data file given in its place, /dev/zero) is checked no further.
inline constexpr uint64_t kCheckedBytes = uint64_t{256} << 20;

// Checks the definition that `definition` holds, all that rowsplit reads of it and up to `limit`
// bytes more, and the size of `data` when it is not null, leaving out or raising findings as
// `options` say. Neither source is opened yet. When memory runs out (check/common/check_memory.h),
// the reading stops there, with a memory finding on the line it had come to. When `data`
// continues the definition's stream (one read once, as standard input in a pipe named for
// both), they are read as rowsplit reads them: the definition to its first Ctrl-Z, the data from
// the byte after it.
CheckResult checkDefinition(ByteSource& definition, ByteSource* data,
                            uint64_t limit = kCheckedBytes, const CheckOptions& options = {});

// The check that has no memory to stand on: nothing is read, and the memory finding says so.
CheckResult uncheckedForLackOfMemory();

// The check of a definition that is standard input, which an earlier check of the run read:
// nothing is read, and the finding says so.
CheckResult definitionReadBefore(const CheckOptions& options = {});

// Adds to `check`, made without a data file, a data file that is standard input, which an
// earlier check of the run read and which cannot be read again.
void addDataReadBefore(CheckResult& check);

// Adds to `check`, the second of two definition files named and one that holds binary bytes,
// the hint that it is most likely the data file of the earlier form
// "rowsplit-check DEFINITIONFILE DATAFILE".
void addDataFileHint(CheckResult& check);

// The exit status of a check: kCheckError when there is an error, or a silenced one that means
// rowsplit cannot list, kCheckWarnings when there are warnings, else kCheckClean
// (check/common/exit_status.h).
int exitStatusOf(const CheckResult& check);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_DEFINITION_CHECK_H_
