/*
 * Checks toUtf8() and toWide() against tables of names: well-formed text and unpaired surrogates
 * must survive both directions, while malformed bytes are tried only towards wide text.
 */
#include "platform/windows/wide_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rowsplit::windows {
namespace {

// One text in both forms; the name tells in a failure which row it was.
struct Case {
  const char* name;
  std::wstring wide;
  std::string utf8;
};

// An unpaired surrogate takes the three-byte pattern, so D800 becomes ED A0 80 and can be turned
// back. Only a high one followed by a low one joins into four bytes.
const Case kBothWays[] = {
    {"nothing", L"", ""},
    {"ASCII", L"a.cfg", "a.cfg"},
    {"kana", L"\u30C7\u30FC\u30BF.dat", "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF.dat"},
    {"two bytes", L"\u00E9", "\xC3\xA9"},
    {"a pair of surrogates is one character", L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    {"an unpaired high surrogate", L"a\xD800z", "a\xED\xA0\x80z"},
    {"an unpaired low surrogate", L"\xDC00", "\xED\xB0\x80"},
    {"a low surrogate before a high one", L"\xDC00\xD800", "\xED\xB0\x80\xED\xA0\x80"},
};

TEST(WideText, TurnsNamesIntoUtf8AndBackUnchanged) {
  for (const Case& c : kBothWays) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toUtf8(c.wide), c.utf8);
    EXPECT_EQ(toWide(c.utf8), c.wide);
  }
}

// Each bad byte gives its own U+FFFD: the cut sequence E3 83 gives two, not one. The way back is
// not tried, since U+FFFD no longer tells which byte it stood for.
TEST(WideText, BytesThatAreNoUtf8BecomeReplacementCharacters) {
  const Case cases[] = {
      {"a byte that starts nothing", L"a\xFFFDz", "a\xFFz"},
      {"a continuation byte alone", L"\xFFFD", "\x80"},
      {"an overlong slash", L"\xFFFD\xFFFD", "\xC0\xAF"},
      {"a cut sequence, then ASCII", L"\xFFFD\xFFFDx", "\xE3\x83x"},
      {"a cut sequence at the end", L"\xFFFD", "\xE3"},
      {"past U+10FFFF", L"\xFFFD\xFFFD\xFFFD\xFFFD", "\xF4\x90\x80\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toWide(c.utf8), c.wide);
  }
}

}  // namespace
}  // namespace rowsplit::windows
