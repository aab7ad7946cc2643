#include "driver/run_dump.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "definitions/field_lines.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "driver/record_loop.h"
#include "driver/record_reader.h"
#include "listing/record_line.h"
#include "messages/messages.h"
#include "platform/file_name_text.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

// The buffer of 3 x recordSize + 3 bytes that the record size must fit.
constexpr int kMaxRecordSize = (65535 - 3) / 3;
static_assert(kMaxRecordSize == 21844);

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

int runDump(const CommandLine& command, const DefinitionFile& definitionFile, ByteSource& data,
            DosOutput& out) {
  if (!definitionFile.isOpen()) {
    return reportFailure(out, kExitFileError, messages::kDefinitionFile, command.definitionFileName,
                         messages::kCannotOpen);
  }
  RecordDefinition definition;
  if (command.csv) definition.csv = 1;
  definition.readHeaderLine(definitionFile);

  std::optional<FieldTable> table =
      FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
  if (!table) return reportFailure(out, kExitNoMemory, messages::kTooManyFields);
  if (definition.recordSize < 1) {
    return reportFailure(out, kExitNoMemory, messages::kRecordSizeInvalid);
  }
  std::optional<RecordReader> reader;
  if (definition.recordSize <= kMaxRecordSize) {
    reader = RecordReader::create(static_cast<size_t>(definition.recordSize));
  }
  if (!reader) return reportFailure(out, kExitNoMemory, messages::kRecordSizeTooLarge);
  definition.fields = table->first();

  readFieldLines(definitionFile, definition, *table);
  RecordLine line(definition, *table);
  out.ensureCapacity(
      std::max(std::min(line.maxLineLength(), kMaxOutputBuffer), line.maxPieceLength()));

  definition.printRecordSetLine(out);
  definition.printFieldNames(out);
  if (out.failed()) return kExitFileError;
  if (!data.open()) {
    return reportFailure(out, kExitFileError, messages::kDataFile, command.dataFileName,
                         messages::kCannotOpen);
  }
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

int runDump(const CommandLine& command, DosOutput& out) {
  DefinitionFile definition = DefinitionFile::load(command.definitionFileName);
  InputFile data(command.dataFileName);
  return runDump(command, definition, data, out);
}

}  // namespace rowsplit
