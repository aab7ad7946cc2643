#include "check/reading/line_keeper.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

namespace {

// The offset in `text` of its first line feed at or after `from`, or npos.
size_t lineFeedAfter(std::string_view text, size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
  return found == nullptr ? std::string_view::npos
                          : static_cast<size_t>(static_cast<const char*>(found) - text.data());
}

// The offset in `text` of its last line feed before `end`, or npos.
size_t lineFeedBefore(std::string_view text, size_t end) {
  for (size_t i = std::min(end, text.size()); i > 0; --i) {
    if (text[i - 1] == '\n') return i - 1;
  }
  return std::string_view::npos;
}

}  // namespace

bool LineKeeper::extend(Request& request, uint64_t offset, std::string_view text) {
  size_t lineFeed = lineFeedAfter(text, 0);
  size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
  uint64_t keptEnd = request.lineStart + kLineKept;
  if (keptEnd > offset) {
    request.rest.append(text.substr(0, std::min<uint64_t>(end, keptEnd - offset)));
  }
  if (lineFeed == std::string_view::npos) return false;
  request.lineEnd = offset + lineFeed;
  return true;
}

void LineKeeper::piece(uint64_t offset, std::string_view text) {
  handOver();
  carried_.swap(nextCarried_);
  lineStart_ = nextLineStart_;
  pieceOffset_ = offset;
  piece_ = text;
  size_t kept = 0;
  for (size_t i = 0; i < open_.size(); ++i) {
    if (extend(open_[i], offset, text)) {
      ended_.push_back(std::move(open_[i]));
    } else if (kept++ != i) {
      open_[kept - 1] = std::move(open_[i]);
    }
  }
  open_.resize(kept);
  // What the next piece's line holds of this one: the bytes after its last line feed.
  size_t lastLineFeed = lineFeedBefore(text, text.size());
  if (lastLineFeed != std::string_view::npos) {
    nextLineStart_ = offset + lastLineFeed + 1;
    nextCarried_.assign(text.substr(lastLineFeed + 1, kLineKept));
    return;
  }
  nextLineStart_ = lineStart_;
  nextCarried_ = carried_;
  uint64_t keptEnd = lineStart_ + kLineKept;
  if (keptEnd > offset) nextCarried_.append(text.substr(0, keptEnd - offset));
}

void LineKeeper::requestRest(uint64_t from, uint64_t tag) {
  Request request;
  request.tag = tag;
  request.order = requests_++;
  bool ended = false;
  if (from < pieceOffset_) {
    request.lineStart = lineStart_;
    uint64_t inLine = from - lineStart_;
    if (inLine < carried_.size()) request.rest.assign(carried_, static_cast<size_t>(inLine));
    ended = extend(request, pieceOffset_, piece_);
  } else {
    size_t local = static_cast<size_t>(std::min<uint64_t>(from - pieceOffset_, piece_.size()));
    size_t before = lineFeedBefore(piece_, local);
    request.lineStart = before == std::string_view::npos ? lineStart_ : pieceOffset_ + before + 1;
    ended = extend(request, from, piece_.substr(local));
  }
  (ended ? ended_ : open_).push_back(std::move(request));
}

void LineKeeper::finish() {
  for (Request& request : open_) ended_.push_back(std::move(request));
  open_.clear();
  handOver();
}

void LineKeeper::handOver() {
  if (ended_.empty()) return;
  std::sort(ended_.begin(), ended_.end(), [](const Request& a, const Request& b) {
    return a.lineEnd != b.lineEnd ? a.lineEnd < b.lineEnd : a.order < b.order;
  });
  for (const Request& request : ended_) deliver_(request.tag, request.rest);
  ended_.clear();
}

}  // namespace rowsplit
