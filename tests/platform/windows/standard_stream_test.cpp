/*
 * Checks that the sink of a StandardStream hands its bytes unchanged to whatever stands behind the
 * standard handle, and returns false when they cannot be written. The tests put a pipe, a file,
 * NUL or no handle in place first and construct the stream afterwards. What arrived is read back
 * with raw Windows calls, so no text translation can hide an added or lost byte.
 */
#include "platform/standard_stream.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "platform/windows/test_handles.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// A listing's bytes: Shift-JIS, a lone line feed, Ctrl-Z and CR LF, none of them to be touched.
const std::string kBytes = "\x8C\x78\x8D\x90 a\nb\x1A\r\n"s;

// Pairs the handle to swap with the kind that writes to it; the two must name the same stream, or
// the bytes would miss the pipe.
struct Stream {
  const char* name;
  DWORD handle;
  StandardStreamKind kind;
};
const Stream kStreams[] = {
    {"standard output", STD_OUTPUT_HANDLE, StandardStreamKind::output},
    {"standard error", STD_ERROR_HANDLE, StandardStreamKind::error},
};

TEST(StandardStream, APipeTakesTheBytesAsTheyAreOneWriteEach) {
  for (const Stream& stream : kStreams) {
    SCOPED_TRACE(stream.name);
    testing::Pipe pipe;
    testing::StandardHandleSwap swap(stream.handle, pipe.writeEnd().get());
    StandardStream standard(stream.kind);
    EXPECT_TRUE(standard.sink().write(kBytes.data(), kBytes.size()));
    // readAvailable() looks before it reads, so bytes still held back give an empty string here
    // and not a hang. Each write must therefore arrive without a flush.
    EXPECT_EQ(pipe.readAvailable(), kBytes);
    // A Shift-JIS lead byte alone must go out at once, not wait for its second half.
    EXPECT_TRUE(standard.sink().write("\x83", 1));
    EXPECT_EQ(pipe.readAvailable(), "\x83");
  }
}

TEST(StandardStream, AFileTakesTheBytesAsTheyAre) {
  testing::TemporaryDirectory directory;
  std::filesystem::path path = directory.path() / L"out.lst";
  {
    testing::Handle file(testing::openFile(path, GENERIC_WRITE, CREATE_ALWAYS));
    testing::StandardHandleSwap swap(STD_OUTPUT_HANDLE, file.get());
    StandardStream output(StandardStreamKind::output);
    EXPECT_TRUE(output.sink().write(kBytes.data(), kBytes.size()));
    // The second write must continue where the first stopped and not overwrite it.
    EXPECT_TRUE(output.sink().write(kBytes.data(), kBytes.size()));
  }
  testing::Handle file(testing::openFile(path, GENERIC_READ, OPEN_EXISTING));
  // Two times 11 bytes make 22, so the buffer has room to show added bytes as well.
  char back[64];
  DWORD got = 0;
  ASSERT_TRUE(::ReadFile(file.get(), back, sizeof back, &got, nullptr));
  EXPECT_EQ(std::string(back, got), kBytes + kBytes);
}

TEST(StandardStream, NulTakesEverything) {
  testing::Handle nul(testing::openFile(L"NUL", GENERIC_WRITE, OPEN_EXISTING));
  testing::StandardHandleSwap swap(STD_OUTPUT_HANDLE, nul.get());
  StandardStream output(StandardStreamKind::output);
  // One mebibyte in a single write must be taken whole.
  std::string large(1 << 20, 'x');
  EXPECT_TRUE(output.sink().write(large.data(), large.size()));
}

TEST(StandardStream, RefusesWhenThePipeHasNoReaderOrThereIsNoHandle) {
  testing::Pipe pipe;
  // Without a reader, WriteFile on the other end fails, and the sink has to pass that on.
  pipe.readEnd().close();
  {
    testing::StandardHandleSwap swap(STD_OUTPUT_HANDLE, pipe.writeEnd().get());
    StandardStream output(StandardStreamKind::output);
    EXPECT_FALSE(output.sink().write(kBytes.data(), kBytes.size()));
  }
  testing::StandardHandleSwap swap(STD_ERROR_HANDLE, nullptr);
  StandardStream error(StandardStreamKind::error);
  EXPECT_FALSE(error.sink().write(kBytes.data(), kBytes.size()));
}

}  // namespace
}  // namespace rowsplit
