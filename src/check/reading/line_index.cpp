#include "check/reading/line_index.h"

#include <algorithm>

namespace rowsplit {

void LineIndex::piece(uint64_t offset, std::string_view piece) {
  if (!lineFeeds_.empty()) {
    linesBeforePiece_ += lineFeeds_.size();
    lineStartBeforePiece_ = pieceStart_ + lineFeeds_.back() + 1;
  }
  pieceStart_ = offset;
  pieceSize_ = piece.size();
  lineFeeds_.clear();
  hint_ = 0;
  for (size_t at = piece.find('\n'); at != std::string_view::npos; at = piece.find('\n', at + 1)) {
    lineFeeds_.push_back(static_cast<uint32_t>(at));
  }
}

TextPosition LineIndex::positionOf(uint64_t offset) const {
  if (offset < pieceStart_) {
    return {linesBeforePiece_ + 1, offset - lineStartBeforePiece_ + 1, offset};
  }
  uint64_t local = std::min(offset - pieceStart_, pieceSize_);
  // Places are mostly asked for in the order of the text: the line of the last one asked for
  // is looked at first, then those after it.
  size_t before =
      hint_ <= lineFeeds_.size() && (hint_ == 0 || lineFeeds_[hint_ - 1] < local) ? hint_ : 0;
  for (size_t steps = 0; before < lineFeeds_.size() && lineFeeds_[before] < local; ++before) {
    if (++steps == kSteps) {
      before =
          static_cast<size_t>(std::lower_bound(lineFeeds_.begin() + static_cast<ptrdiff_t>(before),
                                               lineFeeds_.end(), local) -
                              lineFeeds_.begin());
      break;
    }
  }
  hint_ = before;
  uint64_t lineStart =
      before > 0 ? pieceStart_ + lineFeeds_[before - 1] + 1 : lineStartBeforePiece_;
  return {linesBeforePiece_ + before + 1, offset - lineStart + 1, offset};
}

}  // namespace rowsplit
