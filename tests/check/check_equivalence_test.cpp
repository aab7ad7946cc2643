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

// Every record of one or two bytes is listed: the column widths must be those of the narrowest
// and the widest texts exactly, with the bytes past the record read as 0.
TEST(CheckEquivalence, TheColumnWidthIsWhatEveryRecordOfOneOrTwoBytesGives) {
  const char* const definitions[] = {
      "1 T 1 0 4\n1 F FLOAT 0 4 0\n2 G FLOAT 0 4 0 /S6\n3 H FLOAT 0 4 0 /X\n4 I INT32 0 4 0\n",
      "1 T 1 0 5\n1 A INT16 0 2 0 /S1\n2 B INT16 0 2 0 /U1\n3 C BIT 0 16 7\n"
      "4 D BIT 0 12 3 /S1\n5 E INT8 1 1 0\n",
      "1 T 2 0 6\n1 A INT32 0 4 0 /S1\n2 B INT32 1 4 0 /U2\n3 C FLOAT 1 4 0 /S\n"
      "4 D BIT 1 20 0\n5 E CHAR 1 3 0 /C\n6 F INT16 0 2 0 /S2\n",
  };
  for (const char* definition : definitions) {
    SCOPED_TRACE(definition);
    EXPECT_EQ(equivalenceFailure(definition), "");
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
