// The readers of the field lines' parts: for every field line the pass has found, a reader of
// the tokens after its number (LineTokenReader over kFieldTokens), which fills that field's
// entry as readFieldTokens would. Readers of different lines that come to stand at one place in
// one step, before either has read on, would read the same bytes the same way from there: they
// are joined into one group, which reads once for all its members.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_
#define ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_

#include <cstddef>
#include <cstdint>

#include "base/growing_array.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/line_token_reader.h"
#include "definitions/pass_observer.h"
#include "definitions/text_piece.h"

namespace rowsplit {

class FieldLineReaders {
 public:
  // Groups are numbered from 0; kNoGroup is none.
  using Group = uint16_t;
  static constexpr Group kNoGroup = UINT16_MAX;
  // Groups held without allocating.
  static constexpr size_t kInlineGroups = 14;

  // What a reader's reads came to.
  enum class Read {
    waiting,  // the piece ended before the read did
    read,     // the read was complete and every member has taken it
    done,     // that was the line's last part: the reader has ended
  };

  // Readers that tell `observer` (when not null) every token they take.
  explicit FieldLineReaders(PassObserver* observer) : observer_(observer) {}
  FieldLineReaders(const FieldLineReaders&) = delete;
  FieldLineReaders& operator=(const FieldLineReaders&) = delete;

  // The entries the readers fill from now on: element n for field number n. They must hold every
  // number a reader is begun for.
  void fillInto(FieldEntry* entries) { entries_ = entries; }

  // Begins the reader of field `number`'s line, whose parts begin at `position`, and reads them
  // as far as `piece` goes: most lines are read to their end so (done, and lineEnd() tells where
  // it is). A reader that waits is made a group with keep().
  Read begin(uint16_t number, uint64_t position, TextPiece& piece) {
    beginning_.reader.begin(kFieldTokens, position);
    beginning_.first = beginning_.last = number;
    nextMember_[number] = kNoMember;
    return observer_ != nullptr ? read<true>(beginning_, piece, asFarAsThePieceGoes)
                                : read<false>(beginning_, piece, asFarAsThePieceGoes);
  }
  // The reader begun last, once done: LineTokenReader::lineEnd of it.
  uint64_t lineEnd() const { return beginning_.reader.lineEnd(); }
  // The reader begun last, which waits, as a group of its own; kNoGroup when no memory
  // could be had for it. Groups 0 to capacity() - 1 may be in use.
  Group keep();
  size_t capacity() const { return groups_.capacity(); }

  // The reader of `group`, which is in use.
  const LineTokenReader& reader(Group group) const { return groups_[group].reader; }

  // Feeds the group's reads from `piece`, one after another while `goOn(reader)` holds after
  // a read. Each complete read is taken by every member, and so are the reads after it that fail
  // without reading. Returns what the last read came to; a group that is done has ended.
  template <typename GoOn>
  Read readWhile(Group group, TextPiece& piece, GoOn goOn) {
    Slot& slot = groups_[group];
    Read last =
        observer_ != nullptr ? read<true>(slot, piece, goOn) : read<false>(slot, piece, goOn);
    if (last == Read::done) end(group);
    return last;
  }

  // No group is under way.
  bool allDone() const { return live_ == 0; }

  // The members of `group` join `into`, which stands at the same place in the same step, and
  // `group` ends.
  void join(Group into, Group group);

  // Drops the numbers above `fieldCount` from every group: their lines were found before the
  // field count was known, and it leaves them out. Ends each group left without members and
  // tells it to `ended` first.
  template <typename Ended>
  void keepNumbersUpTo(int fieldCount, Ended ended);

 private:
  struct Slot {
    LineTokenReader reader;
    // Field numbers, linked through nextMember_; kNoMember for a slot not in use.
    uint16_t first = 0;
    uint16_t last = 0;
    // Of a slot not in use: the next one not in use, or kNoGroup.
    Group nextFree = kNoGroup;
  };
  static constexpr uint16_t kNoMember = 0;  // no field has the number 0
  static constexpr bool asFarAsThePieceGoes(const LineTokenReader&) { return true; }

  template <bool kObserved, typename GoOn>
  Read read(Slot& slot, TextPiece& piece, GoOn goOn);
  // Gives the slot's complete read to every member.
  template <bool kObserved>
  [[gnu::always_inline]] inline void take(const Slot& slot);
  // Drops the numbers above `fieldCount` from the slot; false when none is left.
  bool keepMembersUpTo(Slot& slot, int fieldCount);
  void end(Group group);

  PassObserver* observer_;
  FieldEntry* entries_ = nullptr;
  // The reader just begun, which reads where the pass stands and needs no group of its own
  // unless it waits.
  Slot beginning_;
  GrowingArray<Slot, kInlineGroups> groups_;
  // Slots from here on have never been used; those before are in use or on the free list.
  size_t used_ = 0;
  Group free_ = kNoGroup;
  size_t live_ = 0;
  uint16_t nextMember_[FieldTable::kMaxElements];
};

template <bool kObserved, typename GoOn>
FieldLineReaders::Read FieldLineReaders::read(Slot& slot, TextPiece& piece, GoOn goOn) {
  LineTokenReader& reader = slot.reader;
  for (;;) {
    if (!reader.readOn(piece)) return Read::waiting;
    do {
      take<kObserved>(slot);
      reader.next();
    } while (!reader.done() && reader.refusing());
    if (reader.done()) return Read::done;
    if (!goOn(static_cast<const LineTokenReader&>(reader))) return Read::read;
  }
}

template <bool kObserved>
inline void FieldLineReaders::take(const Slot& slot) {
  const LineTokenReader& reader = slot.reader;
  // A reader that reads has at least one member.
  uint16_t number = slot.first;
  do {
    entries_[number].takeFieldToken(reader.step(), reader.read());
    if constexpr (kObserved) {
      observer_->fieldToken(static_cast<int16_t>(number), reader.step(), reader.read(),
                            reader.tokenStart());
    }
    number = nextMember_[number];
  } while (number != kNoMember);
}

template <typename Ended>
void FieldLineReaders::keepNumbersUpTo(int fieldCount, Ended ended) {
  for (size_t g = 0; g < used_; ++g) {
    Slot& slot = groups_[g];
    if (slot.first == kNoMember || keepMembersUpTo(slot, fieldCount)) continue;
    ended(static_cast<Group>(g));
    end(static_cast<Group>(g));
  }
}

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_
