#include "check/number_findings.h"

namespace rowsplit {

int64_t numberAsUsed(const DefinitionRead& read, NumberUse use) {
  return use == NumberUse::signedNumber ? int64_t{static_cast<int16_t>(read.value())}
                                        : int64_t{read.value()};
}

std::string writtenNumber(const TokenFacts& number) {
  std::string written(number.read.text());
  if (number.read.zeroBeforeDecimalDigit() && number.standing.size() > written.size()) {
    written += number.standing[written.size()];
  }
  return written;
}

void addNumberFindings(const TokenFacts& number, NumberUse use, int64_t part,
                       DiagnosticList& list) {
  const DefinitionRead& read = number.read;
  if (!read.stored()) return;
  auto add = [&](Finding finding, int64_t value) {
    Diagnostic diagnostic;
    diagnostic.finding = finding;
    diagnostic.line = number.at.line;
    diagnostic.column = number.at.column;
    diagnostic.values = {part, value};
    diagnostic.text = writtenNumber(number);
    list.add(std::move(diagnostic));
  };
  auto whole = static_cast<int32_t>(read.wholeValue());
  int64_t used = numberAsUsed(read, use);
  // An octal number of one digit reads as its decimal form would.
  if (read.base() == 8 && (whole >= 8 || whole <= -8)) add(Finding::octalNumber, used);
  if (read.base() == 16) add(Finding::hexadecimalNumber, used);
  if (read.zeroBeforeDecimalDigit()) add(Finding::zeroBeforeDigit, used);
  if (whole != used) {
    Diagnostic diagnostic;
    diagnostic.finding = Finding::numberWraps;
    diagnostic.line = number.at.line;
    diagnostic.column = number.at.column;
    diagnostic.values = {part, used, whole};
    diagnostic.text = writtenNumber(number);
    list.add(std::move(diagnostic));
  }
}

}  // namespace rowsplit
