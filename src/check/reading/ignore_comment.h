// The comment lines that silence findings on the line after them, or in the whole file:
//   // rowsplit-check: ignore RC301,RC302
//   // rowsplit-check: ignore-file RC708
// rowsplit takes them for comments as it takes any line whose first word is not a number.
#ifndef ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_
#define ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rowsplit {

// One code the comment names, and the byte where it stands on the line (from 0).
struct IgnoredCode {
  std::string_view code;
  size_t at;
};

// Where the codes are silenced: on the next line, or in the whole file.
enum class IgnoreScope : uint8_t { nextLine, wholeFile };

struct IgnoreComment {
  IgnoreScope scope = IgnoreScope::nextLine;
  std::vector<IgnoredCode> codes;
};

// What `line` silences when it is such a comment: blanks, "//", blanks, "rowsplit-check:",
// blanks, "ignore" or "ignore-file", blanks, then codes parted by commas (with blanks around
// them, or not). Nothing when the line is not such a comment.
std::optional<IgnoreComment> ignoreComment(std::string_view line);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_
