/*
 * Converts test text with iconv, reporting failures to the running test.
 */
#include "support/shift_jis_text.h"

#include <iconv.h>

#include <gtest/gtest.h>

namespace rowsplit::testing {

std::string toShiftJis(std::string_view utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv cannot convert UTF-8 to CP932";
    return {};
  }
  std::string in(utf8);
  // A CP932 character takes at most two bytes, so this is always room enough.
  std::string out(2 * in.size() + 4, '\0');
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = out.data();
  size_t outLeft = out.size();
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1)) {
    ADD_FAILURE() << "no Shift-JIS form for: " << utf8;
  }
  iconv_close(converter);
  // Cuts off the unused tail; after a failure, the part already converted remains.
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace rowsplit::testing
