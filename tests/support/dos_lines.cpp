/*
 * Puts a carriage return before each line feed, even where one already stands.
 */
#include "support/dos_lines.h"

namespace rowsplit::testing {

std::string dosLines(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace rowsplit::testing
