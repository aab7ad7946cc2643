#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(RunProgram, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
