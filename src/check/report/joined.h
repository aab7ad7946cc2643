// Texts put together from pieces in one go. (Chains of std::string additions also draw false
// -Wrestrict warnings from GCC 12.)
#ifndef ROWSPLIT_CHECK_REPORT_JOINED_H_
#define ROWSPLIT_CHECK_REPORT_JOINED_H_

#include <initializer_list>
#include <string>
#include <string_view>

namespace rowsplit {

inline std::string joined(std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_JOINED_H_
