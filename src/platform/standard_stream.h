// Standard output and standard error as byte sinks: every write hands the bytes to the system as
// they are, in binary, with no translation. On Windows a console is the one exception: it is
// given the characters of the bytes, read in the stream's text encoding (Shift-JIS for rowsplit,
// UTF-8 for rowsplit-check), so that they read right whatever the console's code page.
#ifndef ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
#define ROWSPLIT_PLATFORM_STANDARD_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "platform/byte_sink.h"

namespace rowsplit {

enum class StandardStreamKind { output, error };

// How the program's bytes are to be read as characters where characters are asked for.
enum class StreamText { shiftJis, utf8 };

class StandardStream final : public ByteSink {
 public:
  explicit StandardStream(StandardStreamKind kind, StreamText text = StreamText::shiftJis);

  // Writes all `size` bytes, going on after short writes and interrupts, and on POSIX systems
  // waiting while the stream cannot take more for now (a pipe left non-blocking). False when
  // the system refuses them: a full disk, a closed pipe.
  bool write(const char* data, size_t size) override;

 private:
  // The system's handle of the stream (a descriptor on POSIX systems, a HANDLE on Windows).
  intptr_t handle_;

  // A console takes characters rather than bytes on Windows (POSIX terminals take bytes, and
  // there it stays inactive): the stream then carries the first bytes of a character that one
  // write ended in over to the next, which completes it.
  struct Console {
    bool active = false;
    bool utf8 = false;
    char pendingLeadByte = 0;  // of a Shift-JIS character; 0: none
    char pending[3] = {};      // of a UTF-8 character
    uint8_t pendingCount = 0;
  };
  Console console_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
