// The piece of the definition text that a pass over the file reads now, and how the pass's
// reads are fed from it. Every reader of the pass stands somewhere in the text read so far; the
// ones that stand in this piece, or at its start, read on from it.
#ifndef ROWSPLIT_DEFINITIONS_TEXT_PIECE_H_
#define ROWSPLIT_DEFINITIONS_TEXT_PIECE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/token_read.h"

namespace rowsplit {

class TextPiece {
 public:
  // The piece that follows the current one; an empty one is the end of the text.
  void moveTo(std::string_view text) {
    start_ += text_.size();
    text_ = text;
    atEnd_ = text.empty();
    leadingWhitespace_ = leadingOther_ = kUnknown;
  }

  std::string_view text() const { return text_; }
  // Offset of the piece's first byte in the text.
  uint64_t start() const { return start_; }
  // No byte follows: a read that is not complete now is completed by the end of the text.
  bool atEnd() const { return atEnd_; }

  // The piece up to `end`, an offset in it or past it: a read fed from it stops there as at the
  // end of a piece, and goes on from the piece itself.
  TextPiece upTo(uint64_t end) const {
    TextPiece cut = *this;
    if (end >= start_ + text_.size()) return cut;
    cut.text_ = text_.substr(0, end > start_ ? static_cast<size_t>(end - start_) : 0);
    cut.atEnd_ = false;
    cut.leadingWhitespace_ = cut.leadingOther_ = kUnknown;
    return cut;
  }

  // Feeds `read`, which has taken the text up to `position` (in this piece or at its start),
  // from the piece, moving `position` past what it takes; at the end of the text, finishes it.
  // True when the read is complete. Inlined into every reader's loop, where it is most of the
  // work of a short token.
  [[gnu::always_inline]] bool feed(TokenRead& read, uint64_t& position) {
    // (A complete read takes nothing: the readers never feed one, and need not ask first.)
    auto offset = static_cast<size_t>(position - start_);
    if (offset < text_.size()) position += offset == 0 ? feedAtStart(read) : feedFrom(read, offset);
    if (atEnd() && !read.complete()) read.finish();
    return read.complete();
  }

 private:
  static constexpr size_t kUnknown = SIZE_MAX;

  size_t feedFrom(TokenRead& read, size_t offset) {
    return read.feed(std::string_view(text_.data() + offset, text_.size() - offset));
  }

  // Many readers may stand at the piece's start, in one long token or one long stretch of
  // whitespace that an earlier piece left them in: the run is measured once for all of them.
  size_t feedAtStart(TokenRead& read) {
    if (!read.started()) {
      if (leadingWhitespace_ == kUnknown) leadingWhitespace_ = findWhitespaceClass(text_, 0, false);
      return read.feed(text_, leadingWhitespace_, true);
    }
    if (read.kind() == ReadKind::word) {
      if (leadingOther_ == kUnknown) leadingOther_ = findWhitespaceClass(text_, 0, true);
      return read.feed(text_, leadingOther_, false);
    }
    return read.feed(text_);
  }

  std::string_view text_;
  uint64_t start_ = 0;
  bool atEnd_ = false;  // before the first piece, none has ended the text
  // Lengths of the whitespace and of the other bytes that begin the piece, or kUnknown.
  size_t leadingWhitespace_ = kUnknown;
  size_t leadingOther_ = kUnknown;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_TEXT_PIECE_H_
