#include "check/findings/definition_check.h"

#include <algorithm>
#include <string>

#include "check/common/exit_status.h"
#include "check/findings/field_findings.h"
#include "check/findings/header_findings.h"
#include "check/findings/line_findings.h"
#include "check/findings/line_part.h"
#include "check/findings/raw_findings.h"
#include "check/reading/data_facts.h"
#include "check/reading/definition_reading.h"
#include "check/reading/limited_source.h"
#include "definitions/data_after_definition.h"

namespace rowsplit {

namespace {

// What the finding on a file that cannot be opened says of why.
Reason openReason(OpenFailure failure) {
  switch (failure) {
    case OpenFailure::noSuchFile:
      return Reason::noSuchFile;
    case OpenFailure::isDirectory:
      return Reason::isDirectory;
    case OpenFailure::noPermission:
      return Reason::noPermission;
    case OpenFailure::other:
      break;
  }
  return Reason::openFailed;
}

// True when the title, or the name of a field the table defines, holds a byte from 0x80 up:
// text that the listing shows.
bool namesHoldHighBytes(const PassFacts& facts, const std::optional<FieldTable>& table) {
  auto high = [](const TokenFacts& token) {
    std::string_view text = token.read.text();
    return readFromText(token) && std::any_of(text.begin(), text.end(), [](char c) {
             return static_cast<unsigned char>(c) >= 0x80;
           });
  };
  if (high(facts.header()[headerToken(LinePart::title)])) return true;
  if (!table) return false;
  for (uint16_t n = 1; n < table->size(); ++n) {
    const FieldFacts* field = facts.field(static_cast<int16_t>(n));
    if ((*table)[n].number != 0 && field != nullptr &&
        high(field->parts[fieldToken(LinePart::name)]))
      return true;
  }
  return false;
}

// Reads the definition to the end of the file (to its Ctrl-Z, when `data` goes on in its
// stream), adding the findings on what was read, and keeps in `line` the line the reading had
// come to. Returns how the reading went: the findings after the pass are made only of a reading
// that went to the end.
FileReading findInDefinition(DefinitionReading& reading, LineFindings& lines,
                             const ByteSource* data, CheckResult& check, uint64_t& line) {
  FileReading status = reading.read(check.definition, check.table, check.refusal, data);
  line = reading.lineReached();
  if (status != FileReading::ok) return status;
  check.sourceLines = reading.takeSourceLines();
  // What the bytes tell comes first where it explains what follows at the same place.
  addRawFindings(reading.raw(), namesHoldHighBytes(reading.facts(), check.table),
                 check.diagnostics);
  check.binaryDefinition = reading.raw().holdsBinaryBytes();
  addHeaderFindings(check.definition, reading.facts(), lines, check.diagnostics);
  if (check.table) {
    addFieldFindings(check.definition, *check.table, reading.facts(), check.diagnostics);
    check.definingLines = reading.facts().definingLines(*check.table, check.definition.fieldCount);
  }
  // A carriage return alone within a line moves the file offsets of the bytes after it off
  // those a token's offset gives: only the line ends are fixed then, and the rest on the next
  // check.
  if (reading.raw().carriageReturnsAlone().count > 0) {
    check.diagnostics.dropFixesBut(Finding::carriageReturnAlone);
  }
  return FileReading::ok;
}

void addDataFindings(const DataFacts& data, const ByteSource& source, CheckResult& check) {
  if (data.asDefinition) {
    check.diagnostics.add(fileDiagnostic(Finding::swappedFiles, FileRole::definition,
                                         {.fieldCount = data.asDefinition->fieldCount,
                                          .id = data.asDefinition->id,
                                          .recordSize = data.asDefinition->recordSize}));
  }
  if (data.reading == FileReading::cannotOpen) {
    check.diagnostics.add(fileDiagnostic(Finding::cannotOpen, FileRole::data)
                              .because(openReason(source.openFailure()))
                              .stoppingListing());
  } else if (data.reading == FileReading::readError) {
    // What was read before the error is what rowsplit lists before it fails.
    check.diagnostics.add(
        fileDiagnostic(Finding::readError, FileRole::data,
                       {.byteCount = static_cast<int64_t>(data.size)})
            .because(data.size > 0 ? Reason::readFailedAfter : Reason::readFailed));
  } else if (check.definitionReading == FileReading::ok && check.refusal == HeaderRefusal::none &&
             !data.sizeAtLeast) {
    auto recordSize = static_cast<uint64_t>(check.definition.recordSize);
    uint64_t shortRecord = data.size % recordSize;
    if (shortRecord != 0) {
      check.diagnostics.add(
          fileDiagnostic(Finding::shortLastRecord, FileRole::data,
                         {.byteCount = static_cast<int64_t>(shortRecord),
                          .recordSize = static_cast<int64_t>(recordSize),
                          .record = static_cast<int64_t>(data.size / recordSize + 1)}));
    }
  }
}

void measureData(ByteSource& data, CheckResult& check) {
  DataFacts facts = readDataFacts(data, check.binaryDefinition);
  check.dataReading = facts.reading;
  check.dataSize = facts.size;
  check.dataSizeAtLeast = facts.sizeAtLeast;
  addDataFindings(facts, data, check);
}

}  // namespace

CheckResult checkDefinition(ByteSource& definition, ByteSource* data, uint64_t limit,
                            const CheckOptions& options) {
  CheckResult check;
  check.diagnostics = DiagnosticList(DiagnosticList::kKept, options);
  LimitedSource limited(definition, limit);
  LineFindings lines(check.diagnostics);
  DefinitionReading reading(limited, lines, options.fixes);
  uint64_t line = 1;
  check.definitionReading = findInDefinition(reading, lines, data, check, line);
  if (check.definitionReading == FileReading::readError && limited.memoryRanOut()) {
    check.definitionReading = FileReading::noMemory;
  }
  if (limited.cut()) {
    check.diagnostics.add(fileDiagnostic(Finding::fileTooLong, FileRole::definition,
                                         {.byteCount = static_cast<int64_t>(limited.delivered())}));
  }
  switch (check.definitionReading) {
    case FileReading::cannotOpen:
      check.diagnostics.add(fileDiagnostic(Finding::cannotOpen, FileRole::definition)
                                .because(openReason(limited.openFailure()))
                                .stoppingListing());
      break;
    case FileReading::readError:
      check.diagnostics.add(fileDiagnostic(Finding::readError, FileRole::definition)
                                .because(Reason::readFailed)
                                .stoppingListing());
      break;
    case FileReading::noMemory:
      // On the line the reading had come to, where it stopped: a finding of that line as a whole,
      // which stands at its first column, as compilers place one.
      check.diagnostics.add(
          diagnosticAt(Finding::noMemory, line, 1).because(Reason::memoryWhileReading));
      break;
    default:
      break;
  }
  if (data == nullptr) return check;
  if (!reading.dataFollows()) {
    measureData(*data, check);
    return check;
  }
  // One stream for both, as rowsplit reads it: the data is what follows the definition's first
  // Ctrl-Z, which only a reading that went to the end has reached.
  if (check.definitionReading != FileReading::ok) return check;
  limited.lift();
  DataAfterDefinition after(reading.file());
  measureData(after, check);
  return check;
}

CheckResult definitionReadBefore(const CheckOptions& options) {
  CheckResult check;
  check.diagnostics = DiagnosticList(DiagnosticList::kKept, options);
  check.definitionReading = FileReading::readBefore;
  check.diagnostics.add(fileDiagnostic(Finding::standardInputReadBefore, FileRole::definition));
  return check;
}

void addDataReadBefore(CheckResult& check) {
  check.dataReading = FileReading::readBefore;
  check.diagnostics.add(fileDiagnostic(Finding::standardInputReadBefore, FileRole::data));
}

void addDataFileHint(CheckResult& check) {
  check.diagnostics.add(fileDiagnostic(Finding::definitionsAsData, FileRole::definition));
}

CheckResult uncheckedForLackOfMemory() {
  CheckResult check;
  check.definitionReading = FileReading::noMemory;
  check.diagnostics.add(
      fileDiagnostic(Finding::noMemory, FileRole::definition).because(Reason::memoryBeforeReading));
  return check;
}

int exitStatusOf(const CheckResult& check) {
  const DiagnosticList& list = check.diagnostics;
  if (list.count(Severity::error) > 0 || list.silencedErrors() > 0) return kCheckError;
  return check.diagnostics.count(Severity::warning) > 0 ? kCheckWarnings : kCheckClean;
}

}  // namespace rowsplit
