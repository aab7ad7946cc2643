#include "check/reading/line_keeper.h"

#include <algorithm>

namespace rowsplit {

void LineKeeper::piece(uint64_t offset, std::string_view text) {
  takePiece();
  pieceOffset_ = offset;
  piece_.assign(text);
}

void LineKeeper::requestRest(uint64_t from, uint64_t tag) { requests_.push_back({from, tag}); }

void LineKeeper::finish() {
  takePiece();
  endLine(UINT64_MAX);
}

void LineKeeper::takePiece() {
  // Every line is kept, as far as kLineKept goes: a request for a line may come only once part of
  // it has gone by in an earlier piece.
  size_t i = 0;
  while (i < piece_.size()) {
    size_t lineFeed = piece_.find('\n', i);
    size_t end = lineFeed == std::string::npos ? piece_.size() : lineFeed;
    size_t room = kLineKept - std::min(kLineKept, line_.size());
    line_.append(piece_, i, std::min(room, end - i));
    if (lineFeed == std::string::npos) break;
    endLine(pieceOffset_ + lineFeed);
    lineStart_ = pieceOffset_ + lineFeed + 1;
    i = lineFeed + 1;
  }
  piece_.clear();
}

void LineKeeper::endLine(uint64_t end) {
  // The pieces are taken in only when the next one comes, so requests for later lines of the
  // same piece wait for their own line's end.
  std::string_view line = line_;
  size_t kept = 0;
  for (const Request& request : requests_) {
    if (request.from > end) {
      requests_[kept++] = request;
      continue;
    }
    size_t from = static_cast<size_t>(std::min<uint64_t>(request.from - lineStart_, line.size()));
    deliver_(request.tag, line.substr(from));
  }
  requests_.resize(kept);
  line_.clear();
}

}  // namespace rowsplit
