/*
 * Checks that the sink joins and counts writes, and that refused ones add no bytes.
 */
#include "support/string_sink.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace rowsplit::testing {
namespace {

TEST(StringSink, CollectsAndCountsTheWrites) {
  StringSink sink;
  EXPECT_TRUE(sink.write("ab", 2));
  // The NUL must survive, since the size alone says where the data ends.
  EXPECT_TRUE(sink.write("\0c", 2));
  EXPECT_TRUE(sink.write("", 0));
  EXPECT_EQ(sink.bytes, std::string("ab\0c", 4));
  EXPECT_EQ(sink.writeCount, 3u);
}

TEST(StringSink, RefusesEveryWriteAfterTheOnesItTakes) {
  // With 2, "a" and "b" are taken, "c" and "d" refused: "ab" remains.
  for (size_t writesTaken : {0, 1, 2}) {
    SCOPED_TRACE(writesTaken);
    StringSink sink(writesTaken);
    std::string taken;
    for (size_t i = 0; i < 4; ++i) {
      std::string piece(1, static_cast<char>('a' + i));
      EXPECT_EQ(sink.write(piece.data(), piece.size()), i < writesTaken);
      if (i < writesTaken) taken += piece;
    }
    EXPECT_EQ(sink.bytes, taken);
    EXPECT_EQ(sink.writeCount, 4u);  // refused writes count too
  }
}

}  // namespace
}  // namespace rowsplit::testing
