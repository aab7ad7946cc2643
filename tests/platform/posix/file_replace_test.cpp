#include "platform/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace rowsplit {
namespace {

using namespace std::string_literals;

// A directory of its own for each test, removed after it.
class FileReplace : public ::testing::Test {
 public:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "/rowsplit_file_replace_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string path(const std::string& name) const { return (directory_ / name).string(); }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  size_t files() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(directory_),
                                             std::filesystem::directory_iterator()));
  }

 private:
  std::filesystem::path directory_;
};

TEST_F(FileReplace, PutsTheNewBytesInPlaceWithTheOldPermissions) {
  write("t.cfg", "1 A\r\n\x1A\0z"s);
  ASSERT_EQ(chmod(path("t.cfg").c_str(), 0604), 0);
  std::string bytes;
  ReplacedFile file;
  ASSERT_EQ(readToReplace(path("t.cfg"), 100, bytes, file), ReplaceFailure::none);
  EXPECT_EQ(bytes, "1 A\r\n\x1A\0z"s);
  EXPECT_EQ(replaceFile(file, bytes, "1 B\r\n"), ReplaceFailure::none);
  EXPECT_EQ(read("t.cfg"), "1 B\r\n");
  struct stat status {};
  ASSERT_EQ(stat(path("t.cfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0604u);
  EXPECT_EQ(files(), 1u);
}

TEST_F(FileReplace, RefusesAFileThatAnotherProgramChangedMeanwhile) {
  struct Change {
    const char* name;
    void (*change)(const FileReplace&);
  };
  const Change changes[] = {
      // As fast as the file's time may not tell, and of the same size.
      {"bytes", [](const FileReplace& t) { t.write("t.cfg", "1 C\r\n"); }},
      {"size", [](const FileReplace& t) { t.write("t.cfg", "1 A\r\n2 B\r\n"); }},
      // An editor's save of its own: a new file under the name.
      {"file",
       [](const FileReplace& t) {
         t.write("other", "1 A\r\n");
         std::filesystem::rename(t.path("other"), t.path("t.cfg"));
       }},
      {"gone", [](const FileReplace& t) { std::filesystem::remove(t.path("t.cfg")); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    write("t.cfg", "1 A\r\n");
    std::string bytes;
    ReplacedFile file;
    ASSERT_EQ(readToReplace(path("t.cfg"), 100, bytes, file), ReplaceFailure::none);
    c.change(*this);
    std::string now = read("t.cfg");
    EXPECT_EQ(replaceFile(file, bytes, "1 X\r\n"), ReplaceFailure::changed);
    EXPECT_EQ(read("t.cfg"), now);
    EXPECT_LE(files(), 1u);
  }
}

TEST_F(FileReplace, RefusesWhatIsNoSingleRegularFileOfItsSize) {
  write("t.cfg", "1 A\r\n");
  ASSERT_EQ(link(path("t.cfg").c_str(), path("other.cfg").c_str()), 0);
  std::filesystem::create_directory(path("dir"));
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  write("long.cfg", std::string(101, 'x'));
  struct Row {
    std::string name;
    ReplaceFailure failure;
  };
  const Row rows[] = {
      {"t.cfg", ReplaceFailure::hardLinks},   {"dir", ReplaceFailure::notRegular},
      {"fifo", ReplaceFailure::notRegular},   {"long.cfg", ReplaceFailure::tooLong},
      {"nosuch", ReplaceFailure::cannotOpen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string bytes;
    ReplacedFile file;
    EXPECT_EQ(readToReplace(path(row.name), 100, bytes, file), row.failure);
  }
}

}  // namespace
}  // namespace rowsplit
