// A sink that collects what it is given in a string. It takes a given number of writes (every
// one by default) and refuses every later one, as a full disk would.
#ifndef ROWSPLIT_TESTS_SUPPORT_STRING_SINK_H_
#define ROWSPLIT_TESTS_SUPPORT_STRING_SINK_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/byte_sink.h"

namespace rowsplit::testing {

class StringSink final : public ByteSink {
 public:
  // Takes the first `writesTaken` writes.
  explicit StringSink(size_t writesTaken = SIZE_MAX) : writesTaken_(writesTaken) {}

  // Appends the bytes to `bytes`, or returns false once the writes taken are used up.
  bool write(const char* data, size_t size) override;

  // What the taken writes delivered, and how many writes were asked for, refused ones included.
  std::string bytes;
  size_t writeCount = 0;

 private:
  size_t writesTaken_;
};

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_STRING_SINK_H_
