// The findings that can carry a fix: those whose text names exactly one, which --fix makes and
// --diff and SARIF show. The man page and the manual list the same codes (a test holds them to
// this), and a fix on any other finding fails an assertion.
#ifndef ROWSPLIT_CHECK_COMMON_FIXABLE_FINDINGS_H_
#define ROWSPLIT_CHECK_COMMON_FIXABLE_FINDINGS_H_

#include <algorithm>
#include <array>

#include "check/common/finding.h"

namespace rowsplit {

// In the order of their codes.
inline constexpr std::array kFindingsWithFixes = {
    Finding::byteOrderMark,        // the mark removed
    Finding::carriageReturnAlone,  // a line feed after each run of them
    Finding::textAfterCtrlZ,       // the Ctrl-Z removed
    Finding::headerNumberUnread,   // a number's full-width digits and sign in ASCII
    Finding::fullWidthLineStart,   // full-width digits in ASCII, ideographic spaces removed
    Finding::readFailsPartway,     // a number's full-width digits and sign in ASCII
    Finding::unknownKind,          // a keyword in other letter case, in capitals
    Finding::lowerCaseOption,      // the letter in capitals
    Finding::optionLookAlike,      // the option it stands for, where it stands for one
    Finding::widthInFullWidth,     // the width's full-width digits and sign in ASCII
};

constexpr bool canCarryFix(Finding finding) {
  return std::find(kFindingsWithFixes.begin(), kFindingsWithFixes.end(), finding) !=
         kFindingsWithFixes.end();
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_FIXABLE_FINDINGS_H_
