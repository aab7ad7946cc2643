/*
 * Runs writeAll and readSome on real pipes. Besides plain transfers and bad descriptors, it covers
 * non-blocking pipes, where the system calls return at once instead of waiting: a second thread
 * drains or fills the pipe while the function under test has to wait for it.
 */
#include "platform/posix/descriptor_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include <fcntl.h>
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

// Adds the flag to those already set, which F_SETFL would otherwise replace.
void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// A pipe another process left non-blocking fills up: the write waits for room, it does not fail.
TEST(DescriptorWrite, WaitsOnAFullNonBlockingPipe) {
  Pipe pipe;
  setNonBlocking(pipe.writeEnd());
  // 1 MiB is more than a pipe holds by default, so the write cannot finish before the reader has
  // made room.
  const std::string bytes(1 << 20, 'z');
  std::string received;
  std::thread reader([&] {
    char block[4096];
    // Counts bytes instead of waiting for the end of the pipe: the write end stays open until the
    // test is over, so that end would not come.
    while (received.size() < bytes.size()) {
      ssize_t got = ::read(pipe.readEnd(), block, sizeof block);
      if (got <= 0) break;
      received.append(block, static_cast<size_t>(got));
      // Slows the reader down, so that the writer finds the pipe full again and again.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  EXPECT_TRUE(posix::writeAll(pipe.writeEnd(), bytes.data(), bytes.size()));
  // `received` belongs to the reader thread until this join; comparing earlier would be a data
  // race.
  reader.join();
  EXPECT_EQ(received, bytes);
}

TEST(DescriptorRead, WaitsOnAnEmptyNonBlockingPipeAndReportsErrors) {
  Pipe pipe;
  setNonBlocking(pipe.readEnd());
  std::thread writer([&] {
    // Gives readSome time to find the pipe empty before the bytes arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(::write(pipe.writeEnd(), "late", 4), 4);
  });
  uint8_t buffer[16];
  // Four bytes are enough to return, although the buffer has room for 16.
  EXPECT_EQ(posix::readSome(pipe.readEnd(), buffer, sizeof buffer), 4);
  writer.join();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "late");
  EXPECT_EQ(posix::readSome(-1, buffer, sizeof buffer), -1);
}

}  // namespace
}  // namespace rowsplit
