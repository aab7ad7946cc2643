// The definition text's lines as its pieces go by: each line handed on once it has ended, and
// the first bytes of the lines kept, up to a budget, to be shown under the findings on them.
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
  // Bytes kept of all lines: enough for any definition rowsplit can use, and small beside a
  // file that is no definition at all.
  static constexpr size_t kKeptInAll = size_t{1} << 20;

  // Told of each line that has ended: its number from 1, and its first kLineKept bytes.
  using LineEnded = std::function<void(uint64_t line, std::string_view bytes)>;

  // The text's next piece (the pieces come in order, without carriage returns).
  void piece(std::string_view text, const LineEnded& ended);

  // Ends the last line, when the text does not end with a line feed.
  void finish(const LineEnded& ended);

  // Line `line` (from 1) as kept, without its line feed; nothing when it was not kept.
  std::optional<std::string_view> line(uint64_t line) const;

 private:
  void endLine(const LineEnded& ended);

  std::string current_;
  uint64_t lineNumber_ = 1;
  bool pending_ = false;  // the current line has bytes, or has begun after a line feed
  // The kept lines 1 to starts_.size() - 1: line n is kept_[starts_[n - 1], starts_[n]).
  std::string kept_;
  std::vector<size_t> starts_{0};
  bool full_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_SOURCE_LINES_H_
