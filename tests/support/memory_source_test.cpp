/*
 * Checks the pieces, failures, restarts, counts and misuse reports of MemorySource. The delivery
 * tests turn a run of reads into strings with readsOf() and compare them with the expected ones.
 * The misuse tests expect exactly one nonfatal failure, so they need the reportMisuse() that fails
 * the test, not the one that aborts.
 */
#include "support/memory_source.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rowsplit::testing {
namespace {

// What each of a run of reads returned: the bytes, or "<0>" for the end and "<-1>" for an
// error.
std::vector<std::string> readsOf(MemorySource& source, const std::vector<size_t>& sizes) {
  std::vector<std::string> results;
  // The loop goes on after an end or an error, so only the last size may meet one; a further read
  // would be a misuse.
  for (size_t size : sizes) {
    std::vector<uint8_t> buffer(size);
    ptrdiff_t got = source.read(buffer.data(), size);
    if (got > 0) {
      results.emplace_back(buffer.begin(), buffer.begin() + got);
    } else {
      results.emplace_back(got == 0 ? "<0>" : "<-1>");
    }
  }
  return results;
}

TEST(MemorySource, DeliversItsBytesInTheGivenPieces) {
  struct Case {
    const char* name;
    std::vector<size_t> pieces;
    std::vector<size_t> readSizes;
    std::vector<std::string> results;
  };
  // In the fourth case the pieces of 1 and 3 use up the ten bytes as 1+3+1+3+1+1, the last piece
  // cut short by the end. In the fifth, the read of 2 leaves 3 bytes of its piece, so the read of
  // 100 gets "cde" and not "cdefg".
  const Case cases[] = {
      {"whole", {SIZE_MAX}, {100, 100}, {"abcdefghij", "<0>"}},
      {"as much as the read takes", {SIZE_MAX}, {4, 4, 4, 4}, {"abcd", "efgh", "ij", "<0>"}},
      {"one size", {3}, {100, 100, 100, 100, 100}, {"abc", "def", "ghi", "j", "<0>"}},
      {"sizes in turn, then over again",
       {1, 3},
       {100, 100, 100, 100, 100, 100},
       {"a", "bcd", "e", "fgh", "i", "j"}},
      {"a piece cut short by the read goes on in the next",
       {5},
       {2, 100, 2, 100, 100},
       {"ab", "cde", "fg", "hij", "<0>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource source("abcdefghij", c.pieces);
    ASSERT_TRUE(source.open());
    EXPECT_EQ(readsOf(source, c.readSizes), c.results);
  }
}

TEST(MemorySource, FailsAfterTheGivenBytes) {
  struct Case {
    size_t failAfter;
    std::vector<std::string> results;
  };
  // With pieces of 3 and a failure after 4 bytes, the second read is cut to "d" and the third
  // fails.
  const Case cases[] = {
      {0, {"<-1>"}},
      {3, {"abc", "<-1>"}},
      {4, {"abc", "d", "<-1>"}},
      {6, {"abc", "def", "<-1>"}},  // an error, not the end, after the last byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAfter);
    MemorySource source("abcdef", 3);
    source.failAfter(c.failAfter);
    ASSERT_TRUE(source.open());
    // One read for each expected result, so that none follows the error.
    EXPECT_EQ(readsOf(source, std::vector<size_t>(c.results.size(), 100)), c.results);
  }
}

TEST(MemorySource, OpenStartsOverAndIsCounted) {
  MemorySource source("abcde", {2, 3});
  ASSERT_TRUE(source.open());
  EXPECT_EQ(readsOf(source, {100, 100, 100}), (std::vector<std::string>{"ab", "cde", "<0>"}));
  // This clears the ended state, in which the next read would be a misuse.
  ASSERT_TRUE(source.open());
  EXPECT_EQ(readsOf(source, {100, 100, 100}), (std::vector<std::string>{"ab", "cde", "<0>"}));
  // The counters run on over both opens: 2 opens, and 3 + 3 reads.
  EXPECT_EQ(source.opens(), 2u);
  EXPECT_EQ(source.reads(), 6u);
}

TEST(MemorySource, RefusesToOpenWhereAsked) {
  MemorySource source("abc");
  source.refuseToOpen();
  EXPECT_FALSE(source.open());
  // A refused attempt counts too.
  EXPECT_EQ(source.opens(), 1u);
}

// Each misuse fails the test that makes it, and only the misuse does.
TEST(MemorySource, ReportsEveryReadTheContractForbids) {
  uint8_t buffer[8];
  {
    MemorySource source("abc");
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 8), "before open() returned true");
  }
  {
    MemorySource source("abc");
    source.refuseToOpen();
    EXPECT_FALSE(source.open());
    // A refused open() leaves the source closed, so the report is the same as without any open().
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 8), "before open() returned true");
  }
  {
    MemorySource source("abc");
    ASSERT_TRUE(source.open());
    EXPECT_EQ(source.read(buffer, 8), 3);
    EXPECT_EQ(source.read(buffer, 8), 0);
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 8), "after it returned 0");
  }
  {
    // An empty source opens, and its first read already gives the end.
    MemorySource source("");
    ASSERT_TRUE(source.open());
    EXPECT_EQ(source.read(buffer, 8), 0);
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 8), "after it returned 0");
  }
  {
    MemorySource source("abc");
    // The failure point cuts the first read to 1 byte, and the second gives the one -1 that is
    // allowed.
    source.failAfter(1);
    ASSERT_TRUE(source.open());
    EXPECT_EQ(source.read(buffer, 8), 1);
    EXPECT_EQ(source.read(buffer, 8), -1);
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 8), "after it returned -1");
  }
  {
    MemorySource source("abc");
    ASSERT_TRUE(source.open());
    EXPECT_NONFATAL_FAILURE(source.read(buffer, 0), "of 0 bytes");
  }
}

TEST(MemorySource, ReportsPieceSizesThatCannotBeDelivered) {
  const std::vector<size_t> withZero = {2, 0};
  // The constructor itself reports, before any open(). An empty list gives one report and not two,
  // as the size put in its place is not 0.
  EXPECT_NONFATAL_FAILURE(MemorySource("abc", withZero), "piece size of 0");
  EXPECT_NONFATAL_FAILURE(MemorySource("abc", std::vector<size_t>()), "no piece size");
}

}  // namespace
}  // namespace rowsplit::testing
