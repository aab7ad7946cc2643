// The record loop: one record line per record of the data file, and the warning line after a
// short last record.
#ifndef ROWSPLIT_DRIVER_RECORD_LOOP_H_
#define ROWSPLIT_DRIVER_RECORD_LOOP_H_

#include "base/dos_output.h"
#include "definitions/record_definition.h"
#include "listing/record_line.h"
#include "platform/byte_source.h"
#include "records/record_reader.h"

namespace rowsplit {

enum class LoopEnd { endOfData, readError, outputFailed };

// Lists every record `reader` takes from `data`, numbered from 1 on, until the data ends, a read
// fails or the output refuses a line (the loop stops at once then).
LoopEnd listRecords(const RecordDefinition& definition, RecordLine& line, RecordReader& reader,
                    ByteSource& data, DosOutput& out);

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_RECORD_LOOP_H_
