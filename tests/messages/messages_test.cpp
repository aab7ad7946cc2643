#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(Messages, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
