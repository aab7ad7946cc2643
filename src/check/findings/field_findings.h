// Findings on the fields as read, one field at a time from its line's tokens and its entry in
// the field table, then across fields: numbers from 1 to the field count without a line, and
// fields that read the same bytes.
#ifndef ROWSPLIT_CHECK_FINDINGS_FIELD_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_FIELD_FINDINGS_H_

#include "check/findings/diagnostic_list.h"
#include "check/reading/pass_facts.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"

namespace rowsplit {

// The bytes an integer kind reads: 1, 2 or 4, and 0 for any other kind.
int integerKindBytes(FieldKind kind);

// REQUIRES: `table` holds the entries 1 to definition.fieldCount as the pass filled them.
// Fields that reach past the record are reported only when the record size can be used.
void addFieldFindings(const RecordDefinition& definition, const FieldTable& table,
                      const PassFacts& facts, DiagnosticList& list);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_FIELD_FINDINGS_H_
