// Why the header line's field count may not be what its first line seems to give: the first of
// its tokens that does not read, a number that an 8 or a 9 cuts short, a token read from a later
// line, or a field count of 0. Field lines that such a count leaves out say nothing of their
// own: they are reported once, with the fault, as the lines it hides.
#ifndef ROWSPLIT_CHECK_FINDINGS_HEADER_FAULT_H_
#define ROWSPLIT_CHECK_FINDINGS_HEADER_FAULT_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "check/reading/token_facts.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

enum class HeaderFault : uint8_t { none, numberUnread, numberCut, runsOn, noFields };

struct HeaderFaultAt {
  HeaderFault fault = HeaderFault::none;
  // The header token it is at (see kHeaderTokens).
  size_t token = 0;
};

// The first fault of the header line read as `header`, with the field count it gave.
HeaderFaultAt headerFault(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                          int fieldCount);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_HEADER_FAULT_H_
