#include "definitions/read_schedule.h"

#include <bit>

#include "base/contract.h"

namespace rowsplit {

void ReadSchedule::clearWaiting() {
  waitingFirst_ = waitingJoinable_ = kNoCursors;
  waitingCount_ = 0;
}

void ReadSchedule::startPiece(uint64_t start, size_t size, bool last) {
  ROWSPLIT_ASSERT(leastKey() == kNoKey && size <= TextModeFile::kPieceSize);
  // The last piece is empty: every cursor stands at its start, in bucket 0, and reads there.
  ROWSPLIT_ASSERT(!last || size == 0);
  start_ = start;
  end_ = start + size;
  endKey_ = last ? kNoKey : key(end_, 0);
  bound_ = endKey_;
  if (waitingCount_ == 0) return;
  // The waiting cursors stand at the piece's start: its first bucket, in rank order.
  Cursor* link = &heads_[0];
  for (unsigned rank = 0; rank < kRanks; ++rank) {
    if (waitingFirst_[rank] == kNoCursor) continue;
    *link = waitingFirst_[rank];
    link = &slots_[waitingLast_[rank]].next;
  }
  *link = kNoCursor;
  clearWaiting();
  held_[0] |= 1;
  heldWords_ |= 1;
  leastBucket_ = 0;
  bound_ = slots_[heads_[0]].key;
}

ReadSchedule::Cursor ReadSchedule::put(Cursor cursor, uint64_t key, bool joinable) {
  ROWSPLIT_ASSERT(key >= lastTaken_);
  ROWSPLIT_ASSERT(positionOf(key) >= start_ && (endKey_ == kNoKey || positionOf(key) <= end_));
  if (key >= endKey_) return wait(cursor, key, joinable);
  size_t bucket = bucketOf(key);
  if (held(bucket)) {
    Cursor holder = insert(heads_[bucket], cursor, key, joinable);
    if (holder == kNoCursor && key < bound_) bound_ = key;
    return holder;
  }
  // Most cursors are put in a bucket of their own.
  slots_[cursor] = {.key = key, .next = kNoCursor, .joinable = joinable};
  heads_[bucket] = cursor;
  held_[bucket / kWordBits] |= uint64_t{1} << (bucket % kWordBits);
  heldWords_ |= uint64_t{1} << (bucket / kWordBits);
  if (key < bound_) {
    bound_ = key;
    leastBucket_ = bucket;
  }
  return kNoCursor;
}

ReadSchedule::Cursor ReadSchedule::insert(Cursor& head, Cursor cursor, uint64_t key,
                                          bool joinable) {
  Cursor* link = &head;
  while (*link != kNoCursor && slots_[*link].key < key) link = &slots_[*link].next;
  for (; *link != kNoCursor && slots_[*link].key == key; link = &slots_[*link].next) {
    if (joinable && slots_[*link].joinable) return *link;
  }
  slots_[cursor] = {.key = key, .next = *link, .joinable = joinable};
  *link = cursor;
  return kNoCursor;
}

ReadSchedule::Cursor ReadSchedule::wait(Cursor cursor, uint64_t key, bool joinable) {
  auto rank = static_cast<unsigned>(key % kRanks);
  if (joinable) {
    if (waitingJoinable_[rank] != kNoCursor) return waitingJoinable_[rank];
    waitingJoinable_[rank] = cursor;
  }
  slots_[cursor] = {.key = key, .next = waitingFirst_[rank], .joinable = joinable};
  if (waitingFirst_[rank] == kNoCursor) waitingLast_[rank] = cursor;
  waitingFirst_[rank] = cursor;
  ++waitingCount_;
  return kNoCursor;
}

ReadSchedule::Cursor ReadSchedule::takeLeast() {
  ROWSPLIT_ASSERT(leastKey() != kNoKey);
  lastTaken_ = bound_;
  Cursor cursor = heads_[leastBucket_];
  Cursor next = slots_[cursor].next;
  if (next != kNoCursor) {
    heads_[leastBucket_] = next;
    bound_ = slots_[next].key;
    return cursor;
  }
  release(leastBucket_);
  findLeast();
  return cursor;
}

void ReadSchedule::remove(Cursor cursor, uint64_t key) {
  bool inPiece = key < endKey_;
  auto rank = static_cast<unsigned>(key % kRanks);
  size_t bucket = inPiece ? bucketOf(key) : 0;
  Cursor* link = inPiece ? &heads_[bucket] : &waitingFirst_[rank];
  ROWSPLIT_ASSERT(!inPiece || held(bucket));
  Cursor before = kNoCursor;
  while (*link != cursor) {
    ROWSPLIT_ASSERT(*link != kNoCursor);  // the cursor is held at `key`
    before = *link;
    link = &slots_[*link].next;
  }
  *link = slots_[cursor].next;
  if (!inPiece) {
    --waitingCount_;
    if (waitingLast_[rank] == cursor) waitingLast_[rank] = before;
    if (waitingJoinable_[rank] == cursor) waitingJoinable_[rank] = kNoCursor;
    return;
  }
  if (heads_[bucket] == kNoCursor) release(bucket);
  findLeast();
}

void ReadSchedule::findLeast() {
  // Only buckets at or after the least one are held: the first held is the least.
  if (heldWords_ == 0) {
    leastBucket_ = kBuckets;
    bound_ = endKey_;
    return;
  }
  size_t word = static_cast<size_t>(std::countr_zero(heldWords_));
  leastBucket_ = word * kWordBits + static_cast<size_t>(std::countr_zero(held_[word]));
  bound_ = slots_[heads_[leastBucket_]].key;
}

void ReadSchedule::release(size_t bucket) {
  uint64_t& word = held_[bucket / kWordBits];
  word &= ~(uint64_t{1} << (bucket % kWordBits));
  if (word == 0) heldWords_ &= ~(uint64_t{1} << (bucket / kWordBits));
}

}  // namespace rowsplit
