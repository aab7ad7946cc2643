// What the checker reads of a data file: its size, and whether its first bytes read as a
// definition, for when the two files were given the wrong way round.
#ifndef ROWSPLIT_CHECK_READING_DATA_FACTS_H_
#define ROWSPLIT_CHECK_READING_DATA_FACTS_H_

#include <cstdint>
#include <optional>

#include "check/reading/file_reading.h"
#include "definitions/record_definition.h"
#include "platform/byte_source.h"

namespace rowsplit {

// A data file whose size the system does not know (a pipe, a device, a file of proc or sysfs:
// see ByteSource::regularFileSize) is measured by reading it, up to this many bytes; a regular
// file's size is the system's.
inline constexpr uint64_t kDataBytesCounted = uint64_t{1} << 30;

struct DataFacts {
  FileReading reading = FileReading::notGiven;
  // The bytes rowsplit would read; after a read error, those read before it.
  uint64_t size = 0;
  // The file was measured by reading and had more than kDataBytesCounted bytes: `size` is that
  // bound, and the file at least so long.
  bool sizeAtLeast = false;
  // When its start was asked for: the header line rowsplit would list by, with fields, that its
  // first bytes hold as text.
  std::optional<RecordDefinition> asDefinition;
};

// Opens `data` and measures it; reads its start too when `startWanted`.
DataFacts readDataFacts(ByteSource& data, bool startWanted);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_DATA_FACTS_H_
