// The readers of the field lines' parts: for every field line the pass has found, a reader of
// the tokens after its number (LineTokenReader over kFieldTokens), which fills that field's
// entry as readFieldTokens would.
//
// Why readers of different lines meet: a field line's tokens are words and numbers that may run
// on over line ends, and the scan finds a new line wherever a 254-byte piece of a long line ends.
// So the reader of one line can come to stand where a later line's reader stands, in the same
// step: "1" and 300 blanks, then "2B C 0 1 0": the reader of field 1 reads its name "2B" where
// the scan, cut inside the blanks, finds number 2 and begins field 2's reader at "B"; after that
// word both stand before "C", reading the kind word. From there on they read the same bytes the
// same way, so they are joined into one group that reads once for all its members.
//
// The rules the readers keep:
// - One read per reader per round: in readRound() every group takes at most one read, so two
//   readers that come to the same place in the same step do so in the same round, each with its
//   new read unfed, and are joined there, before either reads on.
// - Joining keeps the pass linear: members of a group share one read, so however many lines
//   run into one another, each byte is read at most once per group, and groups only ever join.
// - Groups stay in place order: groups are made in the order of the places where the scan found
//   their lines, and each reads its own part of the text, so they stay in that order until two
//   meet; only then (two unfed groups at one place, or out of order) are they sorted.
// - A line that is read whole within the piece where it was found (almost every line) is read
//   at once when it is found and never becomes a group that waits.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_
#define ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_

#include <cstddef>
#include <cstdint>

#include "base/allocation.h"
#include "definitions/definition_observer.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/line_token_reader.h"
#include "definitions/text_piece.h"

namespace rowsplit {

class FieldLineReaders {
 public:
  // Readers that tell `observer` (when not null) every token they take.
  explicit FieldLineReaders(DefinitionObserver* observer) : observer_(observer) {}
  FieldLineReaders(const FieldLineReaders&) = delete;
  FieldLineReaders& operator=(const FieldLineReaders&) = delete;

  // The entries the readers fill from now on: element n for field number n. They must hold every
  // number a reader is begun for.
  void fillInto(FieldEntry* entries) { entries_ = entries; }

  // Begins the reader of field `number`'s line, whose parts begin at `position` in `piece`, and
  // reads them as far as the piece goes. False when the reader has to wait for the next piece
  // and no memory could be had for it.
  bool begin(uint16_t number, uint64_t position, TextPiece& piece);
  // Where the line of the reader begun last ends, the offset just past its line feed, when that
  // reader read all its parts within the piece, on that line, and stopped at its line feed;
  // otherwise 0. The scan for numbered lines goes on from there without reading the line again.
  uint64_t lineEnd() const { return lineEnd_; }

  // One round over `piece`: every group that is not done takes at most one read, then groups
  // that meet are joined. True when a read was completed.
  bool readRound(TextPiece& piece);

  // No reader is under way.
  bool allDone() const { return groupCount_ == 0; }

  // Drops the numbers above `fieldCount` from every group: their lines were found before the
  // field count was known, and it leaves them out.
  void keepNumbersUpTo(int fieldCount);

 private:
  // Readers of field lines that stand at the same place in the same step, as one.
  struct Group {
    LineTokenReader reader;
    bool done = false;
    // Field numbers, linked through nextMember_.
    uint16_t first = 0;
    uint16_t last = 0;
  };

  // Advances `group` by one read (with `oneRead`) or as far as the piece goes, taking with each
  // read the reads that then fail without reading; true when a read was completed. Made for a
  // pass with an observer and for one without, so that a pass without pays nothing for it.
  bool advance(Group& group, TextPiece& piece, bool oneRead) {
    return observer_ != nullptr ? advance<true>(group, piece, oneRead)
                                : advance<false>(group, piece, oneRead);
  }
  template <bool kObserved>
  bool advance(Group& group, TextPiece& piece, bool oneRead);
  // Gives the group's complete read to every member.
  template <bool kObserved>
  [[gnu::always_inline]] inline void take(const Group& group);
  // Joins the groups that meet, and drops the groups that are done.
  void joinGroups();

  DefinitionObserver* observer_;
  FieldEntry* entries_ = nullptr;
  Group beginning_;
  uint64_t lineEnd_ = 0;
  OwnedArray<Group> groups_;
  size_t groupCount_ = 0;
  size_t groupCapacity_ = 0;
  uint16_t nextMember_[FieldTable::kMaxElements];
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_LINE_READERS_H_
