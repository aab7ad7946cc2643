// The POSIX form of StandardStream: descriptor 1 or 2. A terminal whose locale reads UTF-8 is
// given the UTF-8 of the program's Shift-JIS; every other terminal, file and pipe takes the
// bytes as they are, and so does the checker's output, which is UTF-8 already.
#include "platform/standard_stream.h"

#include <cstdlib>
#include <memory>
#include <new>

#include <unistd.h>

#include "base/allocation.h"
#include "platform/posix/descriptor_io.h"
#include "platform/posix/terminal_text.h"

namespace rowsplit {

namespace {

class TerminalStream final : public ByteSink {
 public:
  explicit TerminalStream(int fd) : terminal_(fd) {}

  // Cold, so that the compiler's speculative devirtualization keeps taking StandardStream's
  // byte sink for the one likely target of every write: the record loop's writes to a file or
  // a pipe then go straight to the system's call, as they would with no terminal form at all.
  [[gnu::cold]] bool write(const char* data, size_t size) override {
    return terminal_.write(data, size);
  }

 private:
  posix::Utf8Terminal terminal_;
};

}  // namespace

StandardStream::StandardStream(StandardStreamKind kind, StreamText text)
    : bytes_(kind == StandardStreamKind::output ? STDOUT_FILENO : STDERR_FILENO) {
  int fd = static_cast<int>(bytes_.handle());
  if (text != StreamText::shiftJis || ::isatty(fd) != 1 || !posix::environmentLocaleIsUtf8()) {
    return;
  }
  // Without the memory for it, the terminal is given the bytes.
  if (void* memory = allocateBytes(sizeof(TerminalStream))) {
    characters_ = ::new (memory) TerminalStream(fd);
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
