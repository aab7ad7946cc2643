// The program's Shift-JIS (code page 932) output shown on a console as characters. A console
// takes UTF-16 (WriteConsoleW) whatever its own code page, so that Japanese messages and titles
// read the same on an English Windows as on a Japanese one.
#ifndef ROWSPLIT_PLATFORM_WINDOWS_CONSOLE_TEXT_H_
#define ROWSPLIT_PLATFORM_WINDOWS_CONSOLE_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rowsplit::windows {

// Where UTF-16 text goes: a console for the program, a string for tests.
class WideSink {
 public:
  virtual ~WideSink() = default;

  // Hands over `length` UTF-16 units; false when not all of them could be written.
  virtual bool write(const wchar_t* text, size_t length) = 0;
};

// Writes the characters of the Shift-JIS `bytes` to `sink`, in pieces of whole characters, by
// the rule every system shows them with (text/shift_jis_characters.h), and each C0 control and
// DEL among them as "?" (text/shown_controls.h), but for the CR LF that ends them when they end
// a line (`endsLine`), which is the line's own. A double-byte character may be split between
// two calls: `pendingLeadByte` carries its first byte from the call whose bytes end in it to the
// next (0 when there is none). False once the sink refuses text.
bool writeShiftJisText(std::string_view bytes, bool endsLine, char& pendingLeadByte,
                       WideSink& sink);

// Writes the characters of the UTF-8 `bytes` to `sink`. A character may be split between two
// calls: `pending` carries its first `pendingCount` bytes (at most 3) from one call to the next.
// Bytes that form no character show as U+FFFD, as the system's conversion has them. False once
// the sink refuses text.
bool writeUtf8Text(std::string_view bytes, char (&pending)[3], uint8_t& pendingCount,
                   WideSink& sink);

// A console screen buffer: the text goes out with WriteConsoleW.
class ConsoleSink final : public WideSink {
 public:
  // REQUIRES: isConsole(console).
  explicit ConsoleSink(void* console) : console_(console) {}

  bool write(const wchar_t* text, size_t length) override;

 private:
  void* console_;
};

// True when `handle` is a console, which takes characters, rather than a file, a pipe or
// another device (NUL among them), which take bytes.
bool isConsole(void* handle);

}  // namespace rowsplit::windows

#endif  // ROWSPLIT_PLATFORM_WINDOWS_CONSOLE_TEXT_H_
