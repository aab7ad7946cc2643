#include "definitions/read_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rowsplit {
namespace {

using Cursor = ReadSchedule::Cursor;
constexpr uint64_t key(uint64_t position, unsigned rank) {
  return ReadSchedule::key(position, rank);
}

// The cursors taken, in order, until none is left in the piece.
std::vector<Cursor> takeAll(ReadSchedule& schedule) {
  std::vector<Cursor> taken;
  while (schedule.leastKey() != ReadSchedule::kNoKey) taken.push_back(schedule.takeLeast());
  return taken;
}

TEST(ReadSchedule, HandsOutTheLeastKeyFirst) {
  struct Put {
    Cursor cursor;
    uint64_t key;
  };
  struct Case {
    const char* name;
    std::vector<Put> puts;
    std::vector<Cursor> taken;
  };
  const Case cases[] = {
      {"places in one bucket", {{0, key(105, 0)}, {1, key(101, 3)}, {2, key(103, 1)}}, {1, 2, 0}},
      {"one place, by rank", {{0, key(100, 9)}, {1, key(100, 0)}, {2, key(100, 1)}}, {1, 2, 0}},
      {"buckets far apart",
       {{0, key(16000, 0)}, {1, key(100, 0)}, {2, key(8000, 0)}, {3, key(1100, 2)}},
       {1, 3, 2, 0}},
      {"the piece's first and last bytes", {{0, key(16483, 0)}, {1, key(100, 0)}}, {1, 0}},
      // Two cursors at one key that cannot join are both held, the first put first.
      {"one key, not joinable", {{0, key(200, 8)}, {1, key(200, 8)}}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadSchedule schedule;
    schedule.startPiece(100, TextModeFile::kPieceSize, false);
    for (const Put& put : c.puts) {
      EXPECT_EQ(schedule.put(put.cursor, put.key, false), ReadSchedule::kNoCursor);
    }
    EXPECT_EQ(takeAll(schedule), c.taken);
    EXPECT_TRUE(schedule.empty());
  }
}

TEST(ReadSchedule, ACursorPutAtAKeyThatAJoinableOneHoldsIsNamedToJoinIt) {
  ReadSchedule schedule;
  schedule.startPiece(0, 1000, false);
  EXPECT_EQ(schedule.put(0, key(50, 9), true), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(1, key(50, 10), true), ReadSchedule::kNoCursor);  // another step
  EXPECT_EQ(schedule.put(2, key(51, 9), true), ReadSchedule::kNoCursor);   // another place
  EXPECT_EQ(schedule.put(3, key(50, 9), false), ReadSchedule::kNoCursor);  // a read begun
  EXPECT_EQ(schedule.put(4, key(50, 9), true), 0);
  EXPECT_EQ(schedule.put(5, key(51, 9), true), 2);
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{0, 3, 1, 2}));
}

TEST(ReadSchedule, CursorsAtThePiecesEndWaitForTheNext) {
  ReadSchedule schedule;
  // Before the first piece, every place is the end of the text read so far.
  EXPECT_EQ(schedule.put(0, key(0, 1), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(1, key(0, 0), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.leastKey(), ReadSchedule::kNoKey);
  EXPECT_FALSE(schedule.empty());
  schedule.startPiece(0, 10, false);
  EXPECT_EQ(schedule.leastKey(), key(0, 0));
  EXPECT_EQ(schedule.takeLeast(), 1);
  // A cursor that reads first goes on without being put, but never past the piece's end.
  EXPECT_TRUE(schedule.readsFirst(key(0, 0)));
  EXPECT_FALSE(schedule.readsFirst(key(0, 1)));
  EXPECT_EQ(schedule.takeLeast(), 0);
  EXPECT_TRUE(schedule.readsFirst(key(9, 15)));
  EXPECT_FALSE(schedule.readsFirst(key(10, 0)));
  EXPECT_EQ(schedule.put(2, key(10, 9), true), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(3, key(10, 8), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(4, key(10, 9), true), 2);  // joins while it waits
  EXPECT_EQ(schedule.put(5, key(4, 0), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{5}));
  schedule.startPiece(10, 5, false);
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{3, 2}));
  EXPECT_TRUE(schedule.empty());
}

// The readers inside one long token all wait at each piece's end: they come out at the next
// piece's start in rank order, one joinable cursor for each rank, and may be taken out there.
TEST(ReadSchedule, ManyCursorsWaitAtOnePlace) {
  ReadSchedule schedule;
  constexpr Cursor kCursors = 200;
  ASSERT_TRUE(schedule.reserve(kCursors + 2));
  schedule.startPiece(0, 100, false);
  for (Cursor c = 0; c < kCursors; ++c) {
    EXPECT_EQ(schedule.put(c, key(100, 8 + c % 3), false), ReadSchedule::kNoCursor);
  }
  EXPECT_EQ(schedule.put(kCursors, key(100, 9), true), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(kCursors + 1, key(100, 9), true), kCursors);
  schedule.remove(3, key(100, 8));
  schedule.remove(kCursors, key(100, 9));
  EXPECT_EQ(schedule.put(kCursors + 1, key(100, 9), true), ReadSchedule::kNoCursor);
  schedule.startPiece(100, 100, false);
  std::vector<unsigned> ranks;
  while (schedule.leastKey() != ReadSchedule::kNoKey) {
    ranks.push_back(static_cast<unsigned>(schedule.leastKey() % ReadSchedule::kRanks));
    schedule.takeLeast();
  }
  EXPECT_EQ(ranks.size(), kCursors);
  EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
  EXPECT_TRUE(schedule.empty());
}

TEST(ReadSchedule, TheLastPieceIsReadAtItsEnd) {
  ReadSchedule schedule;
  schedule.startPiece(0, 10, false);
  EXPECT_EQ(schedule.put(0, key(10, 2), false), ReadSchedule::kNoCursor);
  schedule.startPiece(10, 0, true);
  EXPECT_EQ(schedule.takeLeast(), 0);
  // A read at the end completes there: the cursor reads on at the same place.
  EXPECT_TRUE(schedule.readsFirst(key(10, 3)));
  EXPECT_EQ(schedule.put(0, key(10, 4), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(schedule.put(1, key(10, 3), false), ReadSchedule::kNoCursor);
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{1, 0}));
}

TEST(ReadSchedule, RemovesACursorWhereverItIsHeld) {
  ReadSchedule schedule;
  schedule.startPiece(0, 100, false);
  schedule.put(0, key(20, 0), false);
  schedule.put(1, key(20, 1), false);
  schedule.put(2, key(70, 0), false);
  schedule.put(3, key(100, 0), false);
  schedule.put(4, key(100, 1), false);
  schedule.remove(0, key(20, 0));
  EXPECT_EQ(schedule.leastKey(), key(20, 1));
  schedule.remove(1, key(20, 1));
  EXPECT_EQ(schedule.leastKey(), key(70, 0));
  schedule.remove(3, key(100, 0));
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{2}));
  schedule.startPiece(100, 100, false);
  EXPECT_EQ(takeAll(schedule), (std::vector<Cursor>{4}));
}

TEST(ReadSchedule, HoldsMoreCursorsThanItHoldsWithoutMemory) {
  ReadSchedule schedule;
  constexpr Cursor kCursors = 3 * ReadSchedule::kInlineCursors;
  ASSERT_TRUE(schedule.reserve(kCursors));
  schedule.startPiece(0, 5000, false);
  std::vector<Cursor> expected;
  for (Cursor c = 0; c < kCursors; ++c) {
    // Placed from the back, so that each list and bucket is met in every order.
    schedule.put(c, key(5000 - 1 - (c * 97) % 5000, c % 3), false);
  }
  uint64_t last = 0;
  for (Cursor c = 0; c < kCursors; ++c) {
    uint64_t least = schedule.leastKey();
    EXPECT_GE(least, last);
    last = least;
    schedule.takeLeast();
  }
  EXPECT_TRUE(schedule.empty());
}

}  // namespace
}  // namespace rowsplit
