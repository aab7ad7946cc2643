// UTF-8 and UTF-16 read and written as the rest of the program relies on: every byte that is no
// UTF-8 becomes one replacement character, surrogates travel as code points of their own.
#include "text/utf16.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace rowsplit {
namespace {

// The code points `utf8` reads as, one nextUtf8CodePoint at a time.
std::u32string codePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t at = 0; at < utf8.size();) {
    size_t before = at;
    out += nextUtf8CodePoint(utf8, at);
    EXPECT_GT(at, before);
  }
  return out;
}

TEST(Utf8, ReadsEachSequenceAndReplacesEachByteThatIsNone) {
  constexpr char32_t kBad = kReplacementCharacter;
  struct Case {
    const char* name;
    std::string utf8;
    std::u32string codePoints;
  };
  const Case cases[] = {
      {"nothing", "", U""},
      {"ASCII and the zero byte", std::string("a\0z", 3), std::u32string(U"a\0z", 3)},
      {"two, three and four bytes", "\xC3\xA9\xE3\x83\x87\xF0\x9F\x98\x80",
       U"\u00E9\u30C7\U0001F600"},
      {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"a surrogate's three bytes", "\xED\xA0\x80", std::u32string(1, 0xD800)},
      {"a byte that starts nothing", "a\xFFz", {U'a', kBad, U'z'}},
      {"a continuation byte alone", "\x80", {kBad}},
      {"an overlong slash, byte by byte", "\xC0\xAF", {kBad, kBad}},
      {"an overlong three-byte form", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"a cut sequence, then ASCII", "\xE3\x83x", {kBad, kBad, U'x'}},
      {"a cut sequence at the end", "\xE3", {kBad}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(codePoints(c.utf8), c.codePoints);
  }
}

// The characters `utf8` holds, one nextUtf8Character at a time, with 0 for each byte where
// none starts.
std::u32string characters(std::string_view utf8) {
  std::u32string out;
  for (size_t at = 0; at < utf8.size();) {
    size_t before = at;
    std::optional<char32_t> character = nextUtf8Character(utf8, at);
    out += character.value_or(0);
    EXPECT_EQ(at - before, character ? at - before : 1u);
  }
  return out;
}

TEST(Utf8, ReadsCharactersAndNothingWhereNoneStarts) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u32string characters;
  };
  const Case cases[] = {
      {"two, three and four bytes", "\xC3\xA9\xE3\x83\x87\xF0\x9F\x98\x80",
       U"\u00E9\u30C7\U0001F600"},
      {"the replacement character written as such", "\xEF\xBF\xBD", U"\uFFFD"},
      {"a byte that starts nothing", "a\xFFz", {U'a', 0, U'z'}},
      {"a surrogate's three bytes, one by one", "\xED\xA0\x80x", {0, 0, 0, U'x'}},
      {"a cut sequence, then ASCII", "\xE3\x83x", {0, 0, U'x'}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(characters(c.utf8), c.characters);
  }
}

TEST(Utf16, WritesUnitsAndJoinsPairs) {
  struct Case {
    char32_t codePoint;
    std::u16string units;
  };
  const Case cases[] = {
      {U'a', u"a"},
      {0xFFFF, std::u16string(1, 0xFFFF)},
      {0xD800, std::u16string(1, 0xD800)},  // an unpaired surrogate stays itself
      {0x10000, u"\U00010000"},
      {0x1F600, u"\U0001F600"},
      {0x10FFFF, u"\U0010FFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<uint32_t>(c.codePoint));
    char16_t units[2];
    EXPECT_EQ(std::u16string(units, encodeUtf16(c.codePoint, units)), c.units);
    if (c.units.size() == 2) {
      EXPECT_TRUE(isHighSurrogate(c.units[0]));
      EXPECT_TRUE(isLowSurrogate(c.units[1]));
      EXPECT_EQ(joinSurrogates(c.units[0], c.units[1]), c.codePoint);
    }
  }
}

}  // namespace
}  // namespace rowsplit
