#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(HeaderBlocks, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
