// Findings on a field's option text: what looks like an option and is not seen as one, two
// options of which one decides, a width that wraps or is cut, and the option that decides as
// the field's kind takes it: a width in bytes written as digits, a CHAR's width that replaces
// its length, a display a CHAR does not have.
#ifndef ROWSPLIT_CHECK_FINDINGS_OPTION_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_OPTION_FINDINGS_H_

#include "check/findings/diagnostic_list.h"
#include "check/reading/pass_facts.h"
#include "definitions/field_definition.h"

#include <cstdint>
#include <set>
#include <utility>

namespace rowsplit {

// Places (line, column) of the text already reported, so that an option text shared by fields
// whose lines run on into the same line is reported once.
using ReportedPlaces = std::set<std::pair<uint64_t, uint64_t>>;

// REQUIRES: field `number`'s option text was read (facts.parts[5]); `entry` is the field as the
// pass filled it.
void addOptionFindings(int16_t number, const FieldEntry& entry, const FieldFacts& facts,
                       ReportedPlaces& reported, DiagnosticList& list);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_OPTION_FINDINGS_H_
