// A sink that takes a given number of writes and refuses every one after them, as a full disk
// would.
#ifndef ROWSPLIT_TESTS_DRIVER_FAILING_SINK_H_
#define ROWSPLIT_TESTS_DRIVER_FAILING_SINK_H_

#include <cstddef>
#include <string>

#include "platform/byte_sink.h"

namespace rowsplit::testing {

class FailingSink final : public ByteSink {
 public:
  explicit FailingSink(size_t writesTaken) : writesTaken_(writesTaken) {}

  bool write(const char* data, size_t size) override {
    ++attempts;
    if (attempts > writesTaken_) return false;
    bytes.append(data, size);
    return true;
  }

  // What the taken writes delivered, and how many writes were tried in all.
  std::string bytes;
  size_t attempts = 0;

 private:
  size_t writesTaken_;
};

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_DRIVER_FAILING_SINK_H_
