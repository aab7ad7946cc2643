#include "check/reading/token_facts.h"

namespace rowsplit {

std::string writtenNumber(const TokenFacts& number) {
  std::string asRead(number.read.text());
  if (!number.cutByDigit) return asRead;
  // The sign and the digits that stood there; the digits after the cut are read on.
  size_t end = 0;
  const std::string& asWritten = number.asWritten;
  while (end < asWritten.size() &&
         ((asWritten[end] >= '0' && asWritten[end] <= '9') ||
          (end == 0 && (asWritten[end] == '+' || asWritten[end] == '-')))) {
    ++end;
  }
  return end > asRead.size() ? asWritten.substr(0, end) : asRead;
}

}  // namespace rowsplit
