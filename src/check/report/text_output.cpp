/*
 * Gathers lines in one buffer, encoded on the way in when an encoder was made, and drains it at 64
 * KiB.
 */
#include "check/report/text_output.h"

namespace rowsplit {

TextOutput::TextOutput(ByteSink& sink, ReportEncoding encoding) : sink_(sink) {
  if (encoding == ReportEncoding::cp932) cp932_.emplace();
}

void TextOutput::line(std::string_view text) {
  if (failed_) return;
  if (cp932_) {
    cp932_->appendUtf8Text(buffer_, text);
  } else {
    buffer_.append(text);
  }
  buffer_ += '\n';
  if (buffer_.size() >= kBuffered) flush();
}

bool TextOutput::flush() {
  if (!failed_ && !buffer_.empty() && !sink_.write(buffer_.data(), buffer_.size())) {
    failed_ = true;
  }
  // Emptied after a refusal too: that text is dropped, not retried.
  buffer_.clear();
  return !failed_;
}

}  // namespace rowsplit
