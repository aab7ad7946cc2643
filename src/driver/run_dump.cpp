#include "driver/run_dump.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "definitions/definition_file.h"
#include "definitions/definition_pass.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "driver/header_refusal.h"
#include "driver/record_loop.h"
#include "driver/record_reader.h"
#include "listing/record_line.h"
#include "messages/messages.h"
#include "platform/file_name_text.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

// Lines up to this long are handed over with one write; longer ones in pieces.
constexpr size_t kMaxOutputBuffer = 1024 * 1024;

int reportFailure(DosOutput& out, int exitCode, std::string_view message) {
  out.write(message);
  out.endLine();
  return out.failed() ? kExitFileError : exitCode;
}

// A message on a named file: `before`, the name, `after`.
int reportFailure(DosOutput& out, int exitCode, std::string_view before, std::string_view name,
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
  // A pass that could not read on: the file failed, or the readers of its lines found no memory.
  auto passFailure = [&](DefinitionPass::Status status) {
    return status == DefinitionPass::Status::readError
               ? cannotReadDefinition()
               : reportFailure(out, kExitNoMemory, messages::kTooManyFields);
  };
  if (!definitionSource.open()) return cannotReadDefinition();
  DefinitionFile definitionFile(definitionSource);
  DefinitionPass pass(definitionFile);
  RecordDefinition definition;
  if (command.csv) definition.csv = 1;
  // The header line decides whether the run can go on before the rest of the file is read.
  if (DefinitionPass::Status status = pass.readHeader(definition);
      status != DefinitionPass::Status::ok) {
    return passFailure(status);
  }

  // A refused number and a memory that cannot be had are told alike, in the same order.
  HeaderRefusal refusal = headerRefusal(definition);
  std::optional<FieldTable> table;
  if (refusal != HeaderRefusal::fieldCount) {
    table = FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
  }
  if (!table) return reportFailure(out, kExitNoMemory, messages::kTooManyFields);
  if (refusal == HeaderRefusal::recordSizeBelowOne) {
    return reportFailure(out, kExitNoMemory, messages::kRecordSizeInvalid);
  }
  std::optional<RecordReader> reader;
  if (refusal == HeaderRefusal::none) {
    reader = RecordReader::create(static_cast<size_t>(definition.recordSize));
  }
  if (!reader) return reportFailure(out, kExitNoMemory, messages::kRecordSizeTooLarge);
  definition.fields = table->first();

  if (DefinitionPass::Status status = pass.readFields(definition, *table);
      status != DefinitionPass::Status::ok) {
    return passFailure(status);
  }
  // The record's line and the output buffer it is written in are sized by the record.
  RecordLine line(definition, *table);
  if (!line.ready() ||
      !out.ensureCapacity(
          std::max(std::min(line.maxLineLength(), kMaxOutputBuffer), line.maxPieceLength()))) {
    return reportFailure(out, kExitNoMemory, messages::kRecordSizeTooLarge);
  }

  definition.printRecordSetLine(out);
  definition.printFieldNames(out);
  if (out.failed()) return kExitFileError;
  if (!data.open()) {
    return reportFailure(out, kExitFileError, messages::kDataFile, command.dataFileName,
                         messages::kCannotOpen);
  }
  // The file named may have been replaced since it was looked at.
  if (data.isStandardOutput()) return refuseSelfListing();
  switch (listRecords(definition, line, *reader, data, out)) {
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
  InputFile data(command.dataFileName);
  return runDump(command, definition, data, out, errors);
}

}  // namespace rowsplit
