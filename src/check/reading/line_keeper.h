// The rest of a line from a place on it, handed over once the line has ended: the rest of a line
// after an option text of 49 bytes, where options are never seen; the bytes of a token that
// failed to read; a comment line. Only the bytes asked for are copied, and the line a piece ends
// in, so that a text of any length costs a search for its line feeds and no more. What is handed
// over does not depend on where the pieces end.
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
  // much of them as kLineKept leaves), once that line has ended: line by line, and the requests
  // of one line in the order they came. It asks for nothing while it is told.
  using LineRest = std::function<void(uint64_t tag, std::string_view rest)>;
  explicit LineKeeper(LineRest deliver) : deliver_(std::move(deliver)) {}

  // The text's next piece, at `offset`, before the pass reads it. Requests whose lines ended
  // before it are handed over first. Its bytes are read until the next piece comes, and must live
  // as long. REQUIRES: the pieces come in order, each where the one before ended.
  void piece(uint64_t offset, std::string_view text);

  // Asks for what follows `from` on its line, under `tag`. REQUIRES: `from` lies in the current
  // piece, at its end, or on the line the piece began in.
  void requestRest(uint64_t from, uint64_t tag);

  // The text has ended, and so has its last line: every request is handed over.
  void finish();

 private:
  struct Request {
    uint64_t tag = 0;
    // Where its line began, and where it ended (the line feed's offset) once it has.
    uint64_t lineStart = 0;
    uint64_t lineEnd = UINT64_MAX;
    uint64_t order = 0;
    std::string rest;
  };
  // Takes into `request` the bytes of `text`, which lies at `offset`, up to its line's end and
  // as far as kLineKept leaves; true when the line ends in `text`.
  static bool extend(Request& request, uint64_t offset, std::string_view text);
  // Hands over the requests whose lines have ended.
  void handOver();

  LineRest deliver_;
  uint64_t pieceOffset_ = 0;
  std::string_view piece_;
  // The line the current piece began in: where it began, and its bytes before the piece (as
  // far as kLineKept goes).
  uint64_t lineStart_ = 0;
  std::string carried_;
  // The same for the piece after it, made while this piece can still be read.
  uint64_t nextLineStart_ = 0;
  std::string nextCarried_;
  uint64_t requests_ = 0;
  std::vector<Request> open_;
  std::vector<Request> ended_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LINE_KEEPER_H_
