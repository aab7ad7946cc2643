// The Windows form of StandardStream: the standard output or standard error handle. A file, a
// pipe or NUL takes the bytes as they are; a console takes their characters.
#include "platform/standard_stream.h"

#include <memory>
#include <new>
#include <string_view>

#include <windows.h>

#include "platform/windows/console_text.h"
#include "platform/windows/handle_io.h"

namespace rowsplit {

namespace {

// A console: it carries the first bytes of a character that one write ended in over to the
// next, which completes it.
class ConsoleStream final : public ByteSink {
 public:
  ConsoleStream(void* console, StreamText text) : console_(console), text_(text) {}

  // Cold, so that the compiler's speculative devirtualization keeps taking StandardStream's
  // byte sink for the one likely target of every write (a console is slow anyway).
  [[gnu::cold]] bool write(const char* data, size_t size) override {
    return show(data, size, true);
  }
  [[gnu::cold]] bool writeLinePart(const char* data, size_t size) override {
    return show(data, size, false);
  }

 private:
  bool show(const char* data, size_t size, bool endsLine) {
    windows::ConsoleSink console(console_);
    std::string_view bytes(data, size);
    // The checker's UTF-8 holds no byte of the data as it was.
    if (text_ == StreamText::utf8) {
      return windows::writeUtf8Text(bytes, pending_, pendingCount_, console);
    }
    return windows::writeShiftJisText(bytes, endsLine, pendingLeadByte_, console);
  }

  void* console_;
  StreamText text_;
  char pendingLeadByte_ = 0;  // of a Shift-JIS character; 0: none
  char pending_[3] = {};      // of a UTF-8 character
  uint8_t pendingCount_ = 0;
};

static_assert(sizeof(ConsoleStream) <= StandardStream::kLineSinkBytes &&
              alignof(ConsoleStream) <= alignof(std::max_align_t));

}  // namespace

StandardStream::StandardStream(StandardStreamKind kind, StreamText text)
    : bytes_(reinterpret_cast<intptr_t>(::GetStdHandle(
          kind == StandardStreamKind::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))) {
  void* handle = reinterpret_cast<void*>(bytes_.handle());
  if (!windows::isConsole(handle)) return;
  showsCharacters_ = true;
  lines_ = ::new (static_cast<void*>(lineSink_)) ConsoleStream(handle, text);
}

StandardStream::~StandardStream() {
  if (lines_ != nullptr) std::destroy_at(lines_);
}

bool StandardStream::Bytes::write(const char* data, size_t size) {
  return windows::writeAll(reinterpret_cast<void*>(handle_), data, size);
}

}  // namespace rowsplit
