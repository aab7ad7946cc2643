// The definition text's lines as its pieces go by: each line handed on once it has ended, and
// the first bytes of the lines kept, up to a budget, to be shown under the findings on them.
// Comment lines that nothing can be found on are kept only while they take little of it, so
// that a file of long commentary keeps its field lines and little else.
#ifndef ROWSPLIT_CHECK_READING_SOURCE_LINES_H_
#define ROWSPLIT_CHECK_READING_SOURCE_LINES_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rowsplit {

class SourceLines {
 public:
  // Bytes of a line handed on and kept, from its start.
  static constexpr size_t kLineKept = 1024;
  // Bytes kept of all lines, and of the lines that nothing can be found on: enough for any
  // definition rowsplit can use, and small beside a file that is no definition at all.
  static constexpr size_t kKeptInAll = size_t{512} << 10;
  static constexpr size_t kQuietKept = size_t{64} << 10;

  // Told of each line that has ended: its number from 1, and its first kLineKept bytes. Returns
  // false for a line that nothing can be found on (a comment of no note), which is kept only
  // while such lines take less than kQuietKept.
  using LineEnded = std::function<bool(uint64_t line, std::string_view bytes)>;

  // The text's next piece (the pieces come in order, without carriage returns).
  void piece(std::string_view text, const LineEnded& ended);

  // Ends the last line, when the text does not end with a line feed.
  void finish(const LineEnded& ended);

  // Line `line` (from 1) as kept, without its line feed; nothing when it was not kept.
  std::optional<std::string_view> line(uint64_t line) const;

 private:
  // A kept line: its number, and where its bytes are in the store.
  struct Kept {
    uint64_t line;
    uint32_t start;
    uint32_t length;
  };
  // The store is made of blocks that are never moved, so that it never holds a store twice
  // over while it grows.
  static constexpr size_t kBlock = size_t{64} << 10;
  static_assert(kBlock >= kLineKept);

  void endLine(std::string_view bytes, const LineEnded& ended);
  void keep(std::string_view bytes);

  // The bytes of the line that the last piece ended in, when it went on past it.
  std::string current_;
  bool pending_ = false;
  uint64_t lineNumber_ = 1;
  std::vector<std::string> blocks_;
  std::vector<Kept> kept_;
  size_t keptBytes_ = 0;
  size_t quietBytes_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_SOURCE_LINES_H_
