/*
 * Compares a number as it is written in the definition with the number rowsplit uses, and adds a
 * finding where the two may differ for a reader. The checks do not exclude each other: 0x1FFFF as
 * a signed number is told both as hexadecimal and as wrapping, from 131071 to -1.
 */
#include "check/number_findings.h"

namespace rowsplit {

int64_t numberAsUsed(const DefinitionRead& read, NumberUse use) {
  return use == NumberUse::signedNumber ? int64_t{static_cast<int16_t>(read.value())}
                                        : int64_t{read.value()};
}

std::string writtenNumber(const TokenFacts& number) {
  std::string written(number.read.text());
  if (number.read.zeroBeforeDecimalDigit() && number.standing.size() > written.size()) {
    // The read stops before the decimal digit, so for "08" its text is "0"; the next byte of the
    // token is added to show "08".
    written += number.standing[written.size()];
  }
  return written;
}

void addNumberFindings(const TokenFacts& number, NumberUse use, LinePart part,
                       DiagnosticList& list) {
  const DefinitionRead& read = number.read;
  // Without a stored value there is nothing to compare.
  if (!read.stored()) return;
  auto whole = static_cast<int32_t>(read.wholeValue());
  int64_t used = numberAsUsed(read, use);
  auto add = [&](Finding finding) {
    list.add(diagnosticAt(
        finding, number,
        {.part = part, .value = used, .wholeValue = whole, .text = writtenNumber(number)}));
  };
  // An octal number of one digit reads as its decimal form would.
  if (read.base() == 8 && (whole >= 8 || whole <= -8)) add(Finding::octalNumber);
  if (read.base() == 16) add(Finding::hexadecimalNumber);
  if (read.zeroBeforeDecimalDigit()) add(Finding::zeroBeforeDigit);
  if (whole != used) add(Finding::numberWraps);
}

}  // namespace rowsplit
