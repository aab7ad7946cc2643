#include "definitions/field_line_readers.h"

#include <algorithm>
#include <tuple>

namespace rowsplit {

namespace {

// Ends a group's list of field numbers; no field has the number 0.
constexpr uint16_t kNoMember = 0;

// How far advance() takes a group: in a round, one read; a reader just begun, as far as it can.
constexpr bool kOneRead = true;
constexpr bool kAsFarAsThePieceGoes = false;

}  // namespace

bool FieldLineReaders::begin(uint16_t number, uint64_t position, TextPiece& piece) {
  // Read in a group of the readers' own until it waits, which most lines never do.
  Group& group = beginning_;
  group.reader.begin(kFieldTokens, position);
  group.done = false;
  group.first = group.last = number;
  nextMember_[number] = kNoMember;
  advance(group, piece, kAsFarAsThePieceGoes);
  lineEnd_ = group.done ? group.reader.lineEnd() : 0;
  if (group.done) return true;
  // Only a line whose parts run on past this piece waits among the others.
  if (groupCount_ == groupCapacity_) {
    size_t capacity = std::max<size_t>(8, 2 * groupCapacity_);
    OwnedArray<Group> larger = allocateArray<Group>(capacity);
    if (larger == nullptr) return false;
    std::copy_n(groups_.get(), groupCount_, larger.get());
    groups_ = std::move(larger);
    groupCapacity_ = capacity;
  }
  groups_[groupCount_++] = group;
  return true;
}

bool FieldLineReaders::readRound(TextPiece& piece) {
  bool progressed = false;
  for (size_t i = 0; i < groupCount_; ++i) {
    if (!groups_[i].done && advance(groups_[i], piece, kOneRead)) progressed = true;
  }
  joinGroups();
  return progressed;
}

template <bool kObserved>
bool FieldLineReaders::advance(Group& group, TextPiece& piece, bool oneRead) {
  LineTokenReader& reader = group.reader;
  bool completed = false;
  while (reader.readOn(piece)) {
    completed = true;
    do {
      take<kObserved>(group);
      reader.next();
    } while (!reader.done() && reader.refusing());
    if (reader.done()) {
      group.done = true;
      break;
    }
    if (oneRead) break;
  }
  return completed;
}

template <bool kObserved>
inline void FieldLineReaders::take(const Group& group) {
  const LineTokenReader& reader = group.reader;
  // A group that reads has at least one member.
  uint16_t number = group.first;
  do {
    entries_[number].takeFieldToken(reader.step(), reader.read());
    if constexpr (kObserved) {
      observer_->fieldToken(static_cast<int16_t>(number), reader.step(), reader.read(),
                            reader.tokenStart());
    }
    number = nextMember_[number];
  } while (number != kNoMember);
}

void FieldLineReaders::joinGroups() {
  Group* begin = groups_.get();
  Group* end = begin + groupCount_;
  // Only where two unfed groups stand at one place, or out of order, can two be joined, and
  // only then are they sorted.
  bool ordered = true;
  const Group* previous = nullptr;
  for (const Group* group = begin; group != end && ordered; ++group) {
    if (group->done || !group->reader.unfed()) continue;
    ordered = previous == nullptr || previous->reader.position() < group->reader.position();
    previous = group;
  }
  if (!ordered) {
    // Unfed groups first, ordered by place and step.
    auto key = [](const Group& g) {
      return std::make_tuple(g.done, !g.reader.unfed(), g.reader.position(), g.reader.step());
    };
    std::sort(begin, end, [&key](const Group& a, const Group& b) { return key(a) < key(b); });
    Group* into = nullptr;
    for (Group* group = begin; group != end && !group->done && group->reader.unfed(); ++group) {
      if (into != nullptr && into->reader.position() == group->reader.position() &&
          into->reader.step() == group->reader.step()) {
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

void FieldLineReaders::keepNumbersUpTo(int fieldCount) {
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
  joinGroups();
}

}  // namespace rowsplit
