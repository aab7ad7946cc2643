// Pieces shared by the lines of the listing.
#ifndef ROWSPLIT_LISTING_LISTING_TEXT_H_
#define ROWSPLIT_LISTING_LISTING_TEXT_H_

#include <cstdint>
#include <string_view>

#include "base/dos_output.h"

namespace rowsplit {

// The rule line of text mode: 71 hyphens.
inline constexpr std::string_view kRuleLine =
    "-----------------------------------------------------------------------";
static_assert(kRuleLine.size() == 71);

// Writes `value` in decimal, "-" before a negative one, with no fill.
void writeNumber(DosOutput& out, int64_t value);

}  // namespace rowsplit

#endif  // ROWSPLIT_LISTING_LISTING_TEXT_H_
