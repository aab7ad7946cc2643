#include "check/reading/source_lines.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

void SourceLines::piece(std::string_view text, const LineEnded& ended) {
  while (!text.empty()) {
    const void* found = std::memchr(text.data(), '\n', text.size());
    size_t end = found == nullptr
                     ? text.size()
                     : static_cast<size_t>(static_cast<const char*>(found) - text.data());
    std::string_view part = text.substr(0, end);
    if (found == nullptr || pending_) {
      // A line that goes on past the piece, or came from the one before, is put together.
      if (current_.size() < kLineKept) {
        current_.append(part.substr(0, kLineKept - current_.size()));
      }
      pending_ = true;
      if (found == nullptr) return;
      endLine(current_, ended);
      current_.clear();
    } else {
      endLine(part.substr(0, kLineKept), ended);
    }
    pending_ = false;
    text.remove_prefix(end + 1);
  }
}

void SourceLines::finish(const LineEnded& ended) {
  if (pending_ && !current_.empty()) endLine(current_, ended);
  current_.clear();
  pending_ = false;
}

void SourceLines::endLine(std::string_view bytes, const LineEnded& ended) {
  bool ofNote = ended(lineNumber_, bytes);
  // Each line costs its bytes and its entry.
  size_t cost = bytes.size() + sizeof(Kept);
  if (keptBytes_ + cost <= kKeptInAll && (ofNote || quietBytes_ + cost <= kQuietKept)) {
    keep(bytes);
    keptBytes_ += cost;
    if (!ofNote) quietBytes_ += cost;
  }
  ++lineNumber_;
}

void SourceLines::keep(std::string_view bytes) {
  if (blocks_.empty() || blocks_.back().size() + bytes.size() > kBlock) {
    blocks_.emplace_back();
    blocks_.back().reserve(kBlock);
  }
  std::string& block = blocks_.back();
  auto start = static_cast<uint32_t>((blocks_.size() - 1) * kBlock + block.size());
  block.append(bytes);
  kept_.push_back({lineNumber_, start, static_cast<uint32_t>(bytes.size())});
}

std::optional<std::string_view> SourceLines::line(uint64_t line) const {
  auto at = std::lower_bound(kept_.begin(), kept_.end(), line,
                             [](const Kept& kept, uint64_t wanted) { return kept.line < wanted; });
  if (at == kept_.end() || at->line != line) return std::nullopt;
  const std::string& block = blocks_[at->start / kBlock];
  return std::string_view(block).substr(at->start % kBlock, at->length);
}

}  // namespace rowsplit
