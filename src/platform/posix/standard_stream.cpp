// The POSIX form of StandardStream: descriptor 1 or 2. A terminal whose locale reads UTF-8 is
// given the UTF-8 of the program's Shift-JIS; every other terminal, file and pipe takes the
// bytes as they are, and so does the checker's output, which is UTF-8 already.
#include "platform/standard_stream.h"

#include <cstdlib>
#include <memory>
#include <new>

#include <unistd.h>

#include "platform/posix/descriptor_io.h"
#include "platform/posix/terminal_text.h"

namespace rowsplit {

StandardStream::StandardStream(StandardStreamKind kind, StreamText text)
    : bytes_(kind == StandardStreamKind::output ? STDOUT_FILENO : STDERR_FILENO) {
  int fd = static_cast<int>(bytes_.handle());
  if (text != StreamText::shiftJis || ::isatty(fd) != 1 || !posix::environmentLocaleIsUtf8()) {
    return;
  }
  // Without the memory for it, the terminal is given the bytes.
  if (void* memory = std::malloc(sizeof(posix::Utf8Terminal))) {
    characters_ = ::new (memory) posix::Utf8Terminal(fd);
  }
}

StandardStream::~StandardStream() {
  if (characters_ == nullptr) return;
  std::destroy_at(characters_);
  std::free(characters_);
}

bool StandardStream::Bytes::write(const char* data, size_t size) {
  return posix::writeAll(static_cast<int>(handle_), data, size);
}

}  // namespace rowsplit
