/*
 * Appends lines to one buffer and drains it at 64 KiB; after a refused write, later lines are
 * dropped.
 */
#include "check/text_output.h"

namespace rowsplit {

void TextOutput::line(std::string_view text) {
  if (failed_) return;
  buffer_.append(text);
  buffer_ += '\n';
  if (buffer_.size() >= kBuffered) flush();
}

bool TextOutput::flush() {
  if (!failed_ && !buffer_.empty() && !sink_.write(buffer_.data(), buffer_.size())) {
    failed_ = true;
  }
  buffer_.clear();
  return !failed_;
}

}  // namespace rowsplit
