#include "platform/byte_sink.h"

#include <cerrno>

#include <unistd.h>

namespace rowsplit {

bool FileDescriptorSink::write(const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;  // no progress: give up rather than spin
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool StringSink::write(const char* data, size_t size) {
  bytes.append(data, size);
  ++writeCount;
  return true;
}

}  // namespace rowsplit
