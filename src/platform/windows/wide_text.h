// Names at the edge of Windows: the system's UTF-16 and the UTF-8 the program keeps them in.
// Windows allows unpaired surrogates in names; they travel too, as the three bytes UTF-8 would
// give such a code point (the form known as WTF-8), so that every name the system hands over
// opens when it is handed back.
#ifndef ROWSPLIT_PLATFORM_WINDOWS_WIDE_TEXT_H_
#define ROWSPLIT_PLATFORM_WINDOWS_WIDE_TEXT_H_

#include <string>
#include <string_view>

namespace rowsplit::windows {

// `wide` in UTF-8, an unpaired surrogate as its own three bytes.
std::string toUtf8(std::wstring_view wide);

// `utf8` in UTF-16, the three bytes of a surrogate as that surrogate. A byte that starts no
// valid sequence becomes U+FFFD, which no name the system gave holds in its place.
std::wstring toWide(std::string_view utf8);

}  // namespace rowsplit::windows

#endif  // ROWSPLIT_PLATFORM_WINDOWS_WIDE_TEXT_H_
