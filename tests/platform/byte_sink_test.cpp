/*
 * Checks the two byte sinks: FileDescriptorSink against a real pipe, whose other end shows what
 * arrived, and StringSink against its own record of bytes and writes.
 */
#include "platform/byte_sink.h"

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

  // Makes a single read of at most `size` bytes. With the write end still open an empty pipe would
  // block, so write first; an error gives an empty string.
  std::string readAvailable(size_t size) {
    std::string bytes(size, '\0');
    ssize_t got = ::read(fds_[0], bytes.data(), size);
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(FileDescriptorSink, WritesTheBytesToTheDescriptor) {
  Pipe pipe;
  FileDescriptorSink sink(pipe.writeEnd());
  // The length is given because the bytes contain a NUL, which would end a C string after four.
  EXPECT_TRUE(sink.write("ab\r\n\0\x1A", 6));
  EXPECT_TRUE(sink.write("", 0));
  EXPECT_EQ(pipe.readAvailable(64), std::string("ab\r\n\0\x1A", 6));
}

TEST(FileDescriptorSink, ReportsADescriptorThatCannotBeWritten) {
  Pipe pipe;
  // The read end of a pipe is an open descriptor that does not accept writes, unlike -1 below,
  // which is no descriptor.
  FileDescriptorSink readOnly(pipe.readEnd());
  EXPECT_FALSE(readOnly.write("x", 1));
  FileDescriptorSink none(-1);
  EXPECT_FALSE(none.write("x", 1));
}

TEST(StringSink, CollectsAndCountsTheWrites) {
  StringSink sink;
  EXPECT_TRUE(sink.write("ab", 2));
  EXPECT_TRUE(sink.write("\0c", 2));
  EXPECT_EQ(sink.bytes, std::string("ab\0c", 4));
  EXPECT_EQ(sink.writeCount, 2u);
}

}  // namespace
}  // namespace rowsplit
