// Every allocation of a run, failed in turn: the run either lists in full, when the failed
// allocation was one it can do without, or says in one message line that memory ran out.
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/dos_output.h"
#include "driver/command_line.h"
#include "driver/run_dump.h"
#include "messages/messages.h"
#include "support/definition_text.h"
#include "support/failing_allocation.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using testing::MemorySource;
using testing::StringSink;

struct Outcome {
  int exitCode;
  std::string output;
  std::string errors;
};

// One run as the program makes it, its output streams' buffers included.
Outcome run(std::string_view definitionText, std::string_view dataBytes, bool csv,
            size_t definitionPiece) {
  MemorySource definition(definitionText, definitionPiece);
  MemorySource data(dataBytes);
  StringSink sink;
  StringSink errorSink;
  // Declared outside the block so that it outlives the two streams, which are destroyed before the
  // sinks' bytes are copied into the result.
  int exitCode;
  {
    DosOutput out(sink);
    DosOutput errors(errorSink, 256);
    exitCode = runDump(CommandLine{"a.dat", "a.cfg", csv}, definition, data, out, errors);
  }
  return {exitCode, sink.bytes, errorSink.bytes};
}

// Builds a definition of count adjoining fields of length bytes each. For 2620 INT16 fields of 2
// bytes the header is "5 MANY 5240 0 2620", and field 1000 reads "1000 F0 INT16 1998 2 0". The
// names start over after every 1000 fields, while the numbers do not.
std::string manyFields(int count, std::string_view kind, int length) {
  std::string text = "5 MANY " + std::to_string(count * length) + " 0 " + std::to_string(count) +
                     "\r\n// one line per field\r\n";
  for (int i = 1; i <= count; ++i) {
    text += std::to_string(i) + " F" + std::to_string(i % 1000) + " " + std::string(kind) + " " +
            std::to_string((i - 1) * length) + " " + std::to_string(length) + " 0\r\n";
  }
  return text;
}

// A repeatable pattern starting 3, 10, 17. As 7 is odd, 256 bytes in a row hold every byte value
// once before the pattern repeats.
std::string bytes(size_t count) {
  std::string data(count, '\0');
  for (size_t i = 0; i < count; ++i) data[i] = static_cast<char>(i * 7 + 3);
  return data;
}

TEST(AllocationFailure, EachFailedAllocationIsToldOrDoneWithout) {
  struct Case {
    const char* name;
    std::string definition;
    std::string data;
    bool csv;
    size_t definitionPiece;
  };
  const Case cases[] = {
      {"a few fields, a short last record",
       "186 SAMPLE 8 0 4\r\n1 CODE CHAR 0 4 0 /C\r\n2 QTY INT16 4 2 0\r\n"
       "4 FLG INT8 6 1 0 /X\r\n",
       bytes(23), false, SIZE_MAX},
      {"the same in CSV mode, the definition byte by byte",
       "186 SAMPLE 8 0 4\r\n1 CODE CHAR 0 4 0 /C\r\n2 QTY INT16 4 2 0\r\n"
       "4 FLG INT8 6 1 0 /X\r\n",
       bytes(23), true, 1},
      {"a field count with no field line", "1 NONE 4 0 3\r\n", bytes(8), false, SIZE_MAX},
      {"the most fields, one byte each", manyFields(2620, "INT8", 1), bytes(2620 * 2), false, 4096},
      {"the most fields, two bytes each", manyFields(2620, "INT16", 2), bytes(5240 * 2), true,
       SIZE_MAX},
      // More readers of field lines wait at once than the pass holds without memory.
      {"readers that wait together", "1 T 8 0 120\r\n" + testing::numbersAtCuts(120), bytes(16),
       false, SIZE_MAX},
      {"the largest record", "9 BIG 21844 0 1\r\n1 ALL CHAR 0 21844 0 /X\r\n", bytes(21844 + 5),
       false, SIZE_MAX},
  };
  const std::string memoryMessages[] = {
      std::string(messages::kTooManyFields) + "\r\n",
      std::string(messages::kRecordSizeTooLarge) + "\r\n",
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::failAllocation(0);
    Outcome complete = run(c.definition, c.data, c.csv, c.definitionPiece);
    ASSERT_EQ(complete.exitCode, kExitSuccess);
    size_t allocations = testing::allocationsAsked();
    ASSERT_GT(allocations, 0u);
    size_t toldMemory = 0;
    for (size_t n = 1;; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
      testing::failAllocation(n);
      Outcome outcome = run(c.definition, c.data, c.csv, c.definitionPiece);
      if (!testing::allocationFailed()) {
        // The run asks for no more than it did in full.
        EXPECT_EQ(n, allocations + 1);
        EXPECT_EQ(outcome.output, complete.output);
        break;
      }
      EXPECT_EQ(outcome.errors, "");
      if (outcome.exitCode == kExitSuccess) {
        EXPECT_EQ(outcome.output, complete.output);
      } else {
        ++toldMemory;
        EXPECT_EQ(outcome.exitCode, kExitNoMemory);
        EXPECT_TRUE(outcome.output == memoryMessages[0] || outcome.output == memoryMessages[1])
            << outcome.output.substr(0, 200);
      }
      ASSERT_LE(n, allocations);
    }
    // The table, the record's buffers and the line's fields cannot be done without.
    EXPECT_GE(toldMemory, 2u);
  }
  testing::failAllocation(0);
}

}  // namespace
}  // namespace rowsplit
