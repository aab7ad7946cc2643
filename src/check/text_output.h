// The checker's output: UTF-8 lines, each ended by a line feed, collected and handed to a sink
// in large writes. The first write the sink refuses ends all writing.
#ifndef ROWSPLIT_CHECK_TEXT_OUTPUT_H_
#define ROWSPLIT_CHECK_TEXT_OUTPUT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "base/byte_sink.h"

namespace rowsplit {

class TextOutput {
 public:
  static constexpr size_t kBuffered = 64 * 1024;

  explicit TextOutput(ByteSink& sink) : sink_(sink) {}
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  ~TextOutput() { flush(); }

  // Writes `text` and a line feed.
  void line(std::string_view text);

  // Hands what is collected to the sink. Returns false once the sink has refused a write.
  bool flush();

  bool failed() const { return failed_; }

 private:
  ByteSink& sink_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_TEXT_OUTPUT_H_
