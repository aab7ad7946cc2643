#include "platform/posix/descriptor_io.h"

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

namespace rowsplit {
namespace {

// Both ends of a pipe, closed at the end of the test.
class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Pipe() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  int readEnd() const { return fds_[0]; }
  int writeEnd() const { return fds_[1]; }

  std::string readAvailable(size_t size) {
    std::string bytes(size, '\0');
    ssize_t got = ::read(fds_[0], bytes.data(), size);
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(DescriptorWrite, WritesTheBytesToTheDescriptor) {
  Pipe pipe;
  EXPECT_TRUE(posix::writeAll(pipe.writeEnd(), "ab\r\n\0\x1A", 6));
  EXPECT_TRUE(posix::writeAll(pipe.writeEnd(), "", 0));
  EXPECT_EQ(pipe.readAvailable(64), std::string("ab\r\n\0\x1A", 6));
}

TEST(DescriptorWrite, ReportsADescriptorThatCannotBeWritten) {
  Pipe pipe;
  EXPECT_FALSE(posix::writeAll(pipe.readEnd(), "x", 1));
  EXPECT_FALSE(posix::writeAll(-1, "x", 1));
}

}  // namespace
}  // namespace rowsplit
