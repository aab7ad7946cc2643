#include "check/findings/header_fault.h"

#include "check/findings/line_part.h"

namespace rowsplit {

HeaderFaultAt headerFault(const std::array<TokenFacts, kHeaderTokens.size()>& header,
                          int fieldCount) {
  size_t unread = firstUnread(header);
  for (size_t i = 0; i < header.size(); ++i) {
    if (i == unread) return {HeaderFault::numberUnread, i};
    if (header[i].cutByDigit) return {HeaderFault::numberCut, i};
    // The scan for field lines skips the first line alone as the header line.
    if (readFromText(header[i]) && header[i].at.line != 1) return {HeaderFault::runsOn, i};
  }
  if (fieldCount == 0) return {HeaderFault::noFields, headerToken(LinePart::fieldCount)};
  return {};
}

}  // namespace rowsplit
