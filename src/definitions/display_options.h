// The display options of a field line's option text: "/U", "/S", "/X" and "/C", each with the
// decimal width after it. parseDisplayOptions takes the display and width from them; the
// definition checker asks searchDisplayOptions for everything the same search sees.
#ifndef ROWSPLIT_DEFINITIONS_DISPLAY_OPTIONS_H_
#define ROWSPLIT_DEFINITIONS_DISPLAY_OPTIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "definitions/field_definition.h"
#include "definitions/token_read.h"
#include "text/shift_jis.h"

namespace rowsplit {

// The options in the order they are searched for: the last one found decides.
inline constexpr std::array<std::pair<char, Display>, 4> kDisplayOptions = {{
    {'U', Display::unsigned_},
    {'S', Display::signed_},
    {'X', Display::hex},
    {'C', Display::chars},
}};

// Offset of the first "/" followed by `letter` in `text` that starts at `from` or later, stepping
// from the text's start over double-byte characters whole, so that no match starts at a
// character's second byte; npos when there is none. (Inline, as parseDisplayOptions had it.)
inline size_t findDisplayOption(std::string_view text, char letter, size_t from = 0) {
  size_t i = 0;
  while (i + 1 < text.size()) {
    if (text[i] == '/' && text[i + 1] == letter && i >= from) return i;
    i += isShiftJisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string_view::npos;
}

// The width written after an option's two bytes: whitespace, one optional sign, decimal digits.
struct OptionWidth {
  std::string_view number;  // the sign and the digits, as written; empty when there are none
  uint32_t value = 0;       // built modulo 2^32, negated for "-"; the width is its low 8 bits
};

inline OptionWidth readOptionWidth(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isDefinitionWhitespace(static_cast<unsigned char>(text[i]))) ++i;
  size_t start = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint32_t value = 0;
  size_t digits = i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<uint32_t>(text[i] - '0');  // wraps modulo 2^32
  }
  if (negative) value = 0u - value;
  return {i > digits ? text.substr(start, i - start) : std::string_view(), value};
}

// Everything the search of an option text finds, for the definition checker.
struct DisplayOptionSearch {
  struct Found {
    size_t at = std::string_view::npos;  // of its "/"; npos when the option is not in the text
    OptionWidth width;
    // The option's next occurrence, which the search never takes, and its width.
    size_t againAt = std::string_view::npos;
    OptionWidth widthAgain;
  };
  // In the order of kDisplayOptions.
  std::array<Found, 4> options;
  // Index in kDisplayOptions of the option that decides the display, or npos for none.
  size_t deciding = std::string_view::npos;
  // The first "/u", "/s", "/x" or "/c", which is no option, or npos.
  size_t lowerCaseAt = std::string_view::npos;
  // The first option whose second byte lies beyond the searched bytes, so that it is not seen,
  // and which one; npos when there is none.
  size_t beyondAt = std::string_view::npos;
  Display beyond = Display::none;
  // The deciding option's width digits go on beyond the searched bytes, unseen.
  bool widthCut = false;
};

// Searches `text` as parseDisplayOptions searches its option text, where the first `searched`
// bytes of `text` are that option text (up to its first zero byte) and the rest is what follows
// it on its line, which the search never sees.
DisplayOptionSearch searchDisplayOptions(std::string_view text, size_t searched);

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DISPLAY_OPTIONS_H_
