// Where output bytes finally go: standard output or standard error for the program, a string for
// tests.
#ifndef ROWSPLIT_BASE_BYTE_SINK_H_
#define ROWSPLIT_BASE_BYTE_SINK_H_

#include <cstddef>

namespace rowsplit {

class ByteSink {
 public:
  virtual ~ByteSink() = default;

  // Hands `size` bytes to their destination. Returns false when not all of them could be written.
  virtual bool write(const char* data, size_t size) = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_BASE_BYTE_SINK_H_
