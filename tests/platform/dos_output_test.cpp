#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(DosOutput, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
