// The POSIX form of StandardStream: descriptor 1 or 2.
#include "platform/standard_stream.h"

#include <unistd.h>

#include "platform/posix/descriptor_io.h"

namespace rowsplit {

// A terminal takes the bytes as they are, whatever their encoding.
StandardStream::StandardStream(StandardStreamKind kind, StreamText)
    : bytes_(kind == StandardStreamKind::output ? STDOUT_FILENO : STDERR_FILENO) {}

StandardStream::~StandardStream() = default;

bool StandardStream::Bytes::write(const char* data, size_t size) {
  return posix::writeAll(static_cast<int>(handle_), data, size);
}

}  // namespace rowsplit
