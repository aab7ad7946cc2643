#include "platform/input_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include <windows.h>

#include "platform/windows/test_handles.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {
namespace {

// The whole content of `file`, or "<cannot open>".
std::string contentOf(InputFile& file) {
  if (!file.open()) return "<cannot open>";
  std::string bytes;
  // A small block makes longer contents take several reads: "bytes of a.dat" has 14 bytes, two
  // full blocks, and a read of 0 then ends the loop. A negative count ends it too, leaving what
  // was read so far.
  uint8_t block[7];
  for (ptrdiff_t got; (got = file.read(block, sizeof block)) > 0;) {
    bytes.append(reinterpret_cast<char*>(block), static_cast<size_t>(got));
  }
  return bytes;
}

// Goes by way of the wide form, because path::string() may convert to the ANSI code page, which
// has no form for some of the names used here.
std::string utf8(const std::filesystem::path& path) { return windows::toUtf8(path.wstring()); }

TEST(InputFile, OpensEveryNameTheSystemCanGive) {
  testing::TemporaryDirectory directory;
  const std::wstring names[] = {
      L"a.dat",
      L"\u30C7\u30FC\u30BF.dat",    // データ.dat
      L"\u00E9t\u00E9 \u20AC.dat",  // été €.dat: no Shift-JIS form, a blank
      L"\xD83D\xDE00.dat",          // a character beyond U+FFFF
      L"\xD800.dat",                // an unpaired surrogate, which Windows allows
  };
  for (const std::wstring& name : names) {
    std::string bytes = "bytes of " + windows::toUtf8(name);
    std::filesystem::path made = directory.path() / name;
    // Opened directly and not with makeFile(), which would fail the test where the system refuses
    // a name.
    testing::Handle handle(testing::openFile(made, GENERIC_WRITE, CREATE_ALWAYS));
    if (handle.get() == INVALID_HANDLE_VALUE) {
      // Wine keeps names in UTF-8 on the disk, where an unpaired surrogate has no form.
      std::cout << "this system cannot make the name " << windows::toUtf8(name) << "\n";
      continue;
    }
    DWORD written;
    ASSERT_TRUE(::WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                            nullptr));
    // Closed before InputFile opens the file, so that the result does not depend on sharing it
    // with a writer.
    handle.close();
    std::string path = utf8(made);
    SCOPED_TRACE(path);
    InputFile file(path);
    EXPECT_EQ(contentOf(file), bytes);
  }
}

TEST(InputFile, TellsTheSizeOfAFileOnDiskLeftToRead) {
  testing::TemporaryDirectory directory;
  std::filesystem::path path = directory.path() / L"size.dat";
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(23, 'x');
  }
  std::string name = utf8(path);
  InputFile file(name);
  ASSERT_TRUE(file.open());
  uint64_t size = 0;
  ASSERT_TRUE(file.regularFileSize(size));
  EXPECT_EQ(size, 23u);
  uint8_t buffer[5];
  ASSERT_EQ(file.read(buffer, sizeof buffer), 5);
  ASSERT_TRUE(file.regularFileSize(size));
  EXPECT_EQ(size, 18u) << "what is left from where reading stands";
  ASSERT_EQ(file.read(buffer, 1), 1) << "the probe at the end moved where reading stands";
  ASSERT_TRUE(file.regularFileSize(size));
  EXPECT_EQ(size, 17u);
}

// A file whose reported size is not its length, as Wine shows Linux's proc (size 0), is measured
// by reading alone; an empty file is as long as it says.
TEST(InputFile, TellsNoSizeOfAFileThatIsNotAsLongAsItsSystemSays) {
  testing::TemporaryDirectory directory;
  std::filesystem::path empty = directory.path() / L"empty.dat";
  { std::ofstream out(empty, std::ios::binary); }
  std::string emptyName = utf8(empty);
  InputFile emptyFile(emptyName);
  ASSERT_TRUE(emptyFile.open());
  uint64_t size = 7;
  ASSERT_TRUE(emptyFile.regularFileSize(size));
  EXPECT_EQ(size, 0u);
  InputFile proc("Z:\\proc\\sys\\kernel\\ostype");
  if (!proc.open()) GTEST_SKIP() << "no Linux proc beneath this Windows";
  EXPECT_FALSE(proc.regularFileSize(size));
  uint8_t buffer[16];
  EXPECT_EQ(proc.read(buffer, sizeof buffer), 6) << "Linux\\n, read from its start";
}

TEST(InputFile, OpensPathsLongerThanMaxPath) {
  testing::TemporaryDirectory directory;
  // The prefix lets CreateDirectoryW go past MAX_PATH. Windows takes such a path literally, so it
  // must be absolute and use backslashes.
  std::wstring path = L"\\\\?\\" + directory.path().wstring();
  for (int level = 0; level < 8; ++level) {
    // Each level adds a backslash and 60 letters, within the limit for a single name; eight levels
    // add 488 characters.
    path += L"\\" + std::wstring(60, static_cast<wchar_t>(L'a' + level));
    ASSERT_TRUE(::CreateDirectoryW(path.c_str(), nullptr));
  }
  std::filesystem::path file = path + L"\\\u30C7\u30FC\u30BF.dat";
  {
    testing::Handle handle(testing::openFile(file, GENERIC_WRITE, CREATE_ALWAYS));
    DWORD written;
    ASSERT_TRUE(::WriteFile(handle.get(), "deep", 4, &written, nullptr));
  }
  std::string name = utf8(file.wstring().substr(4));  // without \\?\, as a user types it
  // Makes sure the path really is a long one: 488 bytes of directories and 14 of file name already
  // make 502, before the temporary directory is counted.
  ASSERT_GT(name.size(), 500u);
  InputFile deep(name);
  EXPECT_EQ(contentOf(deep), "deep");
}

TEST(InputFile, WhatCannotBeOpened) {
  testing::TemporaryDirectory directory;
  // This file exists, so the case that adds a zero byte to its name would open it if the name were
  // cut at the zero.
  const std::string existing = utf8(directory.makeFile(L"a.dat", "x"));
  const std::string cases[] = {
      utf8(directory.path() / L"none.dat"),
      utf8(directory.path()),  // a directory
      "",
      existing + std::string(1, '\0'),  // a zero byte is in no name
      "\xFF.dat",                       // no UTF-8: no such name
  };
  for (const std::string& name : cases) {
    SCOPED_TRACE(name);
    InputFile file(name);
    EXPECT_FALSE(file.open());
  }
}

TEST(InputFile, TellsWhyItDoesNotOpen) {
  testing::TemporaryDirectory directory;
  struct Case {
    std::string name;
    OpenFailure why;
  };
  // A missing file and a missing directory on the way to it have different Windows error codes,
  // but must give the same reason here.
  const Case cases[] = {
      {utf8(directory.path() / L"none.dat"), OpenFailure::noSuchFile},
      {utf8(directory.path() / L"none" / L"a.dat"), OpenFailure::noSuchFile},
      {utf8(directory.path()), OpenFailure::isDirectory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFile file(c.name);
    EXPECT_FALSE(file.open());
    // Asked after open() has failed, since the reason belongs to that attempt.
    EXPECT_EQ(file.openFailure(), c.why);
  }
}

TEST(InputFile, DevStdinReadsTheStandardInputHandle) {
  testing::Pipe pipe;
  DWORD written;
  ASSERT_TRUE(::WriteFile(pipe.writeEnd().get(), "piped", 5, &written, nullptr));
  // With the write end closed, a read after the five bytes reports a broken pipe, which has to
  // count as the end of the input; left open, that read would wait forever.
  pipe.writeEnd().close();
  testing::StandardHandleSwap swap(STD_INPUT_HANDLE, pipe.readEnd().get());
  InputFile file("/dev/stdin");
  EXPECT_EQ(contentOf(file), "piped");
}

TEST(InputFile, StandardInputNamedTwiceReadsAFileAgainFromWhereTheFirstBegan) {
  testing::TemporaryDirectory directory;
  const std::filesystem::path path = directory.makeFile(L"twice.dat", "skipped|read by both");
  testing::Handle input(testing::openFile(path, GENERIC_READ, OPEN_EXISTING));
  LARGE_INTEGER at;
  at.QuadPart = 8;
  ASSERT_TRUE(::SetFilePointerEx(input.get(), at, nullptr, FILE_BEGIN));
  testing::StandardHandleSwap swap(STD_INPUT_HANDLE, input.get());
  InputFile first(InputFile::kStandardInputName);
  InputFile second(InputFile::kStandardInputName, first);
  EXPECT_EQ(contentOf(first), "read by both");
  EXPECT_EQ(contentOf(second), "read by both");
  EXPECT_FALSE(second.continues(first));
}

TEST(InputFile, StandardInputNamedTwiceInAPipeIsReadOnce) {
  testing::Pipe pipe;
  DWORD written;
  ASSERT_TRUE(::WriteFile(pipe.writeEnd().get(), "once", 4, &written, nullptr));
  pipe.writeEnd().close();
  testing::StandardHandleSwap swap(STD_INPUT_HANDLE, pipe.readEnd().get());
  InputFile first(InputFile::kStandardInputName);
  InputFile second(InputFile::kStandardInputName, first);
  InputFile alone(InputFile::kStandardInputName);
  InputFile named("NUL", first);
  EXPECT_EQ(contentOf(first), "once");
  EXPECT_TRUE(second.continues(first));
  EXPECT_FALSE(first.continues(second)) << "only the later file goes on from the first";
  EXPECT_FALSE(alone.continues(first)) << "a file made without the first";
  EXPECT_FALSE(named.continues(first)) << "a named file is a file of its own";
}

TEST(InputFile, DevStdinWithoutAStandardInputCannotBeOpened) {
  // A null handle is what GetStdHandle gives in a process that has no standard input.
  testing::StandardHandleSwap swap(STD_INPUT_HANDLE, nullptr);
  InputFile file("/dev/stdin");
  EXPECT_FALSE(file.open());
}

TEST(InputFile, KnowsTheFileThatStandardOutputWritesTo) {
  testing::TemporaryDirectory directory;
  const std::filesystem::path outputPath = directory.makeFile(L"\u4E00\u89A7.lst", "");  // 一覧.lst
  const std::string output = utf8(outputPath);
  const std::string other = utf8(directory.makeFile(L"other.lst", ""));
  testing::Handle outputHandle(testing::openFile(outputPath, GENERIC_WRITE, OPEN_EXISTING));
  testing::StandardHandleSwap swap(STD_OUTPUT_HANDLE, outputHandle.get());

  // These ask without calling open() first. Names of nothing, of a directory, of a device or of a
  // pipe must answer no, and not fail in another way.
  EXPECT_TRUE(InputFile(output).isStandardOutput());
  EXPECT_FALSE(InputFile(other).isStandardOutput());
  EXPECT_FALSE(InputFile(utf8(directory.path() / L"none.lst")).isStandardOutput());
  EXPECT_FALSE(InputFile(utf8(directory.path())).isStandardOutput());
  EXPECT_FALSE(InputFile("NUL").isStandardOutput());
  EXPECT_FALSE(InputFile("\\\\.\\pipe\\rowsplit-none").isStandardOutput());

  // The same question once the file is open, when InputFile has a handle of its own.
  InputFile same(output);
  ASSERT_TRUE(same.open());
  EXPECT_TRUE(same.isStandardOutput());
  InputFile different(other);
  ASSERT_TRUE(different.open());
  EXPECT_FALSE(different.isStandardOutput());

  // Standard input read as /dev/stdin is the output file too.
  testing::Handle input(testing::openFile(outputPath, GENERIC_READ, OPEN_EXISTING));
  // This handle is not the one standard output holds, so a yes must come from comparing the files
  // behind the two.
  testing::StandardHandleSwap inputSwap(STD_INPUT_HANDLE, input.get());
  EXPECT_TRUE(InputFile("/dev/stdin").isStandardOutput());
}

TEST(InputFile, NoFileIsStandardOutputWhenThatIsAPipe) {
  testing::TemporaryDirectory directory;
  const std::string data = utf8(directory.makeFile(L"a.dat", "x"));
  testing::Pipe pipe;
  // A pipe is no file on disk, so the answer must be no both before and after the data file is
  // opened.
  testing::StandardHandleSwap swap(STD_OUTPUT_HANDLE, pipe.writeEnd().get());
  EXPECT_FALSE(InputFile(data).isStandardOutput());
  InputFile file(data);
  ASSERT_TRUE(file.open());
  EXPECT_FALSE(file.isStandardOutput());
}

}  // namespace
}  // namespace rowsplit
