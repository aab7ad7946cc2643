#include "check/findings/option_look_alikes.h"

#include <cstdint>

#include "text/shift_jis.h"

namespace rowsplit {

namespace {

// One character of the text: its bytes, and its code (a byte, or a lead byte and a trail byte).
struct Character {
  size_t length = 0;
  uint16_t code = 0;
};

Character characterAt(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  if (isShiftJisLeadByte(lead) && at + 1 < text.size() && text[at + 1] != '\0') {
    return {2, static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(text[at + 1]))};
  }
  return {1, lead};
}

// Full-width forms in code page 932: the solidus and reverse solidus, and the Latin letters.
constexpr uint16_t kFullWidthSlash = 0x815E;
constexpr uint16_t kFullWidthBackslash = 0x815F;
constexpr uint16_t kFullWidthCapitalA = 0x8260;
constexpr uint16_t kFullWidthSmallA = 0x8281;

bool isSlash(const Character& c) { return c.code == '/' || c.code == kFullWidthSlash; }
bool isBackslash(const Character& c) { return c.code == '\\' || c.code == kFullWidthBackslash; }

// The capital letter a character is, in either width and either case, or 0.
char letterOf(const Character& c) {
  if (c.code >= 'A' && c.code <= 'Z') return static_cast<char>(c.code);
  if (c.code >= 'a' && c.code <= 'z') return static_cast<char>(c.code - 'a' + 'A');
  if (c.code >= kFullWidthCapitalA && c.code < kFullWidthCapitalA + 26) {
    return static_cast<char>('A' + (c.code - kFullWidthCapitalA));
  }
  if (c.code >= kFullWidthSmallA && c.code < kFullWidthSmallA + 26) {
    return static_cast<char>('A' + (c.code - kFullWidthSmallA));
  }
  return 0;
}

bool isOption(char letter) {
  return letter == 'U' || letter == 'S' || letter == 'X' || letter == 'C';
}

bool isAsciiLetter(uint16_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

}  // namespace

std::vector<OptionLookAlike> findOptionLookAlikes(std::string_view text) {
  std::vector<OptionLookAlike> found;
  Character previous;
  for (size_t i = 0; i < text.size();) {
    Character mark = characterAt(text, i);
    size_t next = i + mark.length;
    if ((isSlash(mark) || isBackslash(mark)) && next < text.size()) {
      Character letter = characterAt(text, next);
      char capital = letterOf(letter);
      size_t end = next + letter.length;
      bool wordEnds = end >= text.size() || !isAsciiLetter(characterAt(text, end).code);
      bool wordStarts = previous.length == 0 || !isAsciiLetter(previous.code);
      bool asciiSlash = mark.code == '/';
      bool asciiLetter = letter.length == 1;
      // A backslash and a small ASCII letter is more often an escape or a path than an option.
      bool smallAfterBackslash = mark.code == '\\' && asciiLetter && letter.code >= 'a';
      if (capital != 0 && isOption(capital) && !(asciiSlash && asciiLetter) &&
          !smallAfterBackslash && wordEnds) {
        // "\X", "／Ｘ", "/Ｘ", "／X", and the full-width small letters.
        found.push_back({i, end - i, capital});
      } else if (capital != 0 && asciiSlash && asciiLetter && !isOption(capital) &&
                 letter.code == static_cast<uint16_t>(capital) && wordStarts && wordEnds) {
        // A slash and a capital that no option has, standing alone: "/H", "/D4".
        found.push_back({i, end - i, 0});
      }
    }
    previous = mark;
    i = next;
  }
  return found;
}

}  // namespace rowsplit
