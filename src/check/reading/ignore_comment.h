// The comment line that silences findings on the line after it:
//   // rowsplit-check: ignore RC301,RC302
// rowsplit takes it for a comment as it takes any line whose first word is not a number.
#ifndef ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_
#define ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace rowsplit {

// One code the comment names, and the byte where it stands on the line (from 0).
struct IgnoredCode {
  std::string_view code;
  size_t at;
};

// The codes `line` names when it is such a comment: blanks, "//", blanks, "rowsplit-check:",
// blanks, "ignore", blanks, then codes parted by commas (with blanks around them, or not).
// Nothing when the line is not such a comment.
std::optional<std::vector<IgnoredCode>> ignoreCommentCodes(std::string_view line);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_IGNORE_COMMENT_H_
