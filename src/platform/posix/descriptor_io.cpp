#include "platform/posix/descriptor_io.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace rowsplit::posix {

namespace {

// Waits until `fd` is ready for `events`, or has failed (which the next call then reports).
void waitFor(int fd, short events) {
  pollfd ready{fd, events, 0};
  while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
  }
}

bool wouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      // Another process may have left a shared pipe non-blocking: the bytes are not refused,
      // only not taken yet.
      if (wouldBlock(errno)) {
        waitFor(fd, POLLOUT);
        continue;
      }
      return false;
    }
    if (written == 0) return false;  // no progress: give up rather than spin
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

ptrdiff_t readSome(int fd, uint8_t* buffer, size_t size) {
  for (;;) {
    ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (wouldBlock(errno)) {
      waitFor(fd, POLLIN);
      continue;
    }
    return -1;
  }
}

ptrdiff_t readAt(int fd, uint8_t* buffer, size_t size, uint64_t offset) {
  for (;;) {
    ssize_t got = ::pread(fd, buffer, size, static_cast<off_t>(offset));
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace rowsplit::posix
