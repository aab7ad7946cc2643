// Findings on the header line as read: tokens that fail to read, a title that is cut, values
// on another line than the first, numbers written in other forms, and the field count or
// record size that rowsplit refuses.
#ifndef ROWSPLIT_CHECK_FINDINGS_HEADER_FINDINGS_H_
#define ROWSPLIT_CHECK_FINDINGS_HEADER_FINDINGS_H_

#include "check/findings/diagnostic_list.h"
#include "check/findings/line_findings.h"
#include "check/reading/pass_facts.h"
#include "definitions/record_definition.h"

namespace rowsplit {

// `lines` tells the header's fault and the lines it hides.
void addHeaderFindings(const RecordDefinition& definition, const PassFacts& facts,
                       const LineFindings& lines, DiagnosticList& list);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_HEADER_FINDINGS_H_
