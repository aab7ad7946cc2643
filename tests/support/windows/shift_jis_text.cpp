// The Windows form of the test texts: the system's own conversions stand in for iconv, which
// MinGW lacks.
#include "support/shift_jis_text.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace rowsplit::testing {

// Goes by way of UTF-16, asking the system for the size first and filling the buffer with a second
// call. A text that cannot be converted fails the running test without throwing.
std::string toShiftJis(std::string_view utf8) {
  // The system call rejects a zero length, so an empty text would be reported as not UTF-8.
  if (utf8.empty()) return {};
  int units = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                    static_cast<int>(utf8.size()), nullptr, 0);
  if (units <= 0) {
    ADD_FAILURE() << "not UTF-8: " << utf8;
    return {};
  }
  std::wstring wide(static_cast<size_t>(units), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                        wide.data(), units);
  BOOL lacking = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a missing character could pass as a lookalike and leave `lacking`
  // unset.
  int size = ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), units, nullptr, 0,
                                   nullptr, &lacking);
  std::string out(static_cast<size_t>(size > 0 ? size : 0), '\0');
  ::WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(), units, out.data(), size, nullptr,
                        &lacking);
  if (size <= 0 || lacking) ADD_FAILURE() << "no Shift-JIS form for: " << utf8;
  return out;
}

}  // namespace rowsplit::testing
