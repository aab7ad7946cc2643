// A sink that keeps each write apart, as it came, to see where the output was cut into writes.
#ifndef ROWSPLIT_TESTS_SUPPORT_RECORDING_SINK_H_
#define ROWSPLIT_TESTS_SUPPORT_RECORDING_SINK_H_

#include <cstddef>
#include <string>
#include <vector>

#include "base/byte_sink.h"

namespace rowsplit::testing {

class RecordingSink final : public ByteSink {
 public:
  bool write(const char* data, size_t size) override {
    writes.emplace_back(data, size);
    lineParts.push_back(false);
    return true;
  }
  bool writeLinePart(const char* data, size_t size) override {
    writes.emplace_back(data, size);
    lineParts.push_back(true);
    return true;
  }
  std::vector<std::string> writes;
  // For each write, whether it was handed over as the first bytes of a longer line.
  std::vector<bool> lineParts;
};

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_RECORDING_SINK_H_
