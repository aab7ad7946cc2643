#include "definitions/display_options.h"

#include <algorithm>

#include "definitions/definition_read.h"
#include "definitions/shift_jis.h"

namespace rowsplit {

size_t findDisplayOption(std::string_view text, char letter, size_t from) {
  size_t i = 0;
  while (i + 1 < text.size()) {
    if (text[i] == '/' && text[i + 1] == letter && i >= from) return i;
    i += isShiftJisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
  }
  return std::string_view::npos;
}

OptionWidth readOptionWidth(std::string_view text) {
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

DisplayOptionSearch searchDisplayOptions(std::string_view text, size_t searched) {
  constexpr size_t npos = std::string_view::npos;
  DisplayOptionSearch search;
  std::string_view seen = text.substr(0, std::min(searched, text.size()));
  for (size_t i = 0; i < kDisplayOptions.size(); ++i) {
    char letter = kDisplayOptions[i].first;
    DisplayOptionSearch::Found& found = search.options[i];
    found.at = findDisplayOption(seen, letter);
    if (found.at != npos) {
      search.deciding = i;
      found.width = readOptionWidth(seen.substr(found.at + 2));
      found.againAt = findDisplayOption(seen, letter, found.at + 2);
      if (found.againAt != npos) {
        found.widthAgain = readOptionWidth(seen.substr(found.againAt + 2));
      }
    }
    // Beyond: an occurrence whose second byte is not among the searched bytes.
    size_t beyond = findDisplayOption(text, letter, seen.size() > 0 ? seen.size() - 1 : 0);
    if (beyond != npos && beyond < search.beyondAt) {
      search.beyondAt = beyond;
      search.beyond = kDisplayOptions[i].second;
    }
    size_t lower = findDisplayOption(text, static_cast<char>(letter - 'A' + 'a'));
    search.lowerCaseAt = std::min(search.lowerCaseAt, lower);
  }
  if (search.deciding != npos) {
    const DisplayOptionSearch::Found& deciding = search.options[search.deciding];
    search.widthCut =
        readOptionWidth(text.substr(deciding.at + 2)).number.size() > deciding.width.number.size();
  }
  return search;
}

}  // namespace rowsplit
