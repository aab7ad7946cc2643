// Findings on a field's option text: what looks like an option and is not seen as one, two
// options of which one decides, a width that wraps or is cut.
#ifndef ROWSPLIT_CHECK_OPTION_FINDINGS_H_
#define ROWSPLIT_CHECK_OPTION_FINDINGS_H_

#include "check/definition_facts.h"
#include "check/diagnostic_list.h"

namespace rowsplit {

// REQUIRES: field `number`'s option text was read (facts.parts[5]).
void addOptionFindings(int16_t number, const FieldFacts& facts, DiagnosticList& list);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_OPTION_FINDINGS_H_
