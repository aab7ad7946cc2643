/*
 * Checks printUsage through a StringSink: the exact bytes, one write for each of the twelve lines,
 * and the stop at a refused write.
 */
#include "driver/usage.h"

#include <gtest/gtest.h>

#include "base/dos_output.h"
#include "support/expected_texts.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using testing::dosOutput;
using testing::StringSink;

TEST(Usage, WritesTwelveShiftJisLinesEachEndedByCrLf) {
  StringSink sink;
  DosOutput out(sink);
  printUsage(out);
  EXPECT_EQ(sink.bytes, dosOutput(testing::kUsageScreen));
}

TEST(Usage, HandsEachLineOverWithOneWrite) {
  StringSink sink;
  DosOutput out(sink);
  printUsage(out);
  EXPECT_EQ(sink.writeCount, 12u);
}

TEST(Usage, StopsAtTheFirstRefusedWrite) {
  StringSink sink(3);
  DosOutput out(sink);
  printUsage(out);
  EXPECT_TRUE(out.failed());
  // Three writes are taken and the fourth is the refused one, so 4 shows that no further line was
  // tried.
  EXPECT_EQ(sink.writeCount, 4u);
  EXPECT_EQ(sink.bytes,
            dosOutput("Rowsplit : $Revision: 1.4 $May  4 1995  02:39:33\n"
                      "Rowspilt:  ファイルをレコード単位でフィールド毎に区切りダンプする。\n"
                      "Ex.\n"));
}

}  // namespace
}  // namespace rowsplit
