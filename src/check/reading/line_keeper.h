// The definition text's current line, kept as the text's pieces go by, so that the rest of a
// line from a place on it can be handed over once the line has ended: the rest of a line after
// an option text of 49 bytes, where options are never seen; the bytes of a token that failed to
// read. What is handed over does not depend on where the pieces end.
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
  // Bytes of a line kept, from its start; what lies beyond them is never handed over.
  static constexpr size_t kLineKept = 1024;

  // Receives, for each request, its tag and the bytes from its place to its line's end (as
  // much of them as kLineKept leaves), once that line has ended.
  using LineRest = std::function<void(uint64_t tag, std::string_view rest)>;
  explicit LineKeeper(LineRest deliver) : deliver_(std::move(deliver)) {}

  // The text's next piece, at `offset`, before the pass reads it; its bytes are copied.
  // REQUIRES: the pieces come in order.
  void piece(uint64_t offset, std::string_view text);

  // Asks for what follows `from` on its line, under `tag`.
  // REQUIRES: that line has not ended before the current piece.
  void requestRest(uint64_t from, uint64_t tag);

  // The text has ended: so has its last line.
  void finish();

 private:
  // A line's rest asked for and not yet handed over.
  struct Request {
    uint64_t from;
    uint64_t tag;
  };
  // Takes the current piece's bytes into the line, ending lines at their line feeds.
  void takePiece();
  // The line that started at lineStart_ ends at `end` (its line feed).
  void endLine(uint64_t end);

  LineRest deliver_;
  uint64_t pieceOffset_ = 0;
  std::string piece_;
  std::string line_;
  uint64_t lineStart_ = 0;
  std::vector<Request> requests_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LINE_KEEPER_H_
