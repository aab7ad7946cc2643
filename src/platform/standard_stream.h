// Standard output and standard error as byte sinks: every write hands the bytes to the system as
// they are, in binary, with no translation. On Windows a console is the one exception: it is
// given the characters of the Shift-JIS bytes, so that they read right whatever its code page.
#ifndef ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
#define ROWSPLIT_PLATFORM_STANDARD_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "platform/byte_sink.h"

namespace rowsplit {

enum class StandardStreamKind { output, error };

class StandardStream final : public ByteSink {
 public:
  explicit StandardStream(StandardStreamKind kind);

  // Writes all `size` bytes, going on after short writes and interrupts, and on POSIX systems
  // waiting while the stream cannot take more for now (a pipe left non-blocking). False when
  // the system refuses them: a full disk, a closed pipe.
  bool write(const char* data, size_t size) override;

 private:
  // The system's handle of the stream (a descriptor on POSIX systems, a HANDLE on Windows).
  intptr_t handle_;

  // A console takes characters rather than bytes on Windows (POSIX terminals take bytes, and
  // there it stays inactive): the stream then carries the first byte of a double-byte
  // character that one write ended in over to the next, which completes it.
  struct Console {
    bool active = false;
    char pendingLeadByte = 0;  // 0: none
  };
  Console console_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
