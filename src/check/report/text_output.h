// The checker's output: lines, each ended by a line feed, in UTF-8 or in code page 932,
// collected and handed to a sink in large writes. The first write the sink refuses ends all
// writing.
#ifndef ROWSPLIT_CHECK_REPORT_TEXT_OUTPUT_H_
#define ROWSPLIT_CHECK_REPORT_TEXT_OUTPUT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_sink.h"
#include "check/report/report_encoding.h"
#include "text/cp932_encoder.h"

namespace rowsplit {

class TextOutput {
 public:
  static constexpr size_t kBuffered = 64 * 1024;

  explicit TextOutput(ByteSink& sink, ReportEncoding encoding = ReportEncoding::utf8);
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  ~TextOutput() { flush(); }

  // Writes the UTF-8 `text` and a line feed; in code page 932, a character that the page
  // lacks as "?".
  void line(std::string_view text);

  // Hands what is collected to the sink. Returns false once the sink has refused a write.
  bool flush();

  bool failed() const { return failed_; }

 private:
  ByteSink& sink_;
  std::optional<Cp932Encoder> cp932_;  // for code page 932 only
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_TEXT_OUTPUT_H_
