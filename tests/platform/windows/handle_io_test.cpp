/*
 * Runs writeAll and readSome on real pipes and files. The tests close one end of a pipe to show
 * that a lost reader is a write error, while a lost writer is an ordinary end of input.
 */
#include "platform/windows/handle_io.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "platform/windows/test_handles.h"

namespace rowsplit::windows {
namespace {

using namespace std::string_literals;

TEST(HandleWrite, WritesTheBytesAsTheyAre) {
  testing::Pipe pipe;
  // Seven bytes with a lone LF, a NUL and 0x1A among them: no CR is added and nothing is cut off.
  EXPECT_TRUE(writeAll(pipe.writeEnd().get(), "ab\r\n\n\0\x1A", 7));
  EXPECT_TRUE(writeAll(pipe.writeEnd().get(), "", 0));
  EXPECT_EQ(pipe.readAvailable(), "ab\r\n\n\0\x1A"s);
}

TEST(HandleWrite, ReportsAPipeWhoseReaderHasGone) {
  testing::Pipe pipe;
  pipe.readEnd().close();
  EXPECT_FALSE(writeAll(pipe.writeEnd().get(), "x", 1));
}

TEST(HandleWrite, ReportsAHandleThatCannotBeWritten) {
  testing::Pipe pipe;
  EXPECT_FALSE(writeAll(pipe.readEnd().get(), "x", 1));
  EXPECT_FALSE(writeAll(INVALID_HANDLE_VALUE, "x", 1));
}

TEST(HandleRead, ReadsWhatThereIsThenTheEndOfAPipeWhoseWriterHasGone) {
  testing::Pipe pipe;
  ASSERT_TRUE(writeAll(pipe.writeEnd().get(), "abc", 3));
  // The three bytes stay in the pipe after the writer closes, so the first read still gets them.
  // The next must return 0, although Windows itself reports a broken pipe.
  pipe.writeEnd().close();
  uint8_t buffer[16];
  EXPECT_EQ(readSome(pipe.readEnd().get(), buffer, sizeof buffer), 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "abc");
  EXPECT_EQ(readSome(pipe.readEnd().get(), buffer, sizeof buffer), 0);
}

TEST(HandleRead, ReadsAFileToItsEndAndReportsAnError) {
  testing::TemporaryDirectory directory;
  std::filesystem::path file = directory.makeFile(L"a.dat", "0123456789");
  testing::Handle handle(testing::openFile(file, GENERIC_READ, OPEN_EXISTING));
  uint8_t buffer[4];
  // Ten bytes through a buffer of four come as 4, 4 and 2, then 0 for the end.
  EXPECT_EQ(readSome(handle.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(readSome(handle.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(readSome(handle.get(), buffer, sizeof buffer), 2);
  EXPECT_EQ(readSome(handle.get(), buffer, sizeof buffer), 0);

  testing::Handle writeOnly(testing::openFile(file, GENERIC_WRITE, OPEN_EXISTING));
  // An error is -1, so a caller can tell it from the end of the file.
  EXPECT_EQ(readSome(writeOnly.get(), buffer, sizeof buffer), -1);
}

}  // namespace
}  // namespace rowsplit::windows
