#include "definitions/definition_pass.h"

#include <algorithm>
#include <tuple>

#include "base/contract.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

namespace {

// Ends a group's list of field numbers; no field has the number 0.
constexpr uint16_t kNoMember = 0;

size_t stepsOf(bool header) { return header ? kHeaderTokens.size() : kFieldTokens.size(); }

const LineToken& tokenOf(bool header, size_t step) {
  return header ? kHeaderTokens[step] : kFieldTokens[step];
}

}  // namespace

DefinitionPass::DefinitionPass(DefinitionFile& file, DefinitionObserver* observer)
    : file_(file), observer_(observer), scanRead_(ReadKind::line, kLineArea) {
  if (observer_ != nullptr) {
    // Without it the observer is told no line and column, and the pass goes on.
    lineFeeds_ = allocateArray<uint16_t>(DefinitionFile::kPieceSize);
  }
  headerGroup_.header = true;
  startStep(headerGroup_);
}

DefinitionPass::Status DefinitionPass::readHeader(RecordDefinition& definition) {
  header_ = &definition;
  if (observer_ != nullptr && lineFeeds_ == nullptr) return Status::noMemory;
  while (!headerGroup_.done) {
    nextPiece();
    if (atEnd_ && file_.readError()) return Status::readError;
    Status status = processPiece();
    if (status != Status::ok) return status;
  }
  if (observer_ != nullptr) observer_->headerRead(definition);
  return Status::ok;
}

DefinitionPass::Status DefinitionPass::readFields(const RecordDefinition& definition,
                                                  FieldTable& table, bool wholeFile) {
  ROWSPLIT_ASSERT(headerGroup_.done);
  ROWSPLIT_ASSERT(static_cast<int>(definition.fieldCount) < static_cast<int>(table.size()));
  definition_ = &definition;
  table_ = &table;
  wholeFile_ = wholeFile;
  headerKnown_ = true;
  int fieldCount = std::max<int>(definition.fieldCount, 0);
  unfound_ = fieldCount;
  transferEarlyEntries();
  for (;;) {
    Status status = processPiece();
    if (status != Status::ok) return status;
    if (finished() || atEnd_) break;
    nextPiece();
    if (atEnd_ && file_.readError()) return Status::readError;
  }
  for (int i = 1; i <= fieldCount; ++i) {
    table[static_cast<uint16_t>(i)].csv = static_cast<uint8_t>(definition.csv);
  }
  return Status::ok;
}

void DefinitionPass::nextPiece() {
  if (atEnd_) return;
  if (started_) {
    if (observer_ != nullptr && lineFeedCount_ > 0) {
      linesBeforePiece_ += lineFeedCount_;
      lineStartBeforePiece_ = pieceStart_ + lineFeeds_[lineFeedCount_ - 1] + 1;
    }
    pieceStart_ += piece_.size();
  }
  started_ = true;
  piece_ = file_.next();
  atEnd_ = piece_.empty();
  leadingWhitespace_ = leadingOther_ = SIZE_MAX;
  indexPieceLines();
  if (observer_ != nullptr && !atEnd_) observer_->textPiece(pieceStart_, piece_);
}

void DefinitionPass::indexPieceLines() {
  lineFeedCount_ = 0;
  if (lineFeeds_ == nullptr) return;
  for (size_t i = 0; i < piece_.size(); ++i) {
    if (piece_[i] == '\n') lineFeeds_[lineFeedCount_++] = static_cast<uint16_t>(i);
  }
}

TextPosition DefinitionPass::positionOf(uint64_t offset) const {
  if (lineFeeds_ == nullptr) return {};
  // A token that began in an earlier piece holds no line feed, so it began on the line around
  // the piece's start.
  if (offset < pieceStart_) {
    return {linesBeforePiece_ + 1, offset - lineStartBeforePiece_ + 1, offset};
  }
  uint64_t local = std::min<uint64_t>(offset - pieceStart_, piece_.size());
  const uint16_t* feeds = lineFeeds_.get();
  size_t before =
      static_cast<size_t>(std::lower_bound(feeds, feeds + lineFeedCount_, local) - feeds);
  uint64_t lineStart = before > 0 ? pieceStart_ + feeds[before - 1] + 1 : lineStartBeforePiece_;
  return {linesBeforePiece_ + before + 1, offset - lineStart + 1, offset};
}

DefinitionPass::Status DefinitionPass::processPiece() {
  // The header line first: when it ends in this piece, the scan and the readers of field lines
  // go over the piece only once the field count is known, and nothing of them is kept before.
  while (!headerGroup_.done && advance(headerGroup_)) {
  }
  if (!headerKnown_ && headerGroup_.done) return Status::ok;
  Status status = runScan();
  if (status != Status::ok) return status;
  // Every reader takes one read per round, so that readers that come to the same place in the
  // same step do so in the same round and can be joined before they read on.
  for (;;) {
    bool progressed = false;
    if (!headerGroup_.done) progressed = advance(headerGroup_);
    for (size_t i = 0; i < groupCount_; ++i) {
      if (!groups_[i].done && advance(groups_[i])) progressed = true;
    }
    mergeGroups();
    if (!progressed) return Status::ok;
  }
}

DefinitionPass::Status DefinitionPass::runScan() {
  while (scanStep_ != ScanStep::done) {
    // Once every field number has its line, the rest of the file tells nothing: the scan would
    // stop before its next number, and nothing it reads until then counts.
    if (headerKnown_ && !wholeFile_ && unfound_ <= 0) {
      scanStep_ = ScanStep::done;
      break;
    }
    bool wasStarted = scanRead_.started();
    scanPosition_ += feedFromPiece(scanRead_, scanPosition_);
    if (!scanRead_.complete() && atEnd_) scanRead_.finish();
    if (!scanRead_.complete()) break;
    if (scanStep_ == ScanStep::number) {
      // A line whose first token is no number, or that meets the end of the file, is passed
      // over: its conditions are cleared and its number counts as 0.
      int16_t number = scanRead_.stored() ? static_cast<int16_t>(scanRead_.value()) : 0;
      int range = headerKnown_ ? definition_->fieldCount : static_cast<int>(kMaxFieldNumber);
      bool first = number >= 1 && number <= range && !found(static_cast<uint16_t>(number));
      if (observer_ != nullptr) {
        uint64_t at = wasStarted || scanRead_.started() ? scanReadStart_ + scanRead_.skipped()
                                                        : scanPosition_;
        observer_->candidateLine(positionOf(at), scanRead_, first);
      }
      if (first) {
        Status status = spawn(number);
        if (status != Status::ok) return status;
      }
      scanStep_ = ScanStep::line;
      scanRead_ = DefinitionRead(ReadKind::line, kLineArea);
    } else {
      if (observer_ != nullptr && scanRead_.cutShort()) {
        observer_->longLine(positionOf(scanPosition_));
      }
      if (scanRead_.conditions().any()) {
        scanStep_ = ScanStep::done;
        break;
      }
      scanStep_ = ScanStep::number;
      scanRead_ = DefinitionRead(ReadKind::number);
    }
    scanReadStart_ = scanPosition_;
  }
  return Status::ok;
}

size_t DefinitionPass::feedFromPiece(DefinitionRead& read, uint64_t position) {
  size_t offset = static_cast<size_t>(position - pieceStart_);
  if (offset >= piece_.size()) return 0;
  std::string_view text = piece_.substr(offset);
  if (offset == 0 && !read.complete()) {
    if (!read.started()) {
      if (leadingWhitespace_ == SIZE_MAX)
        leadingWhitespace_ = findWhitespaceClass(piece_, 0, false);
      return read.feed(text, leadingWhitespace_, true);
    }
    if (read.kind() == ReadKind::word) {
      if (leadingOther_ == SIZE_MAX) leadingOther_ = findWhitespaceClass(piece_, 0, true);
      return read.feed(text, leadingOther_, false);
    }
  }
  return read.feed(text);
}

bool DefinitionPass::advance(Group& group) {
  group.fresh = false;
  group.position += feedFromPiece(group.read, group.position);
  if (!group.read.complete() && atEnd_) group.read.finish();
  if (!group.read.complete()) return false;
  takeRead(group);
  ++group.step;
  startStep(group);
  return true;
}

void DefinitionPass::startStep(Group& group) {
  while (group.step < stepsOf(group.header)) {
    const LineToken& token = tokenOf(group.header, group.step);
    group.readStart = group.position;
    if (!group.conditions.any()) {
      group.read = DefinitionRead(token.kind, token.capacity);
      group.fresh = true;
      return;
    }
    // Once a read has set a condition, every later read of the line fails without reading.
    group.conditions.failed = true;
    group.read = DefinitionRead::refused(token.kind);
    takeRead(group);
    ++group.step;
  }
  group.done = true;
}

void DefinitionPass::takeRead(Group& group) {
  group.conditions.add(group.read.conditions());
  if (group.header) {
    header_->takeHeaderToken(group.step, group.read);
    if (observer_ != nullptr) {
      observer_->headerToken(group.step, group.read, positionOf(tokenStart(group)));
    }
    return;
  }
  for (uint16_t number = group.first; number != kNoMember; number = nextMember_[number]) {
    target(number).takeFieldToken(group.step, group.read);
    if (observer_ != nullptr) {
      observer_->fieldToken(static_cast<int16_t>(number), group.step, group.read,
                            positionOf(tokenStart(group)));
    }
  }
}

uint64_t DefinitionPass::tokenStart(const Group& group) {
  // A read that took no token (refused, or met the end of the file first) stands where it is.
  return group.read.started() ? group.readStart + group.read.skipped() : group.position;
}

void DefinitionPass::mergeGroups() {
  Group* begin = groups_.get();
  Group* end = begin + groupCount_;
  // Groups stand in the order of their places as the scan made them, and keep it while each
  // reads its own part of the file: only where two fresh ones stand at one place, or out of
  // order, can two be joined, and only then are they sorted.
  bool ordered = true;
  const Group* previous = nullptr;
  for (const Group* group = begin; group != end && ordered; ++group) {
    if (group->done || !group->fresh) continue;
    ordered = previous == nullptr || previous->position < group->position;
    previous = group;
  }
  if (!ordered) {
    // Fresh groups first, ordered by place and step.
    auto key = [](const Group& g) { return std::make_tuple(g.done, !g.fresh, g.position, g.step); };
    std::sort(begin, end, [&key](const Group& a, const Group& b) { return key(a) < key(b); });
    Group* into = nullptr;
    for (Group* group = begin; group != end && !group->done && group->fresh; ++group) {
      if (into != nullptr && into->position == group->position && into->step == group->step) {
        nextMember_[into->last] = group->first;
        into->last = group->last;
        group->done = true;
      } else {
        into = group;
      }
    }
  }
  end = std::remove_if(begin, end, [](const Group& g) { return g.done; });
  groupCount_ = static_cast<size_t>(end - begin);
}

DefinitionPass::Status DefinitionPass::spawn(int16_t number) {
  auto n = static_cast<uint16_t>(number);
  if (!headerKnown_ && early_ == nullptr) {
    early_ = allocateArray<FieldEntry>(FieldTable::kMaxElements);
    if (early_ == nullptr) return Status::noMemory;
  }
  FieldDefinition& entry = target(n);
  ROWSPLIT_ASSERT(entry.number == 0);  // as constructed: no line has filled it
  entry.number = number;
  entry.kind = FieldKind::none;
  if (headerKnown_) --unfound_;
  Group group;
  group.first = group.last = n;
  nextMember_[n] = kNoMember;
  // The line's parts are read from the byte after its number. Most lines are read whole at
  // once; only one whose parts run on past this piece waits among the others.
  group.position = scanPosition_;
  startStep(group);
  while (!group.done && advance(group)) {
  }
  if (group.done) return Status::ok;
  if (groupCount_ == groupCapacity_) {
    size_t capacity = std::max<size_t>(8, 2 * groupCapacity_);
    OwnedArray<Group> larger = allocateArray<Group>(capacity);
    if (larger == nullptr) return Status::noMemory;
    std::copy_n(groups_.get(), groupCount_, larger.get());
    groups_ = std::move(larger);
    groupCapacity_ = capacity;
  }
  groups_[groupCount_++] = group;
  return Status::ok;
}

FieldDefinition& DefinitionPass::target(uint16_t number) {
  return headerKnown_ ? static_cast<FieldDefinition&>((*table_)[number])
                      : static_cast<FieldDefinition&>(early_[number]);
}

bool DefinitionPass::found(uint16_t number) {
  if (!headerKnown_ && early_ == nullptr) return false;
  return target(number).number != 0;
}

void DefinitionPass::transferEarlyEntries() {
  if (early_ == nullptr) return;
  int fieldCount = std::max<int>(definition_->fieldCount, 0);
  for (int n = 1; n <= fieldCount; ++n) {
    auto i = static_cast<uint16_t>(n);
    if (early_[i].number == 0) continue;
    (*table_)[i] = early_[i];
    --unfound_;
  }
  // Readers of lines whose numbers the field count leaves out read on for nobody.
  for (size_t g = 0; g < groupCount_; ++g) {
    Group& group = groups_[g];
    uint16_t kept = kNoMember;
    uint16_t last = kNoMember;
    for (uint16_t n = group.first; n != kNoMember;) {
      uint16_t following = nextMember_[n];
      if (n <= fieldCount) {
        if (kept == kNoMember) {
          kept = n;
        } else {
          nextMember_[last] = n;
        }
        last = n;
        nextMember_[n] = kNoMember;
      }
      n = following;
    }
    group.first = kept;
    group.last = last;
    if (kept == kNoMember) group.done = true;
  }
  mergeGroups();
  early_.reset();
}

bool DefinitionPass::readAsRowsplitDoes() const {
  if (atEnd_) return true;
  bool scanDone = scanStep_ == ScanStep::done || unfound_ <= 0;
  return headerKnown_ && headerGroup_.done && groupCount_ == 0 && scanDone;
}

bool DefinitionPass::finished() const {
  return scanStep_ == ScanStep::done && headerGroup_.done && groupCount_ == 0;
}

}  // namespace rowsplit
