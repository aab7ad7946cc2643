// The POSIX form of reserveClosedStandardStreams: descriptors 0, 1 and 2.
#include "platform/closed_streams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace rowsplit {

void reserveClosedStandardStreams() {
  // In increasing order, so that each open takes the lowest free number, the closed one.
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    int placeholder = ::open("/dev/null", descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    // Without /dev/null (a bare chroot), the root directory: it can be neither read as bytes
    // nor written.
    if (placeholder < 0) placeholder = ::open("/", O_RDONLY | O_DIRECTORY);
    if (placeholder < 0 || placeholder == descriptor) continue;
    ::dup2(placeholder, descriptor);
    ::close(placeholder);
  }
}

}  // namespace rowsplit
