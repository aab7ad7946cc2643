// Lines and columns of places in the definition text, worked out from the pieces of the text as
// a pass over the file passes them on: rowsplit's pass names places by their offsets alone.
#ifndef ROWSPLIT_CHECK_READING_LINE_INDEX_H_
#define ROWSPLIT_CHECK_READING_LINE_INDEX_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rowsplit {

// A place in the definition text: line (from 1; lines are ended by line feeds) and column (from
// 1, in bytes of the text as the readers see it, carriage returns dropped), and the offset of its
// byte in that text (from 0).
struct TextPosition {
  uint64_t line = 0;
  uint64_t column = 0;
  uint64_t offset = 0;
  bool operator==(const TextPosition&) const = default;
};

class LineIndex {
 public:
  // The next piece of the text, which starts where the one before ended (at `offset`).
  void piece(uint64_t offset, std::string_view piece);

  // The place of `offset`, which is in the current piece, at its end, or before it in a token
  // that began in an earlier piece (such a token holds no line feed). Before any piece, line 1.
  TextPosition positionOf(uint64_t offset) const;

 private:
  uint64_t pieceStart_ = 0;
  uint64_t pieceSize_ = 0;
  // Lines ended before the piece, and the offset where the line around the piece's start began.
  uint64_t linesBeforePiece_ = 0;
  uint64_t lineStartBeforePiece_ = 0;
  // Offsets of the piece's line feeds, from the piece's start.
  std::vector<uint32_t> lineFeeds_;
  // The line feeds before the place last asked for; a place further on than kSteps lines from
  // it is searched for.
  static constexpr size_t kSteps = 8;
  mutable size_t hint_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LINE_INDEX_H_
