// The program's Shift-JIS (code page 932) output shown on a POSIX terminal. A terminal takes
// bytes and shows them in its locale's character set: where that is UTF-8, each write is turned
// into the UTF-8 of its characters first, as a Windows console is given its characters;
// everywhere else the bytes go out as they are. On both, every control byte that came from the
// data is shown as a stand-in (text/shown_controls.h).
#ifndef ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_
#define ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_

#include <cstddef>

#include "base/allocation.h"
#include "text/shift_jis_utf8.h"

namespace rowsplit::posix {

// True when the locale that the values of LC_ALL, LC_CTYPE and LANG name (the first of them
// that is set and not empty; null for one that is not set) has UTF-8 for its character set:
// its codeset, after the "." and before any "@", reads "UTF-8" or "utf8" in any case.
bool localeIsUtf8(const char* lcAll, const char* lcCtype, const char* lang);

// The same, of the process's own environment.
bool environmentLocaleIsUtf8();

// How a terminal is given the program's Shift-JIS: turned into UTF-8, or as the bytes they are.
enum class TerminalText { utf8, shiftJis };

// The most bytes of a terminal's text that a piece of `pieceBytes` turns into, with the line end
// after it.
constexpr size_t terminalTextBytes(size_t pieceBytes) {
  return maxUtf8OfShiftJis(pieceBytes) + maxUtf8OfShiftJis(2);
}

// A terminal: each write goes out with one write of its own, its text turned as the terminal
// reads it, and every C0 control byte and DEL in it shown as "?", but for the CR LF that ends a
// line. A double-byte character cut by the end of one write is carried over to the next.
class Terminal {
 public:
  // The most bytes of Shift-JIS turned at once: a write of up to this many goes out with one
  // write of its own, a longer one (a line longer than that) in several.
  static constexpr size_t kPieceBytes = 64 * 1024;
  // The same, in the memory of the object itself, when the memory for kPieceBytes cannot be had:
  // the text is the same, in more writes.
  static constexpr size_t kFallbackPieceBytes = 128;

  // The terminal `fd`; the memory for its pieces is had here, once.
  Terminal(int fd, TerminalText text);
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // A line, or the last bytes of one: a CR LF that ends them is the line's end, and shown as
  // it is. False when the system refuses the text.
  bool write(const char* data, size_t size) { return show(data, size, true); }

  // The first bytes of a line too long for one write, whose every control byte is the data's.
  bool writeLinePart(const char* data, size_t size) { return show(data, size, false); }

 private:
  bool show(const char* data, size_t size, bool endsLine);
  // Turns `bytes` into the terminal's text at `out`; returns its length.
  size_t turn(std::string_view bytes, char* out);

  int fd_;
  TerminalText text_;
  char pendingLeadByte_ = 0;
  OwnedArray<char> owned_;
  char* buffer_;
  size_t pieceBytes_;
  char fallback_[terminalTextBytes(kFallbackPieceBytes)];
};

}  // namespace rowsplit::posix

#endif  // ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_
