#include "base/contract.h"

#include <gtest/gtest.h>

namespace rowsplit {
namespace {

#ifdef NDEBUG

TEST(Contract, ReleaseBuildsNeverEvaluateTheCondition) {
  int evaluations = 0;
  ROWSPLIT_ASSERT(++evaluations == 0);
  EXPECT_EQ(evaluations, 0);
}

#else

TEST(Contract, HoldingConditionPassesQuietly) {
  int evaluations = 0;
  ROWSPLIT_ASSERT(++evaluations == 1);
  EXPECT_EQ(evaluations, 1);
}

// The sanitizer and fuzz builds end the process on a failed check, naming where and what.
TEST(ContractDeathTest, FailedConditionAbortsNamingFileLineAndCondition) {
  int capacity = 4;
  EXPECT_DEATH(ROWSPLIT_ASSERT(capacity > 8),
               "tests/base/contract_test.cpp:[0-9]+: contract failed: capacity > 8");
}

#endif

}  // namespace
}  // namespace rowsplit
