/*
 * Converts Shift-JIS bytes to UTF-8 through iconv, and builds on that a form of them fit for
 * failure messages.
 */
#include "doc/code_page.h"

#include <iconv.h>

namespace rowsplit::testing {

std::optional<std::string> fromShiftJis(std::string_view shiftJis) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  // iconv_open signals failure with -1 cast to its handle type, not with a null pointer.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // iconv takes a pointer to non-const input, hence the copy.
  std::string in(shiftJis);
  // A Shift-JIS character of one or two bytes takes at most three bytes in UTF-8.
  std::string out(3 * in.size() + 4, '\0');
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = out.data();
  size_t outLeft = out.size();
  size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<size_t>(-1)) return std::nullopt;
  // outLeft counts the bytes not written, so this cuts off the unused tail.
  out.resize(out.size() - outLeft);
  return out;
}

std::string readable(std::string_view bytes) {
  std::string text = fromShiftJis(bytes).value_or(std::string(bytes));
  std::string shown;
  for (char c : text) {
    if (c == '\r') {
      shown += "\\r";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace rowsplit::testing
