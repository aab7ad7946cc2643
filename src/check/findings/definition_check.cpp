#include "check/findings/definition_check.h"

#include <string>
#include <utility>

#include "check/common/exit_status.h"
#include "check/findings/field_findings.h"
#include "check/findings/header_findings.h"
#include "check/findings/line_findings.h"
#include "check/findings/raw_findings.h"
#include "check/reading/data_facts.h"
#include "check/reading/definition_reading.h"
#include "check/reading/limited_source.h"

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

// Reads the definition to the end of the file, adding the findings on what was read, and keeps
// in `line` the line the reading had come to. Returns how the reading went: the findings after
// the pass are made only of a reading that went to the end.
FileReading findInDefinition(LimitedSource& source, DefinitionCheck& check, uint64_t& line) {
  LineFindings lines(check.diagnostics);
  DefinitionReading reading(source, lines);
  FileReading status = reading.read(check.definition, check.table, check.refusal);
  line = reading.lineReached();
  if (status != FileReading::ok) return status;
  check.sourceLines = reading.takeSourceLines();
  // What the bytes tell comes first where it explains what follows at the same place.
  addRawFindings(reading.raw(), check.diagnostics);
  check.binaryDefinition = reading.raw().holdsBinaryBytes();
  addHeaderFindings(check.definition, reading.facts(), lines, check.diagnostics);
  if (check.table) {
    addFieldFindings(check.definition, *check.table, reading.facts(), check.diagnostics);
    check.definingLines = reading.facts().definingLines(*check.table, check.definition.fieldCount);
  }
  return FileReading::ok;
}

void addDataFindings(const DataFacts& data, const ByteSource& source, DefinitionCheck& check) {
  if (data.asDefinition) {
    check.diagnostics.add(fileDiagnostic(Finding::swappedFiles, FileRole::definition,
                                         {.fieldCount = data.asDefinition->fieldCount,
                                          .id = data.asDefinition->id,
                                          .recordSize = data.asDefinition->recordSize}));
  }
  if (data.reading == FileReading::cannotOpen) {
    check.diagnostics.add(fileDiagnostic(Finding::cannotOpen, FileRole::data)
                              .because(openReason(source.openFailure())));
  } else if (data.reading == FileReading::readError) {
    check.diagnostics.add(fileDiagnostic(Finding::readError, FileRole::data));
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

}  // namespace

DefinitionCheck checkDefinition(ByteSource& definition, ByteSource* data, uint64_t limit,
                                const CheckOptions& options) {
  DefinitionCheck check;
  check.diagnostics = DiagnosticList(DiagnosticList::kKept, options);
  LimitedSource limited(definition, limit);
  uint64_t line = 1;
  check.definitionReading = findInDefinition(limited, check, line);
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
                                .because(openReason(limited.openFailure())));
      break;
    case FileReading::readError:
      check.diagnostics.add(fileDiagnostic(Finding::readError, FileRole::definition));
      break;
    case FileReading::noMemory: {
      // On the line the reading had come to, where it stopped.
      Diagnostic diagnostic = fileDiagnostic(Finding::noMemory, FileRole::definition)
                                  .because(Reason::memoryWhileReading);
      diagnostic.line = line;
      check.diagnostics.add(std::move(diagnostic));
      break;
    }
    default:
      break;
  }
  if (data == nullptr) return check;
  DataFacts dataFacts = readDataFacts(*data, check.binaryDefinition);
  check.dataReading = dataFacts.reading;
  check.dataSize = dataFacts.size;
  check.dataSizeAtLeast = dataFacts.sizeAtLeast;
  addDataFindings(dataFacts, *data, check);
  return check;
}

DefinitionCheck uncheckedForLackOfMemory() {
  DefinitionCheck check;
  check.definitionReading = FileReading::noMemory;
  check.diagnostics.add(
      fileDiagnostic(Finding::noMemory, FileRole::definition).because(Reason::memoryBeforeReading));
  return check;
}

int exitStatusOf(const DefinitionCheck& check) {
  if (check.diagnostics.count(Severity::error) > 0) return kCheckError;
  return check.diagnostics.count(Severity::warning) > 0 ? kCheckWarnings : kCheckClean;
}

}  // namespace rowsplit
