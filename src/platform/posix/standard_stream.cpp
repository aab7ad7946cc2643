// The POSIX form of StandardStream: descriptor 1 or 2. A terminal whose locale reads UTF-8 is
// given the UTF-8 of the program's Shift-JIS, every other terminal its bytes, and both the
// control bytes of the data as stand-ins; files and pipes take the bytes as they are, and so
// does the checker's output, which is UTF-8 already and shows nothing of the data raw.
#include "platform/standard_stream.h"

#include <memory>
#include <new>

#include <unistd.h>

#include "platform/posix/descriptor_io.h"
#include "platform/posix/terminal_text.h"

namespace rowsplit {

namespace {

class TerminalStream final : public ByteSink {
 public:
  TerminalStream(int fd, posix::TerminalText text) : terminal_(fd, text) {}

  // Cold, so that the compiler's speculative devirtualization keeps taking StandardStream's
  // byte sink for the one likely target of every write: the record loop's writes to a file or
  // a pipe then go straight to the system's call, as they would with no terminal form at all.
  [[gnu::cold]] bool write(const char* data, size_t size) override {
    return terminal_.write(data, size);
  }
  [[gnu::cold]] bool writeLinePart(const char* data, size_t size) override {
    return terminal_.writeLinePart(data, size);
  }

 private:
  posix::Terminal terminal_;
};

static_assert(sizeof(TerminalStream) <= StandardStream::kLineSinkBytes &&
              alignof(TerminalStream) <= alignof(std::max_align_t));

}  // namespace

StandardStream::StandardStream(StandardStreamKind kind, StreamText text)
    : bytes_(kind == StandardStreamKind::output ? STDOUT_FILENO : STDERR_FILENO) {
  int fd = static_cast<int>(bytes_.handle());
  if (text != StreamText::shiftJis || ::isatty(fd) != 1) return;
  showsCharacters_ = posix::environmentLocaleIsUtf8();
  lines_ = ::new (static_cast<void*>(lineSink_)) TerminalStream(
      fd, showsCharacters_ ? posix::TerminalText::utf8 : posix::TerminalText::shiftJis);
}

StandardStream::~StandardStream() {
  if (lines_ != nullptr) std::destroy_at(lines_);
}

bool StandardStream::Bytes::write(const char* data, size_t size) {
  return posix::writeAll(static_cast<int>(handle_), data, size);
}

}  // namespace rowsplit
