// rowsplit-check and rowsplit over generated definitions and over definitions fuzzed from them
// byte by byte: the header, the refusal and the table the checker prints are what rowsplit
// reads and lists (see support/check_equivalence.h).
#include "support/check_equivalence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace rowsplit::testing {
namespace {

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnTheExamplesOfTheManual) {
  const char* const examples[] = {
      "186 SAMPLE 8 0 4\n1 CODE CHAR  0 4 0 /C   product code\n2 QTY  INT16 4 2 0      quantity\n"
      "//3 NOTE CHAR 0 8 0 /C  left out of the listing\n4 FLG  INT8  6 1 0 /X   flags\n",
      "9 BITS 3 0 10\n1  B7    BIT   0 1 7\n2  B0    BIT   0 1 0\n3  B5L4  BIT   0 4 5\n"
      "4  B3L3  BIT   0 3 3\n5  B2L6  BIT   0 6 2\n6  B1L12 BIT   0 12 1\n7  W16   BIT   0 16 7\n"
      "8  W16X  BIT   0 16 7 /X\n9  I16X  INT16 0 2 0 /X\n10 B5X   BIT   0 4 5 /X\n",
      "8 CHARS 10 0 8\n1 S   CHAR  0 5 0 /C\n2 SX  CHAR  0 5 0\n3 S2  CHAR  0 5 0 /C2\n"
      "4 F   FLOAT 5 4 0\n5 F6  FLOAT 5 4 0 /S6\n6 FX  FLOAT 5 4 0 /X\n7 C   CHAR  9 1 0\n"
      "8 D   DOUBLE 0 8 0\n",
  };
  for (const char* example : examples) {
    SCOPED_TRACE(example);
    EXPECT_EQ(equivalenceFailure(example), "");
  }
}

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnGeneratedDefinitions) {
  std::mt19937 random(13);
  for (int i = 0; i < 2000; ++i) {
    std::string definition = generatedDefinition(random);
    EquivalenceOptions options;
    options.pieceSize = i % 3 == 0 ? 1 + random() % 40 : SIZE_MAX;
    options.seed = static_cast<uint32_t>(i);
    std::string failure = equivalenceFailure(definition, options);
    ASSERT_EQ(failure, "") << ::testing::PrintToString(definition);
  }
}

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnFuzzedDefinitions) {
  std::mt19937 random(14);
  for (int i = 0; i < 6000; ++i) {
    std::string definition = fuzzedDefinition(random, generatedDefinition(random));
    EquivalenceOptions options;
    options.pieceSize = i % 4 == 0 ? 1 + random() % 40 : SIZE_MAX;
    options.seed = static_cast<uint32_t>(i);
    std::string failure = equivalenceFailure(definition, options);
    ASSERT_EQ(failure, "") << ::testing::PrintToString(definition);
  }
}

}  // namespace
}  // namespace rowsplit::testing
