/*
 * Checks that StringSink appends the bytes of successive writes, a NUL included, and counts the
 * calls.
 */
#include "platform/byte_sink.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsplit {
namespace {

TEST(StringSink, CollectsAndCountsTheWrites) {
  StringSink sink;
  EXPECT_TRUE(sink.write("ab", 2));
  EXPECT_TRUE(sink.write("\0c", 2));
  EXPECT_EQ(sink.bytes, std::string("ab\0c", 4));
  EXPECT_EQ(sink.writeCount, 2u);
}

}  // namespace
}  // namespace rowsplit
