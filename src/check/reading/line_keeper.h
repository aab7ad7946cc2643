// The definition text's current line, kept as the text's pieces go by, for those who want what
// follows a place on it once the line has ended: the rest of a line after an option text of 49
// bytes, where options are never seen; the bytes of a token that failed to read. What a line
// gives does not depend on where the pieces end.
#ifndef ROWSPLIT_CHECK_READING_LINE_KEEPER_H_
#define ROWSPLIT_CHECK_READING_LINE_KEEPER_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rowsplit {

class LineKeeper {
 public:
  // Bytes of a line kept, from its start; what lies beyond them is not given.
  static constexpr size_t kLineKept = 1024;

  // `given` is told, for each wish, its tag and the bytes from its place to its line's end (as
  // much of them as kLineKept leaves).
  using Given = std::function<void(uint64_t tag, std::string_view rest)>;
  explicit LineKeeper(Given given) : given_(std::move(given)) {}

  // The text's next piece, at `offset`, before the pass reads it; its bytes are copied.
  // REQUIRES: the pieces come in order.
  void piece(uint64_t offset, std::string_view text);

  // Wants what follows `from` on its line, which has not ended before the current piece.
  void want(uint64_t from, uint64_t tag);

  // The text has ended: so has its last line.
  void finish();

 private:
  struct Wish {
    uint64_t from;
    uint64_t tag;
  };
  // Takes the current piece's bytes into the line, ending lines at their line feeds.
  void takePiece();
  // The line that started at lineStart_ ends at `end` (its line feed).
  void endLine(uint64_t end);

  Given given_;
  uint64_t pieceOffset_ = 0;
  std::string piece_;
  std::string line_;
  uint64_t lineStart_ = 0;
  std::vector<Wish> wishes_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LINE_KEEPER_H_
