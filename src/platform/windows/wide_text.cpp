#include "platform/windows/wide_text.h"

#include "text/utf16.h"
#include "text/utf8.h"

namespace rowsplit::windows {

std::string toUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t unit = static_cast<char16_t>(wide[i]);
    if (isHighSurrogate(unit) && i + 1 < wide.size() &&
        isLowSurrogate(static_cast<char16_t>(wide[i + 1]))) {
      unit = joinSurrogates(unit, static_cast<char16_t>(wide[++i]));
    }
    appendUtf8(out, unit);
  }
  return out;
}

std::wstring toWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  // Surrogates' three-byte forms become the units they stand for, so a pair of them comes back
  // as the pair.
  for (size_t at = 0; at < utf8.size();) {
    char16_t units[2];
    size_t count = encodeUtf16(nextUtf8CodePoint(utf8, at), units);
    out.append(units, units + count);
  }
  return out;
}

}  // namespace rowsplit::windows
