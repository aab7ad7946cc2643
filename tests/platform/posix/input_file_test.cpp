#include "platform/input_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace rowsplit {
namespace {

using namespace std::string_literals;

TEST(InputFile, ReadsAFileAsItsBytes) {
  std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "rowsplit_input_file_test.dat";
  {
    // The inner block closes the stream, which puts the bytes on disk before InputFile opens the
    // file.
    std::ofstream out(path, std::ios::binary);
    // The s suffix keeps the NUL and the z after it, seven bytes in all; a plain literal would
    // stop at the NUL. CR LF and 0x1A must come back as they are, not as a line end or an end of
    // file.
    out << "AB\r\n\x1A\0z"s;
  }
  std::string name = path.string();
  InputFile file(name);
  ASSERT_TRUE(file.open());
  uint8_t buffer[64];
  ptrdiff_t got = file.read(buffer, sizeof buffer);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), got > 0 ? static_cast<size_t>(got) : 0),
            "AB\r\n\x1A\0z"s);
  // At the end of the file a read gives 0.
  EXPECT_EQ(file.read(buffer, sizeof buffer), 0);
  std::filesystem::remove(path);
}

TEST(InputFile, AMissingFileADirectoryOrAnOverlongNameDoNotOpen) {
  std::string directory = ::testing::TempDir();
  std::string missing = directory + "/rowsplit_no_such_file.cfg";
  // Far longer than the system allows for a path, so opening fails because of the name itself.
  std::string overlong(100000, 'n');
  for (const std::string& name : {missing, directory, overlong}) {
    SCOPED_TRACE(name.substr(0, 60));
    InputFile file(name);
    EXPECT_FALSE(file.open());
    EXPECT_FALSE(file.isStandardOutput());
  }
}

TEST(InputFile, TellsWhyItDoesNotOpen) {
  std::string directory = ::testing::TempDir();
  std::string unreadable = directory + "/rowsplit_unreadable.cfg";
  // The temporary stream is closed at the end of this statement, before the permissions are taken
  // away.
  std::ofstream(unreadable) << "x";
  std::filesystem::permissions(unreadable, std::filesystem::perms::none);
  struct Case {
    std::string name;
    OpenFailure why;
  };
  // A missing directory on the way gives the same reason as a missing file.
  std::vector<Case> cases = {
      {directory + "/rowsplit_no_such_file.cfg", OpenFailure::noSuchFile},
      {directory + "/rowsplit_no_such_directory/a.cfg", OpenFailure::noSuchFile},
      {directory, OpenFailure::isDirectory},
  };
  // Permissions do not keep the superuser out.
  if (::geteuid() != 0) cases.push_back({unreadable, OpenFailure::noPermission});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFile file(c.name);
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.openFailure(), c.why);
  }
  std::filesystem::remove(unreadable);
}

TEST(InputFile, TellsTheSizeOfARegularFileLeftToReadAndOfNothingElse) {
  std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "rowsplit_input_file_size_test.dat";
  {
    std::ofstream out(path, std::ios::binary);
    out << std::string(23, 'x');
  }
  std::string name = path.string();
  InputFile file(name);
  ASSERT_TRUE(file.open());
  uint64_t size = 0;
  ASSERT_TRUE(file.regularFileSize(size));
  EXPECT_EQ(size, 23u);
  uint8_t buffer[5];
  ASSERT_EQ(file.read(buffer, sizeof buffer), 5);
  ASSERT_TRUE(file.regularFileSize(size));
  // Five of the 23 bytes have been read, which leaves 18.
  EXPECT_EQ(size, 18u) << "what is left from where reading stands";
  std::filesystem::remove(path);

  InputFile device("/dev/null");
  ASSERT_TRUE(device.open());
  // The result for the regular file is still in `size`; the device is judged by the return value.
  size = 7;
  EXPECT_FALSE(device.regularFileSize(size)) << "only reading measures a device";
}

// proc reports a size of 0 and sysfs one of 4096 whatever their files hold: the one read at the
// reported end tells them from files as long as they say, and reading stands where it stood.
TEST(InputFile, TellsNoSizeOfAFileThatIsNotAsLongAsItsSystemSays) {
  std::filesystem::path directory(::testing::TempDir());
  std::string empty = (directory / "rowsplit_input_file_empty_test.dat").string();
  std::string digits = (directory / "rowsplit_input_file_digits_test.dat").string();
  std::ofstream(empty, std::ios::binary).flush();
  std::ofstream(digits, std::ios::binary) << "0123456789";
  struct Case {
    std::string name;
    bool known;
    uint64_t size;  // left after the first byte read, when known
  };
  std::vector<Case> cases = {
      {empty, true, 0},
      {digits, true, 9},
      {"/proc/sys/kernel/ostype", false, 0},  // "Linux\n", of size 0
  };
  // "0-15\n", or what the machine's processors make, of size 4096.
  if (std::filesystem::exists("/sys/devices/system/cpu/online")) {
    cases.push_back({"/sys/devices/system/cpu/online", false, 0});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputFile file(c.name);
    ASSERT_TRUE(file.open());
    uint8_t first = 0;
    bool readFirst = file.read(&first, 1) == 1;
    uint64_t size = 99;
    EXPECT_EQ(file.regularFileSize(size), c.known);
    if (c.known) {
      EXPECT_EQ(size, c.size);
    }
    if (readFirst) {
      std::string start(2, '\0');
      std::ifstream(c.name, std::ios::binary).read(start.data(), 2);
      uint8_t next = 0;
      ASSERT_EQ(file.read(&next, 1), 1);
      EXPECT_EQ(next, static_cast<uint8_t>(start[1])) << "the probe moved where reading stands";
    }
  }
  std::filesystem::remove(empty);
  std::filesystem::remove(digits);
}

// Descriptor 0 of the test process replaced by `fd` while it lives.
class StandardInputSwap {
 public:
  explicit StandardInputSwap(int fd) : saved_(::dup(STDIN_FILENO)) {
    EXPECT_GE(saved_, 0);
    EXPECT_EQ(::dup2(fd, STDIN_FILENO), STDIN_FILENO);
  }
  ~StandardInputSwap() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

std::string readAll(InputFile& file) {
  std::string bytes;
  uint8_t block[3];
  for (ptrdiff_t got; (got = file.read(block, sizeof block)) > 0;) {
    bytes.append(reinterpret_cast<char*>(block), static_cast<size_t>(got));
  }
  return bytes;
}

TEST(InputFile, StandardInputNamedTwiceReadsAFileAgainFromWhereTheFirstBegan) {
  std::filesystem::path path =
      std::filesystem::path(::testing::TempDir()) / "rowsplit_input_file_twice_test.dat";
  std::ofstream(path, std::ios::binary) << "skipped|read by both";
  int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::lseek(fd, 8, SEEK_SET), 8);
  {
    StandardInputSwap swap(fd);
    InputFile first(InputFile::kStandardInputName);
    InputFile second(InputFile::kStandardInputName, first);
    ASSERT_TRUE(first.open());
    EXPECT_EQ(readAll(first), "read by both");
    ASSERT_TRUE(second.open());
    EXPECT_FALSE(second.continues(first));
    uint64_t size = 0;
    ASSERT_TRUE(second.regularFileSize(size));
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(readAll(second), "read by both");
  }
  ::close(fd);
  std::filesystem::remove(path);
}

TEST(InputFile, StandardInputNamedTwiceInAPipeIsReadOnce) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "once", 4), 4);
  ::close(ends[1]);
  {
    StandardInputSwap swap(ends[0]);
    InputFile first(InputFile::kStandardInputName);
    InputFile second(InputFile::kStandardInputName, first);
    InputFile alone(InputFile::kStandardInputName);
    ASSERT_TRUE(first.open());
    EXPECT_TRUE(second.continues(first));
    EXPECT_TRUE(first.continues(first));
    EXPECT_FALSE(first.continues(second)) << "only the later file goes on from the first";
    EXPECT_FALSE(alone.continues(first)) << "a file made without the first";
    EXPECT_EQ(readAll(first), "once");
  }
  ::close(ends[0]);
}

TEST(InputFile, ANamedFileAfterStandardInputIsAFileOfItsOwn) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[1]);
  {
    StandardInputSwap swap(ends[0]);
    InputFile first(InputFile::kStandardInputName);
    InputFile named("/dev/null", first);
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(named.open());
    EXPECT_FALSE(named.continues(first));
  }
  ::close(ends[0]);
}

}  // namespace
}  // namespace rowsplit
