// The Windows form of writeFileName: the UTF-8 name in code page 932, each character that has no
// form of its own there as "?"; a backslash separates a path's names.
#include "platform/file_name_text.h"

#include <string>

#include <windows.h>

#include "platform/windows/wide_text.h"
#include "text/utf16.h"

namespace rowsplit {

namespace {

constexpr UINT kShiftJis = 932;

}  // namespace

void writeFileName(DosOutput& out, std::string_view name) {
  std::wstring wide = windows::toWide(name);
  // Code page 932 has no character beyond U+FFFF. Each one, and each unpaired surrogate, is one
  // "?" here, which the system's conversion would make two or keep.
  std::wstring characters;
  characters.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    if (!isSurrogate(wide[i])) {
      characters += wide[i];
      continue;
    }
    if (isHighSurrogate(wide[i]) && i + 1 < wide.size() && isLowSurrogate(wide[i + 1])) {
      ++i;
    }
    characters += L'?';
  }
  if (characters.empty()) return;
  // No best fit: a character without a form of its own is "?", not a look-alike ("e" for "é").
  int size = ::WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, characters.data(),
                                   static_cast<int>(characters.size()), nullptr, 0, "?", nullptr);
  if (size <= 0) return;
  std::string bytes(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(kShiftJis, WC_NO_BEST_FIT_CHARS, characters.data(),
                        static_cast<int>(characters.size()), bytes.data(), size, "?", nullptr);
  out.write(bytes);
}

bool backslashSeparatesNames() { return true; }

}  // namespace rowsplit
