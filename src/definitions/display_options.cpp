/*
 * Looks for each option of kDisplayOptions in the first `searched` bytes of the text, keeping up
 * to two occurrences with their widths. It then goes past that limit, to report which options and
 * digits the limit leaves out.
 */
#include "definitions/display_options.h"

#include <algorithm>

namespace rowsplit {

DisplayOptionSearch searchDisplayOptions(std::string_view text, size_t searched) {
  constexpr size_t npos = std::string_view::npos;
  DisplayOptionSearch search;
  std::string_view seen = text.substr(0, std::min(searched, text.size()));
  for (size_t i = 0; i < kDisplayOptions.size(); ++i) {
    char letter = kDisplayOptions[i].first;
    DisplayOptionSearch::Found& found = search.options[i];
    found.at = findDisplayOption(seen, letter);
    if (found.at != npos) {
      // A later table entry replaces an earlier one, wherever the two stand in the text.
      search.deciding = i;
      found.width = readOptionWidth(seen.substr(found.at + 2));
      found.againAt = findDisplayOption(seen, letter, found.at + 2);
      if (found.againAt != npos) {
        found.widthAgain = readOptionWidth(seen.substr(found.againAt + 2));
      }
    }
    // Beyond: an occurrence whose second byte is not among the searched bytes.
    size_t beyond = findDisplayOption(text, letter, seen.size() > 0 ? seen.size() - 1 : 0);
    // With 10 bytes searched the search began at offset 9, and the smallest offset over all
    // letters is kept.
    if (beyond != npos && beyond < search.beyondAt) {
      search.beyondAt = beyond;
      search.beyond = kDisplayOptions[i].second;
    }
    size_t lower = findDisplayOption(text, static_cast<char>(letter - 'A' + 'a'));
    search.lowerCaseAt = std::min(search.lowerCaseAt, lower);
  }
  if (search.deciding != npos) {
    const DisplayOptionSearch::Found& deciding = search.options[search.deciding];
    // If the searched bytes end after the 12 of 123, the sizes are 3 and 2 and the width counts as
    // cut.
    search.widthCut =
        readOptionWidth(text.substr(deciding.at + 2)).number.size() > deciding.width.number.size();
  }
  return search;
}

}  // namespace rowsplit
