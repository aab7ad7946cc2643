// The refusals of a header line, at the edges of what the field table and the record's buffer
// hold, in the order the run looks at them.
#include "definitions/header_refusal.h"

#include <gtest/gtest.h>

#include "messages/exit_codes.h"
#include "messages/messages.h"

namespace rowsplit {
namespace {

TEST(HeaderRefusal, ComesAtTheEdgesInTheRunsOrder) {
  struct Case {
    int16_t fieldCount;
    int16_t recordSize;
    HeaderRefusal refusal;
  };
  const Case cases[] = {
      {0, 1, HeaderRefusal::none},
      {2620, 21844, HeaderRefusal::none},
      {-1, 8, HeaderRefusal::none},
      {2621, 8, HeaderRefusal::fieldCount},
      {-2, 8, HeaderRefusal::fieldCount},
      {-32768, 8, HeaderRefusal::fieldCount},
      {1, 0, HeaderRefusal::recordSizeBelowOne},
      {1, -5, HeaderRefusal::recordSizeBelowOne},
      {1, 21845, HeaderRefusal::recordSizeTooLarge},
      {1, 32767, HeaderRefusal::recordSizeTooLarge},
      {2621, 0, HeaderRefusal::fieldCount},  // the field count is looked at first
      {3000, 30000, HeaderRefusal::fieldCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.fieldCount << " fields of " << c.recordSize);
    RecordDefinition definition;
    definition.fieldCount = c.fieldCount;
    definition.recordSize = c.recordSize;
    EXPECT_EQ(headerRefusal(definition), c.refusal);
  }
}

TEST(HeaderRefusal, HasTheRunsMessageAndExitCode) {
  EXPECT_EQ(refusalMessage(HeaderRefusal::fieldCount), messages::kTooManyFields);
  EXPECT_EQ(refusalMessage(HeaderRefusal::recordSizeBelowOne), messages::kRecordSizeInvalid);
  EXPECT_EQ(refusalMessage(HeaderRefusal::recordSizeTooLarge), messages::kRecordSizeTooLarge);
  for (HeaderRefusal refusal : {HeaderRefusal::fieldCount, HeaderRefusal::recordSizeBelowOne,
                                HeaderRefusal::recordSizeTooLarge}) {
    EXPECT_EQ(refusalExitCode(refusal), kExitNoMemory);
  }
}

}  // namespace
}  // namespace rowsplit
