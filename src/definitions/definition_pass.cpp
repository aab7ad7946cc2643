#include "definitions/definition_pass.h"

#include <algorithm>

#include "base/contract.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

DefinitionPass::DefinitionPass(TextModeFile& file, PassObserver* observer)
    : file_(file), observer_(observer), headerReader_(kHeaderTokens, 0), fieldReaders_(observer) {
  // Both wait, at the text's start, for its first piece.
  schedule_.put(kScan, scanKey(), false);
  schedule_.put(kHeader, headerKey(), false);
}

DefinitionPass::Status DefinitionPass::readHeader(RecordDefinition& definition) {
  header_ = &definition;
  while (!headerReader_.done()) {
    if (Status status = runPiece(true); status != Status::ok) return status;
    if (headerReader_.done()) break;
    nextPiece();
    if (piece_.atEnd() && file_.readError()) return Status::readError;
  }
  return Status::ok;
}

DefinitionPass::Status DefinitionPass::readFields(const RecordDefinition& definition,
                                                  FieldTable& table, bool wholeText) {
  ROWSPLIT_ASSERT(headerReader_.done());
  ROWSPLIT_ASSERT(static_cast<int>(definition.fieldCount) < static_cast<int>(table.size()));
  definition_ = &definition;
  table_ = &table;
  wholeText_ = wholeText;
  int fieldCount = std::max<int>(definition.fieldCount, 0);
  unfound_ = fieldCount;
  range_ = definition.fieldCount;
  moveEarlyLines();
  if (scanScheduled_ && scanHasNoMoreToFind()) {
    schedule_.remove(kScan, scanKey());
    scanScheduled_ = false;
  }
  for (;;) {
    if (Status status = runPiece(false); status != Status::ok) return status;
    if (schedule_.empty()) break;
    // At the end of the text every read completes: nothing is left to wait.
    ROWSPLIT_ASSERT(!piece_.atEnd());
    nextPiece();
    if (piece_.atEnd() && file_.readError()) return Status::readError;
  }
  for (int i = 1; i <= fieldCount; ++i) {
    table[static_cast<uint16_t>(i)].csv = static_cast<uint8_t>(definition.csv);
  }
  return Status::ok;
}

void DefinitionPass::nextPiece() {
  if (piece_.atEnd()) return;
  piece_.moveTo(file_.next());
  schedule_.startPiece(piece_.start(), piece_.text().size(), piece_.atEnd());
  if (observer_ != nullptr && !piece_.atEnd()) observer_->textPiece(piece_.start(), piece_.text());
}

DefinitionPass::Status DefinitionPass::runPiece(bool untilHeaderRead) {
  while (schedule_.leastKey() != ReadSchedule::kNoKey) {
    Cursor cursor = schedule_.takeLeast();
    if (cursor == kScan) {
      if (Status status = runScan(); status != Status::ok) return status;
    } else if (cursor == kHeader) {
      if (runHeader() && untilHeaderRead) return Status::ok;
    } else {
      runGroup(static_cast<FieldLineReaders::Group>(cursor - kFirstGroup));
    }
  }
  return Status::ok;
}

bool DefinitionPass::runHeader() {
  for (;;) {
    if (!headerReader_.readOn(piece_)) {
      schedule_.put(kHeader, headerKey(), false);
      return false;
    }
    do {
      header_->takeHeaderToken(headerReader_.step(), headerReader_.read());
      if (observer_ != nullptr) {
        observer_->headerToken(headerReader_.step(), headerReader_.read(),
                               headerReader_.tokenStart());
      }
      headerReader_.next();
    } while (!headerReader_.done() && headerReader_.refusing());
    if (headerReader_.done()) {
      if (observer_ != nullptr) observer_->headerRead(*header_);
      return true;
    }
    if (!schedule_.readsFirst(headerKey())) {
      schedule_.put(kHeader, headerKey(), false);
      return false;
    }
  }
}

DefinitionPass::Status DefinitionPass::runScan() {
  for (;;) {
    switch (scan_.readOn(piece_, observer_)) {
      case NumberedLineScan::Read::waiting:
        schedule_.put(kScan, scanKey(), false);
        return Status::ok;
      case NumberedLineScan::Read::ended:
        scanScheduled_ = false;
        return Status::ok;
      case NumberedLineScan::Read::passedOver:
        break;
      case NumberedLineScan::Read::found:
        if (Status status = lineFound(); status != Status::ok) return status;
        // Once every field number has its line, the rest of the file tells nothing: the search
        // would stop before its next number, and nothing it reads until then counts.
        if (scanHasNoMoreToFind()) {
          scanScheduled_ = false;
          return Status::ok;
        }
        break;
    }
    if (!schedule_.readsFirst(scanKey())) {
      schedule_.put(kScan, scanKey(), false);
      return Status::ok;
    }
  }
}

void DefinitionPass::runGroup(FieldLineReaders::Group group) {
  // Nothing is put in the schedule while a group reads.
  uint64_t bound = schedule_.readBound();
  FieldLineReaders::Read read = fieldReaders_.readWhile(
      group, piece_, [bound](const LineTokenReader& reader) { return keyOf(reader) < bound; });
  // It waits at the next key held, or with its read under way at the piece's end.
  if (read != FieldLineReaders::Read::done) putGroup(group, groupKey(group));
}

void DefinitionPass::putGroup(FieldLineReaders::Group group, uint64_t key) {
  // A read that has taken nothing yet is joinable: from the same place in the same step, two
  // readers read the same.
  Cursor holder = schedule_.put(static_cast<Cursor>(kFirstGroup + group), key,
                                fieldReaders_.reader(group).unfed());
  if (holder != ReadSchedule::kNoCursor) {
    fieldReaders_.join(static_cast<FieldLineReaders::Group>(holder - kFirstGroup), group);
  }
}

uint64_t DefinitionPass::headerKey() const {
  return ReadSchedule::key(headerReader_.position(),
                           kHeaderRank + static_cast<unsigned>(headerReader_.step()));
}

uint64_t DefinitionPass::scanKey() const { return ReadSchedule::key(scan_.position(), kScanRank); }

uint64_t DefinitionPass::groupKey(FieldLineReaders::Group group) const {
  return keyOf(fieldReaders_.reader(group));
}

DefinitionPass::Status DefinitionPass::lineFound() {
  int16_t number = scan_.number();
  bool first = number >= 1 && number <= range_ && !hasLine(static_cast<uint16_t>(number));
  if (observer_ != nullptr)
    observer_->candidateLine(scan_.numberStart(), scan_.numberRead(), first);
  return first ? beginFieldLine(static_cast<uint16_t>(number)) : Status::ok;
}

DefinitionPass::Status DefinitionPass::beginFieldLine(uint16_t number) {
  if (entries_ == nullptr) {
    // Before the field count is known: lines for every number the table may hold.
    early_ = allocateArray<FieldEntry>(FieldTable::kMaxElements);
    if (early_ == nullptr) return Status::noMemory;
    entries_ = early_.get();
    fieldReaders_.fillInto(entries_);
  }
  FieldDefinition& entry = entries_[number];
  ROWSPLIT_ASSERT(entry.number == 0);  // as constructed: no line has filled it
  entry.number = static_cast<int16_t>(number);
  entry.kind = FieldKind::none;
  if (definition_ != nullptr) --unfound_;
  // The line's parts are read from the byte after its number, ahead of the scan's pass over the
  // line. Most lines are read to their end so, and the scan goes on from their line feed.
  if (readLineAtOnce(number) == FieldLineReaders::Read::done) {
    if (fieldReaders_.lineEnd() != 0) scan_.lineEndsAt(fieldReaders_.lineEnd());
    return Status::ok;
  }
  FieldLineReaders::Group group = fieldReaders_.keep();
  if (group == FieldLineReaders::kNoGroup || !schedule_.reserve(kFirstGroup + group + 1)) {
    return Status::noMemory;
  }
  putGroup(group, groupKey(group));
  return Status::ok;
}

FieldLineReaders::Read DefinitionPass::readLineAtOnce(uint16_t number) {
  uint64_t position = scan_.position();
  // The scan's next number stands after at most 254 bytes of the line: the reader reads up to
  // there, and to the least cursor held, whatever their ranks, for a place before that cursor's.
  TextPiece before = piece_.upTo(
      std::min(position + (kLineArea - 1), ReadSchedule::positionOf(schedule_.readBound())));
  return fieldReaders_.begin(number, position, before);
}

bool DefinitionPass::hasLine(uint16_t number) const {
  return entries_ != nullptr && entries_[number].number != 0;
}

bool DefinitionPass::scanHasNoMoreToFind() const {
  return unfound_ <= 0 && definition_ != nullptr && !wholeText_;
}

void DefinitionPass::moveEarlyLines() {
  FieldEntry* table = table_->first();
  if (early_ != nullptr) {
    int fieldCount = std::max<int>(definition_->fieldCount, 0);
    for (int n = 1; n <= fieldCount; ++n) {
      auto i = static_cast<uint16_t>(n);
      if (early_[i].number == 0) continue;
      (*table_)[i] = early_[i];
      --unfound_;
    }
    // Readers of lines whose numbers the field count leaves out read on for nobody.
    fieldReaders_.keepNumbersUpTo(fieldCount, [this](FieldLineReaders::Group group) {
      schedule_.remove(static_cast<Cursor>(kFirstGroup + group), groupKey(group));
    });
  }
  entries_ = table;
  fieldReaders_.fillInto(entries_);
  early_.reset();
}

bool DefinitionPass::readAsRowsplitDoes() const {
  if (piece_.atEnd()) return true;
  bool scanDone = scan_.ended() || unfound_ <= 0;
  return definition_ != nullptr && headerReader_.done() && fieldReaders_.allDone() && scanDone;
}

}  // namespace rowsplit
