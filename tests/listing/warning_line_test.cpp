/*
 * Checks the warning about a short record by sending it through a DosOutput into a StringSink and
 * comparing the collected bytes with dosOutput() of the same text in UTF-8. A sink that refuses
 * output shows that the failure comes back as false.
 */
#include "listing/warning_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/dos_output.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using ::rowsplit::testing::dosOutput;
using ::rowsplit::testing::StringSink;

TEST(WarningLine, SaysWhichRecordIsShortAndByHowMuch) {
  StringSink sink;
  DosOutput out(sink);
  EXPECT_TRUE(writeWarningLine(out, 3, 8, 7));
  const std::string expected =
      dosOutput("警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n");
  EXPECT_EQ(sink.bytes, expected);
  // In Shift-JIS the pieces and the three one-digit numbers take 14 + 1 + 5 + 1 + 14 + 1 + 28 = 64
  // bytes; the CR LF adds 2.
  EXPECT_EQ(sink.bytes.size(), 64u + 2u);
  // The whole line has to reach the sink in a single write.
  EXPECT_EQ(sink.writeCount, 1u);
}

TEST(WarningLine, NumbersHaveNoFill) {
  struct Case {
    int64_t recordNumber;
    int64_t recordSize;
    int64_t bytesRead;
    std::string text;
  };
  const Case cases[] = {
      {1, 21844, 1, "警告:レコード 1 は、21844バイトのはずが1バイトしかありませんでした。\n"},
      {10000, 100, 99, "警告:レコード 10000 は、100バイトのはずが99バイトしかありませんでした。\n"},
      {40000, 2, 1, "警告:レコード 40000 は、2バイトのはずが1バイトしかありませんでした。\n"},
      {-32768, 2, 1, "警告:レコード -32768 は、2バイトのはずが1バイトしかありませんでした。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordNumber);
    StringSink sink;
    DosOutput out(sink);
    writeWarningLine(out, c.recordNumber, c.recordSize, c.bytesRead);
    EXPECT_EQ(sink.bytes, dosOutput(c.text));
  }
}

TEST(WarningLine, ReportsAFailedOutput) {
  StringSink sink(0);
  DosOutput out(sink);
  EXPECT_FALSE(writeWarningLine(out, 3, 8, 7));
}

}  // namespace
}  // namespace rowsplit
