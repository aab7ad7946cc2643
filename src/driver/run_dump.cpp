#include "driver/run_dump.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "definitions/data_after_definition.h"
#include "definitions/definition_load.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/record_definition.h"
#include "driver/record_loop.h"
#include "listing/record_line.h"
#include "messages/messages.h"
#include "platform/file_name_text.h"
#include "platform/input_file.h"
#include "records/record_reader.h"

namespace rowsplit {

namespace {

// Lines up to this long are handed over with one write; longer ones in pieces.
constexpr size_t kMaxOutputBuffer = 1024 * 1024;

// The failures are told out of line, so that their code stays out of the way of the record loop,
// which link-time optimisation compiles into the same function.
[[gnu::cold, gnu::noinline]] int reportFailure(DosOutput& out, int exitCode,
                                               std::string_view message) {
  out.write(message);
  out.endLine();
  return out.failed() ? kExitFileError : exitCode;
}

// A message on a named file: `before`, the name, `after`.
[[gnu::cold, gnu::noinline]] int reportFailure(DosOutput& out, int exitCode,
                                               std::string_view before, std::string_view name,
                                               std::string_view after) {
  out.write(before);
  writeFileName(out, name);
  out.write(after);
  out.endLine();
  return out.failed() ? kExitFileError : exitCode;
}

}  // namespace

int runDump(const CommandLine& command, ByteSource& definitionSource, ByteSource& data,
            DosOutput& out, DosOutput& errors) {
  // Listing a file onto itself would read the listing back and grow the file without end. The
  // refusal is told on standard error, unless that is the same file, which stays as it was.
  auto refuseSelfListing = [&] {
    if (data.isStandardError()) return kExitFileError;
    return reportFailure(errors, kExitFileError, messages::kDataFile, command.dataFileName,
                         messages::kIsStandardOutput);
  };
  if (data.isStandardOutput()) return refuseSelfListing();
  auto cannotReadDefinition = [&] {
    return reportFailure(out, kExitFileError, messages::kDefinitionFile, command.definitionFileName,
                         messages::kCannotOpen);
  };
  // A refused number, and memory that cannot be had for what a number sizes, are told alike.
  auto refuse = [&](HeaderRefusal refusal) {
    return reportFailure(out, refusalExitCode(refusal), refusalMessage(refusal));
  };
  // A load that could not go on: the file failed, or the table or the pass found no memory.
  auto loadFailure = [&](DefinitionLoad::Status status) {
    return status == DefinitionLoad::Status::noMemory ? refuse(HeaderRefusal::fieldCount)
                                                      : cannotReadDefinition();
  };
  DefinitionLoad load(definitionSource);
  RecordDefinition definition;
  if (command.csv) definition.csv = 1;
  std::optional<FieldTable> table;
  if (DefinitionLoad::Status status = load.loadHeader(definition, table);
      status != DefinitionLoad::Status::ok) {
    return loadFailure(status);
  }
  // The refusals in their order; a record buffer that cannot be had is refused as a record size
  // too large.
  if (HeaderRefusal refusal = load.refusal(); refusal != HeaderRefusal::none)
    return refuse(refusal);
  std::optional<RecordReader> reader =
      RecordReader::create(static_cast<size_t>(definition.recordSize));
  if (!reader) return refuse(HeaderRefusal::recordSizeTooLarge);

  if (DefinitionLoad::Status status = load.loadFields(definition, *table);
      status != DefinitionLoad::Status::ok) {
    return loadFailure(status);
  }
  // The record's line and the output buffer it is written in are sized by the record.
  RecordLine line(definition, *table);
  if (!line.ready() ||
      !out.ensureCapacity(
          std::max(std::min(line.maxLineLength(), kMaxOutputBuffer), line.maxPieceLength()))) {
    return refuse(HeaderRefusal::recordSizeTooLarge);
  }

  definition.printRecordSetLine(out);
  definition.printFieldNames(out);
  if (out.failed()) return kExitFileError;
  // One stream for both files, read once: the data follows the definition's Ctrl-Z.
  DataAfterDefinition dataAfterDefinition(load.file());
  ByteSource& records = data.continues(definitionSource) ? dataAfterDefinition : data;
  if (!records.open()) {
    return reportFailure(out, kExitFileError, messages::kDataFile, command.dataFileName,
                         messages::kCannotOpen);
  }
  // The file named may have been replaced since it was looked at.
  if (data.isStandardOutput()) return refuseSelfListing();
  switch (listRecords(definition, line, *reader, records, out)) {
    case LoopEnd::endOfData:
      return kExitSuccess;
    case LoopEnd::readError:
      return reportFailure(out, kExitFileError, messages::kDataFile, command.dataFileName,
                           messages::kReadError);
    case LoopEnd::outputFailed:
      break;
  }
  return kExitFileError;
}

int runDump(const CommandLine& command, DosOutput& out, DosOutput& errors) {
  InputFile definition(command.definitionFileName);
  InputFile data(command.dataFileName, definition);
  return runDump(command, definition, data, out, errors);
}

}  // namespace rowsplit
