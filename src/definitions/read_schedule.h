// The order in which the cursors of the definition pass read. Each cursor stands at a key: the
// place in the text it reads from next (where its next read begins, or where a read under way
// stopped at a piece's end), then a rank, which orders cursors at one place. The schedule hands
// out the cursor of least key first, and a cursor put at a key that a joinable cursor (one whose
// read has taken nothing yet) already holds is not put, but named to join it.
//
// Cursors are put only at keys in the current piece or at its end, and never below the key of
// the cursor taken last: so one bucket per kBucketBytes of the piece, each a short list in key
// order, and a bit for each bucket that holds any, give the least key at a cost that does not grow
// with the number of cursors or with the file. Cursors at the piece's end wait for the next piece.
#ifndef ROWSPLIT_DEFINITIONS_READ_SCHEDULE_H_
#define ROWSPLIT_DEFINITIONS_READ_SCHEDULE_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/growing_array.h"
#include "definitions/text_mode_file.h"

namespace rowsplit {

class ReadSchedule {
 public:
  // Cursors are numbered from 0 by the schedule's user.
  using Cursor = uint16_t;
  static constexpr Cursor kNoCursor = UINT16_MAX;
  // Cursors the schedule holds without allocating.
  static constexpr size_t kInlineCursors = 16;

  // Ranks go from 0 to kRanks - 1.
  static constexpr unsigned kRanks = 16;
  static constexpr uint64_t kNoKey = UINT64_MAX;
  static constexpr uint64_t key(uint64_t position, unsigned rank) {
    return position * kRanks + rank;
  }
  static constexpr uint64_t positionOf(uint64_t key) { return key / kRanks; }

  ReadSchedule() = default;
  ReadSchedule(const ReadSchedule&) = delete;
  ReadSchedule& operator=(const ReadSchedule&) = delete;

  // Makes room for the cursors 0 to `cursors` - 1; false when the memory cannot be had.
  bool reserve(size_t cursors) { return slots_.reserve(cursors); }

  // The next piece of the text, `size` bytes from `start`, where the last one left off; `last`
  // when no text follows it, so that reads at its end complete there. The cursors that waited
  // at the end of the last piece stand at its start.
  // REQUIRES: no cursor is held in the current piece but at its end; size <= kPieceSize.
  void startPiece(uint64_t start, size_t size, bool last);

  // Puts `cursor`, which the schedule does not hold, at `key`. When `joinable` and a joinable
  // cursor already stands at `key`, returns that cursor and does not put this one (the caller
  // joins the two); otherwise returns kNoCursor.
  // REQUIRES: key is at least that of the cursor taken last, and its place is in the piece or
  // at its end.
  Cursor put(Cursor cursor, uint64_t key, bool joinable);

  // True when a read at `key` comes before every cursor held and has text to read in the
  // piece: a cursor that has just read may read again at once, without being put and taken.
  bool readsFirst(uint64_t key) const { return key < bound_; }
  // The key from which a cursor no longer reads first, while nothing is put: the least key held
  // in the piece, or the piece's end.
  uint64_t readBound() const { return bound_; }

  // The least key of the cursors held in the piece (not at its end), or kNoKey.
  uint64_t leastKey() const { return bound_ == endKey_ ? kNoKey : bound_; }
  // Takes the cursor of least key out of the schedule. REQUIRES: leastKey() != kNoKey.
  Cursor takeLeast();

  // Takes `cursor`, held at `key`, out of the schedule.
  void remove(Cursor cursor, uint64_t key);

  // No cursor is held, in the piece or at its end.
  bool empty() const { return bound_ == endKey_ && waitingCount_ == 0; }

 private:
  static constexpr size_t kBucketBytes = 16;
  static constexpr size_t kBuckets = TextModeFile::kPieceSize / kBucketBytes;
  static constexpr size_t kWordBits = 64;

  struct Slot {
    uint64_t key;
    Cursor next;  // the next cursor of the same list, in key order
    bool joinable;
  };

  // The bucket of a key in the piece.
  size_t bucketOf(uint64_t key) const {
    return static_cast<size_t>(positionOf(key) - start_) / kBucketBytes;
  }
  bool held(size_t bucket) const {
    return (held_[bucket / kWordBits] >> (bucket % kWordBits) & 1) != 0;
  }
  // Puts `cursor` into the list that starts at `head`, in key order (see put()).
  Cursor insert(Cursor& head, Cursor cursor, uint64_t key, bool joinable);
  // The same for a cursor at the piece's end.
  Cursor wait(Cursor cursor, uint64_t key, bool joinable);
  void clearWaiting();
  // The least key held once the least bucket may have changed.
  void findLeast();
  void release(size_t bucket);

  GrowingArray<Slot, kInlineCursors> slots_;
  // The first cursor of each bucket's list, valid where its bit in held_ is set.
  std::array<Cursor, kBuckets> heads_;
  std::array<uint64_t, kBuckets / kWordBits> held_{};
  // Bit w is set when held_[w] is not 0.
  uint64_t heldWords_ = 0;
  static_assert(kBuckets / kWordBits <= kWordBits);
  size_t leastBucket_ = kBuckets;
  // The least key held in the piece, or endKey_ when none is: every key held is below endKey_.
  uint64_t bound_ = 0;
  uint64_t lastTaken_ = 0;
  // Cursors at the end of the piece, waiting for the next: all at one place, so a list for each
  // rank, its first and last cursor, and the one joinable cursor of each, so that any number of
  // them (the readers inside one long token) are put in constant time.
  static constexpr std::array<Cursor, kRanks> kNoCursors = [] {
    std::array<Cursor, kRanks> none{};
    none.fill(kNoCursor);
    return none;
  }();
  std::array<Cursor, kRanks> waitingFirst_ = kNoCursors;
  std::array<Cursor, kRanks> waitingLast_ = kNoCursors;
  std::array<Cursor, kRanks> waitingJoinable_ = kNoCursors;
  size_t waitingCount_ = 0;
  uint64_t start_ = 0;
  uint64_t end_ = 0;
  uint64_t endKey_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_READ_SCHEDULE_H_
