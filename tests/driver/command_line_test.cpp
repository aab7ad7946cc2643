#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(CommandLine, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
