// The Windows form of StandardStream: the standard output or standard error handle. A file, a
// pipe or NUL takes the bytes as they are; a console takes their characters.
#include "platform/standard_stream.h"

#include <string_view>

#include <windows.h>

#include "platform/windows/console_text.h"
#include "platform/windows/handle_io.h"

namespace rowsplit {

StandardStream::StandardStream(StandardStreamKind kind, StreamText text)
    : handle_(reinterpret_cast<intptr_t>(::GetStdHandle(
          kind == StandardStreamKind::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE))) {
  console_.active = windows::isConsole(reinterpret_cast<void*>(handle_));
  console_.utf8 = text == StreamText::utf8;
}

bool StandardStream::write(const char* data, size_t size) {
  void* handle = reinterpret_cast<void*>(handle_);
  if (!console_.active) return windows::writeAll(handle, data, size);
  windows::ConsoleSink console(handle);
  std::string_view bytes(data, size);
  if (console_.utf8) {
    return windows::writeUtf8Text(bytes, console_.pending, console_.pendingCount, console);
  }
  return windows::writeShiftJisText(bytes, console_.pendingLeadByte, console);
}

}  // namespace rowsplit
