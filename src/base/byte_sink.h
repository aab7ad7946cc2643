// Where output bytes finally go: standard output or standard error for the program, a string for
// tests.
#ifndef ROWSPLIT_BASE_BYTE_SINK_H_
#define ROWSPLIT_BASE_BYTE_SINK_H_

#include <cstddef>

namespace rowsplit {

class ByteSink {
 public:
  virtual ~ByteSink() = default;

  // Hands `size` bytes to their destination: a line, whose CR LF, when they end in one, is its
  // end. Returns false when not all of them could be written.
  virtual bool write(const char* data, size_t size) = 0;

  // The same for the first bytes of a line too long to be handed over whole: the rest follows,
  // and even a CR LF that ends these bytes is no line end of the program's. The bytes are the
  // same; only a sink that shows lines (a terminal) makes a difference.
  virtual bool writeLinePart(const char* data, size_t size) { return write(data, size); }
};

}  // namespace rowsplit

#endif  // ROWSPLIT_BASE_BYTE_SINK_H_
