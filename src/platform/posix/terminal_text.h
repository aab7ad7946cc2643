// The program's Shift-JIS (code page 932) output shown on a POSIX terminal as characters. A
// terminal takes bytes and shows them in its locale's character set: where that is UTF-8, each
// write is turned into the UTF-8 of its characters first, as a Windows console is given its
// characters; everywhere else the bytes go out as they are.
#ifndef ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_
#define ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_

#include <cstddef>

#include "text/shift_jis_utf8.h"

namespace rowsplit::posix {

// True when the locale that the values of LC_ALL, LC_CTYPE and LANG name (the first of them
// that is set and not empty; null for one that is not set) has UTF-8 for its character set:
// its codeset, after the "." and before any "@", reads "UTF-8" or "utf8" in any case.
bool localeIsUtf8(const char* lcAll, const char* lcCtype, const char* lang);

// The same, of the process's own environment.
bool environmentLocaleIsUtf8();

// A terminal that shows UTF-8: each write's Shift-JIS goes out as UTF-8, with one write of its
// own. A double-byte character cut by the end of one write is carried over to the next.
class Utf8Terminal {
 public:
  // The most bytes of Shift-JIS turned at once: a write of up to this many goes out with one
  // write of its own, a longer one (a line longer than that) in several.
  static constexpr size_t kPieceBytes = 64 * 1024;

  explicit Utf8Terminal(int fd) : fd_(fd) {}

  // False when the system refuses the text.
  bool write(const char* data, size_t size);

 private:
  int fd_;
  char pendingLeadByte_ = 0;
  char utf8_[maxUtf8OfShiftJis(kPieceBytes)];
};

}  // namespace rowsplit::posix

#endif  // ROWSPLIT_PLATFORM_POSIX_TERMINAL_TEXT_H_
