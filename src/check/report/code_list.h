// What --list-codes and --explain write, from the catalog of codes (check/common/code_catalog.h):
// a line for each code, or what one code means, an example and its fix.
#ifndef ROWSPLIT_CHECK_REPORT_CODE_LIST_H_
#define ROWSPLIT_CHECK_REPORT_CODE_LIST_H_

#include "check/common/finding.h"
#include "check/common/language.h"
#include "check/report/text_output.h"

namespace rowsplit {

// Each code in the order of the codes, as "RC101  error    The file cannot be opened.": its
// severity and what it means, in `language`.
void writeCodeList(Language language, TextOutput& out);

// `finding`'s code, name and severity on a line, then what it means, its example (where it has
// one) and its fix, each on a line of its own, in `language`.
void writeCodeExplanation(Finding finding, Language language, TextOutput& out);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_CODE_LIST_H_
