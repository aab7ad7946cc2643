#include "definitions/definition_pass.h"

#include <algorithm>

#include "base/contract.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

DefinitionPass::DefinitionPass(DefinitionFile& file, DefinitionObserver* observer)
    : file_(file), observer_(observer), headerReader_(kHeaderTokens, 0), fieldReaders_(observer) {}

DefinitionPass::Status DefinitionPass::readHeader(RecordDefinition& definition) {
  header_ = &definition;
  while (!headerReader_.done()) {
    nextPiece();
    if (piece_.atEnd() && file_.readError()) return Status::readError;
    Status status = readPiece();
    if (status != Status::ok) return status;
  }
  if (observer_ != nullptr) observer_->headerRead(definition);
  return Status::ok;
}

DefinitionPass::Status DefinitionPass::readFields(const RecordDefinition& definition,
                                                  FieldTable& table, bool wholeFile) {
  ROWSPLIT_ASSERT(headerReader_.done());
  ROWSPLIT_ASSERT(static_cast<int>(definition.fieldCount) < static_cast<int>(table.size()));
  definition_ = &definition;
  table_ = &table;
  wholeFile_ = wholeFile;
  int fieldCount = std::max<int>(definition.fieldCount, 0);
  unfound_ = fieldCount;
  moveEarlyLines();
  for (;;) {
    Status status = readPiece();
    if (status != Status::ok) return status;
    if (finished() || piece_.atEnd()) break;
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
  if (observer_ != nullptr && !piece_.atEnd()) observer_->textPiece(piece_.start(), piece_.text());
}

DefinitionPass::Status DefinitionPass::readPiece() {
  // The header line first: when it ends in this piece, the scan and the readers of field lines
  // go over the piece only once the field count is known, and nothing of them is kept before.
  while (!headerReader_.done() && advanceHeader()) {
  }
  if (definition_ == nullptr && headerReader_.done()) return Status::ok;
  Status status = scanPiece();
  if (status != Status::ok) return status;
  // Every reader of a field line takes one read per round, so that readers that come to the same
  // place in the same step do so in the same round and can be joined before they read on. (The
  // header line's reader has read above as far as the piece goes.)
  while (fieldReaders_.readRound(piece_)) {
  }
  return Status::ok;
}

bool DefinitionPass::advanceHeader() {
  if (!headerReader_.readOn(piece_)) return false;
  do {
    header_->takeHeaderToken(headerReader_.step(), headerReader_.read());
    if (observer_ != nullptr) {
      observer_->headerToken(headerReader_.step(), headerReader_.read(),
                             headerReader_.tokenStart());
    }
    headerReader_.next();
  } while (!headerReader_.done() && headerReader_.refusing());
  return true;
}

DefinitionPass::Status DefinitionPass::scanPiece() {
  for (;;) {
    // Once every field number has its line, the rest of the file tells nothing: the scan would
    // stop before its next number, and nothing it reads until then counts.
    if (definition_ != nullptr && !wholeFile_ && unfound_ <= 0) scan_.stop();
    if (!scan_.findLine(piece_, observer_)) return Status::ok;
    int16_t number = scan_.number();
    int range =
        definition_ != nullptr ? definition_->fieldCount : static_cast<int>(kMaxFieldNumber);
    bool first = number >= 1 && number <= range && !hasLine(static_cast<uint16_t>(number));
    if (observer_ != nullptr)
      observer_->candidateLine(scan_.numberStart(), scan_.numberRead(), first);
    if (first) {
      Status status = beginFieldLine(static_cast<uint16_t>(number));
      if (status != Status::ok) return status;
    }
  }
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
  // The line's parts are read from the byte after its number.
  if (!fieldReaders_.begin(number, scan_.position(), piece_)) return Status::noMemory;
  // Most lines' parts are read to their line feed at once: the scan need not read them again.
  if (fieldReaders_.lineEnd() != 0) scan_.lineEndsAt(fieldReaders_.lineEnd());
  return Status::ok;
}

bool DefinitionPass::hasLine(uint16_t number) const {
  return entries_ != nullptr && entries_[number].number != 0;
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
    fieldReaders_.keepNumbersUpTo(fieldCount);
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

bool DefinitionPass::finished() const {
  return scan_.ended() && headerReader_.done() && fieldReaders_.allDone();
}

}  // namespace rowsplit
