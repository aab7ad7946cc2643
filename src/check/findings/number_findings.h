// Findings about how a number was written, for every number of the definition file: an octal or
// hexadecimal form, an "08" or "018" that an 8 cuts in two, a value that does not fit the 16
// bits kept.
#ifndef ROWSPLIT_CHECK_FINDINGS_NUMBER_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_NUMBER_FINDINGS_H_

#include "check/findings/diagnostic_list.h"
#include "check/findings/line_part.h"
#include "check/reading/token_facts.h"

namespace rowsplit {

// How the kept 16 bits are used: as a signed number (id, record size, field count, field
// number) or an unsigned one (reserved number, offset, length, bit position).
enum class NumberUse { signedNumber, unsignedNumber };

// What a number read as `read` comes to where it is used.
int64_t numberAsUsed(const TokenRead& read, NumberUse use);

// Adds the findings on how `number`, a stored number read, was written, each with `arguments`
// besides its own. `part` names it in the message.
void addNumberFindings(const TokenFacts& number, NumberUse use, LinePart part, DiagnosticList& list,
                       FindingArguments arguments = {});

// True when `next`, the token read after `number`, a number read, begins right where it ends
// with a sign and a digit: "12+2" is read as 12, and +2 as the next value.
bool readAsTwoNumbers(const TokenFacts& number, const TokenFacts& next);

// Adds the finding on `number` when it and `next` are read so.
void addJoinedNumber(const TokenFacts& number, const TokenFacts& next, NumberUse use, LinePart part,
                     DiagnosticList& list);

// What a number written so was most likely meant to be: its decimal digits without the leading
// zeros ("0018" is 18, "-010" is -10).
std::string meantNumber(std::string_view written);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_NUMBER_FINDINGS_H_
