// Standard output and standard error as byte sinks: every write hands the bytes to the system as
// they are, in binary, with no translation.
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

  // Writes all `size` bytes, going on after short writes and interrupts, and waiting while the
  // stream cannot take more for now (a pipe left non-blocking). False when the system refuses
  // them.
  bool write(const char* data, size_t size) override;

 private:
  // The system's handle of the stream (a descriptor on POSIX systems, a HANDLE on Windows).
  intptr_t handle_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
