/*
 * Cuts the pieces into lines, joining in current_ a line that spans several, and hands each to the
 * callback before storing it. The callback's view is into current_, which is then cleared, so it
 * must copy what it keeps.
 */
#include "check/reading/source_lines.h"

namespace rowsplit {

void SourceLines::piece(std::string_view text, const LineEnded& ended) {
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view part = text.substr(0, end);
    if (current_.size() < kLineKept) {
      current_.append(part.substr(0, kLineKept - current_.size()));
    }
    pending_ = true;
    if (end == std::string_view::npos) return;
    endLine(ended);
    text.remove_prefix(end + 1);
  }
}

void SourceLines::finish(const LineEnded& ended) {
  if (pending_ && !current_.empty()) endLine(ended);
}

void SourceLines::endLine(const LineEnded& ended) {
  ended(lineNumber_, current_);
  // Once one line does not fit, no later one is stored, even a shorter one: line() finds lines by
  // number and needs them without gaps.
  if (!full_ && kept_.size() + current_.size() <= kKeptInAll) {
    kept_ += current_;
    starts_.push_back(kept_.size());
  } else {
    full_ = true;
  }
  current_.clear();
  pending_ = false;
  ++lineNumber_;
}

std::optional<std::string_view> SourceLines::line(uint64_t line) const {
  if (line == 0 || line >= starts_.size()) return std::nullopt;
  size_t first = starts_[line - 1];
  return std::string_view(kept_).substr(first, starts_[line] - first);
}

}  // namespace rowsplit
