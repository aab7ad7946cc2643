#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(NumberText, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
