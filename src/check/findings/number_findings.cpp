#include "check/findings/number_findings.h"

#include <string>
#include <string_view>

namespace rowsplit {

int64_t numberAsUsed(const TokenRead& read, NumberUse use) {
  return use == NumberUse::signedNumber ? int64_t{static_cast<int16_t>(read.value())}
                                        : int64_t{read.value()};
}

std::string meantNumber(std::string_view written) {
  std::string meant;
  if (!written.empty() && (written.front() == '-' || written.front() == '+')) {
    if (written.front() == '-') meant += '-';
    written.remove_prefix(1);
  }
  while (written.size() > 1 && written.front() == '0') written.remove_prefix(1);
  // One digit is left even if it is 0, so "+00" gives "0".
  meant += written;
  return meant;
}

void addNumberFindings(const TokenFacts& number, NumberUse use, LinePart part, DiagnosticList& list,
                       FindingArguments arguments) {
  const TokenRead& read = number.read;
  if (!read.stored()) return;
  auto whole = static_cast<int32_t>(read.wholeValue());
  int64_t used = numberAsUsed(read, use);
  auto at = [&](Finding finding) {
    FindingArguments own = arguments;
    own.part = part;
    own.value = used;
    own.wholeValue = whole;
    own.keptBytes = static_cast<int64_t>(read.text().size());
    own.text = writtenNumber(number);
    return diagnosticAt(finding, number, std::move(own));
  };
  // Told with the decimal number most likely meant.
  auto meant = [](Diagnostic diagnostic) {
    diagnostic.arguments.otherText = meantNumber(diagnostic.arguments.text);
    return diagnostic;
  };
  if (number.cutByDigit) {
    // On the header line the values after it are read shifted, the field count among them.
    Reason where = part > LinePart::fieldCount ? Reason::onFieldLine
                   : arguments.hiddenLines > 0 ? Reason::hidesLines
                                               : Reason::hidesNoLine;
    list.add(meant(at(Finding::zeroBeforeDigit)).because(where));
  } else if (read.base() == 8 && (whole >= 8 || whole <= -8)) {
    // An octal number of one digit reads as its decimal form would.
    list.add(meant(at(Finding::octalNumber)));
  }
  if (read.base() == 16) list.add(at(Finding::hexadecimalNumber));
  if (whole != used) list.add(at(Finding::numberWraps));
}

namespace {

// The bytes of `next` up to the whitespace that ends them.
std::string_view firstWord(const TokenFacts& next) {
  std::string_view text = next.read.text();
  return text.substr(0, findWhitespaceClass(text, 0, true));
}

}  // namespace

bool readAsTwoNumbers(const TokenFacts& number, const TokenFacts& next) {
  const TokenRead& read = number.read;
  if (!readFromText(number) || read.kind() != ReadKind::number || !read.stored() ||
      number.cutByDigit || !readFromText(next) ||
      next.at.offset != number.at.offset + read.length()) {
    return false;
  }
  std::string_view after = firstWord(next);
  return after.size() >= 2 && (after[0] == '+' || after[0] == '-') && after[1] >= '0' &&
         after[1] <= '9';
}

void addJoinedNumber(const TokenFacts& number, const TokenFacts& next, NumberUse use, LinePart part,
                     DiagnosticList& list) {
  if (!readAsTwoNumbers(number, next)) return;
  const TokenRead& read = number.read;
  std::string_view after = firstWord(next);
  std::string written = std::string(read.text()) + std::string(after);
  list.add(diagnosticAt(Finding::numbersJoined, number.at.line, number.at.column,
                        {.part = part,
                         .value = numberAsUsed(read, use),
                         .text = written,
                         .otherText = std::string(after)},
                        written.size()));
}

}  // namespace rowsplit
