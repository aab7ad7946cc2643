#include "check/reading/definition_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/common/check_memory.h"
#include "check/findings/field_findings.h"
#include "check/findings/header_findings.h"
#include "check/reading/definition_facts.h"
#include "check/reading/limited_source.h"
#include "check/reading/raw_facts.h"
#include "definitions/definition_file.h"
#include "definitions/definition_load.h"
#include "definitions/definition_pass.h"
#include "definitions/definition_reader.h"

namespace rowsplit {

namespace {

FileReading readingOf(DefinitionLoad::Status status) {
  switch (status) {
    case DefinitionLoad::Status::ok:
      break;
    case DefinitionLoad::Status::cannotOpen:
      return FileReading::cannotOpen;
    case DefinitionLoad::Status::readError:
      return FileReading::readError;
    case DefinitionLoad::Status::noMemory:
      return FileReading::noMemory;
  }
  return FileReading::ok;
}

// Passes on to the facts all that the pass reports, and keeps in `line` the line of the latest
// place reported before memory ran out: the line that the memory error names.
class PlaceWatch final : public DefinitionObserver {
 public:
  PlaceWatch(DefinitionFacts& facts, uint64_t& line) : facts_(facts), line_(line) {}

  void headerToken(size_t index, const DefinitionRead& read, uint64_t at) override {
    facts_.headerToken(index, read, at);
    notePlace(at);
  }
  void headerRead(const RecordDefinition& definition) override { facts_.headerRead(definition); }
  void candidateLine(uint64_t at, const DefinitionRead& number, bool firstOfNumber) override {
    notePlace(at);
    facts_.candidateLine(at, number, firstOfNumber);
  }
  void fieldToken(int16_t number, size_t index, const DefinitionRead& read, uint64_t at) override {
    notePlace(at);
    facts_.fieldToken(number, index, read, at);
  }
  void longLine(uint64_t at) override {
    notePlace(at);
    facts_.longLine(at);
  }
  void textPiece(uint64_t offset, std::string_view piece) override {
    facts_.textPiece(offset, piece);
  }

 private:
  void notePlace(uint64_t at) {
    if (!memoryRanOut()) line_ = facts_.positionOf(at).line;
  }

  DefinitionFacts& facts_;
  uint64_t& line_;
};

// Reads the definition as rowsplit loads it, to the end of the file, keeping what the
// observers learn, and in `line` the line it has come to. Returns how the reading went. The
// source's limit counts only from where rowsplit would stop reading.
FileReading readDefinition(LimitedSource& source, DefinitionCheck& check, uint64_t& line) {
  RawFacts raw;
  DefinitionFacts facts(check.diagnostics);
  PlaceWatch watch(facts, line);
  DefinitionLoad load(source, &watch, &raw);
  source.countAfter(load.pass());
  FileReading reading = readingOf(load.loadHeader(check.definition, check.table));
  if (reading != FileReading::ok) return reading;
  check.refusal = load.refusal();
  // rowsplit refuses such a header before it reads a field line.
  if (check.refusal != HeaderRefusal::none) source.startCounting();
  if (check.table) {
    reading = readingOf(load.loadFields(check.definition, *check.table, true));
    if (reading != FileReading::ok) return reading;
  }
  DefinitionFile& file = load.file();
  // The rest of the text, which a refused field count leaves unread, still goes to the facts
  // piece by piece; and what follows a Ctrl-Z is read for the raw facts alone.
  for (std::string_view piece; !(piece = file.next()).empty();) {
    facts.textPiece(facts.textEnd(), piece);
  }
  if (file.readError()) return FileReading::readError;
  facts.finish();
  check.sourceLines = facts.takeSourceLines();
  // What the bytes tell comes first where it explains what follows at the same place.
  raw.report(check.diagnostics);
  check.binaryDefinition = raw.holdsBinaryBytes();
  addHeaderFindings(check.definition, facts, check.diagnostics);
  if (check.table) {
    addFieldFindings(check.definition, *check.table, facts, check.diagnostics);
    check.definingLines.assign(
        static_cast<size_t>(std::max<int>(check.definition.fieldCount, 0)) + 1, 0);
    for (int n = 1; n <= check.definition.fieldCount; ++n) {
      const FieldFacts* field = facts.field(static_cast<int16_t>(n));
      if ((*check.table)[static_cast<uint16_t>(n)].number != 0 && field != nullptr) {
        check.definingLines[static_cast<size_t>(n)] = field->number.at.line;
      }
    }
  }
  return FileReading::ok;
}

// Bytes of the data file kept to see whether it reads as a definition.
constexpr size_t kDataHead = 4096;

// The data file's size: the system's for a regular file, else counted by reading, up to `bound`
// bytes and one more to tell whether the file goes on. When `headWanted`, its first kDataHead
// bytes are kept in `head`.
FileReading readDataSize(ByteSource& data, uint64_t bound, bool headWanted, uint64_t& size,
                         bool& atLeast, std::string& head) {
  if (!data.open()) return FileReading::cannotOpen;
  bool measured = data.regularFileSize(size);
  if (measured && !headWanted) return FileReading::ok;
  // On the heap, where the checker's memory reserve covers it: under a tight address-space
  // limit the stack may not grow by a block's worth.
  std::vector<uint8_t> block(measured ? kDataHead : size_t{64} * 1024);
  for (;;) {
    size_t wanted = measured
                        ? kDataHead - head.size()
                        : static_cast<size_t>(std::min<uint64_t>(block.size(), bound - size + 1));
    if (wanted == 0) return FileReading::ok;
    ptrdiff_t got = data.read(block.data(), wanted);
    if (got < 0) return FileReading::readError;
    if (got == 0) return FileReading::ok;
    if (headWanted && head.size() < kDataHead) {
      size_t taken = std::min(kDataHead - head.size(), static_cast<size_t>(got));
      head.append(reinterpret_cast<const char*>(block.data()), taken);
    }
    if (measured) continue;
    size += static_cast<uint64_t>(got);
    if (size > bound) {
      size = bound;
      atLeast = true;
      return FileReading::ok;
    }
  }
}

// True when `head`, the start of the data file, holds text whose header line rowsplit would
// list by, with fields: the two files were most likely given the wrong way round.
bool readsAsDefinition(std::string_view head, RecordDefinition& header) {
  if (head.empty() || head.find('\0') != std::string_view::npos) return false;
  DefinitionReader reader(head);
  header.readHeaderLine(reader);
  return !reader.anyCondition() && headerRefusal(header) == HeaderRefusal::none &&
         header.fieldCount >= 1;
}

}  // namespace

DefinitionCheck checkDefinition(ByteSource& definition, ByteSource* data, uint64_t limit,
                                const CheckOptions& options) {
  DefinitionCheck check;
  check.diagnostics = DiagnosticList(DiagnosticList::kKept, options);
  LimitedSource limited(definition, limit);
  uint64_t line = 1;
  check.definitionReading = readDefinition(limited, check, line);
  if (check.definitionReading == FileReading::readError && limited.memoryRanOut()) {
    check.definitionReading = FileReading::noMemory;
  }
  if (limited.cut()) {
    check.diagnostics.add(fileDiagnostic(Finding::fileTooLong, FileRole::definition,
                                         {.byteCount = static_cast<int64_t>(limited.delivered())}));
  }
  switch (check.definitionReading) {
    case FileReading::cannotOpen:
      check.diagnostics.add(fileDiagnostic(Finding::cannotOpen, FileRole::definition,
                                           {.openFailure = limited.openFailure()}));
      break;
    case FileReading::readError:
      check.diagnostics.add(fileDiagnostic(Finding::readError, FileRole::definition));
      break;
    case FileReading::noMemory: {
      // On the line the reading had come to, where it stopped.
      Diagnostic diagnostic = fileDiagnostic(Finding::noMemory, FileRole::definition);
      diagnostic.line = line;
      check.diagnostics.add(std::move(diagnostic));
      break;
    }
    default:
      break;
  }
  if (data == nullptr) return check;
  std::string head;
  check.dataReading = readDataSize(*data, kDataBytesCounted, check.binaryDefinition, check.dataSize,
                                   check.dataSizeAtLeast, head);
  RecordDefinition dataHeader;
  if (check.dataReading == FileReading::ok && check.binaryDefinition &&
      readsAsDefinition(head, dataHeader)) {
    check.diagnostics.add(fileDiagnostic(Finding::swappedFiles, FileRole::definition,
                                         {.fieldCount = dataHeader.fieldCount,
                                          .id = dataHeader.id,
                                          .recordSize = dataHeader.recordSize}));
  }
  if (check.dataReading == FileReading::cannotOpen) {
    check.diagnostics.add(
        fileDiagnostic(Finding::cannotOpen, FileRole::data, {.openFailure = data->openFailure()}));
  } else if (check.dataReading == FileReading::readError) {
    check.diagnostics.add(fileDiagnostic(Finding::readError, FileRole::data));
  } else if (check.definitionReading == FileReading::ok && check.refusal == HeaderRefusal::none &&
             !check.dataSizeAtLeast) {
    auto recordSize = static_cast<uint64_t>(check.definition.recordSize);
    uint64_t shortRecord = check.dataSize % recordSize;
    if (shortRecord != 0) {
      check.diagnostics.add(
          fileDiagnostic(Finding::shortLastRecord, FileRole::data,
                         {.byteCount = static_cast<int64_t>(shortRecord),
                          .recordSize = static_cast<int64_t>(recordSize),
                          .record = static_cast<int64_t>(check.dataSize / recordSize + 1)}));
    }
  }
  return check;
}

int exitStatusOf(const DefinitionCheck& check) {
  if (check.diagnostics.count(Severity::error) > 0) return kCheckError;
  return check.diagnostics.count(Severity::warning) > 0 ? kCheckWarnings : kCheckClean;
}

}  // namespace rowsplit
