// The checker's findings in words, in the language asked for: each diagnostic as the line it is
// shown as, "FILE:LINE:COLUMN: 警告: ... [RC301]" (or エラー, 注意; error, warning, note in
// English), the form editors jump to; "FILE: ..." for the file as a whole. Bytes from the file
// are shown as check/report/shown_text.h shows them, quoted.
#ifndef ROWSPLIT_CHECK_REPORT_DIAGNOSTIC_TEXT_H_
#define ROWSPLIT_CHECK_REPORT_DIAGNOSTIC_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/common/language.h"
#include "check/findings/diagnostic.h"
#include "check/findings/line_part.h"
#include "definitions/field_definition.h"

namespace rowsplit {

// The message of `diagnostic`, without place, severity or code.
std::string diagnosticMessage(const Diagnostic& diagnostic, Language language);

// `diagnostic` as its line, without the line end, with `severity` as its severity word and
// `column` as its column; it names the definition file or the data file by the names given.
std::string diagnosticLine(const Diagnostic& diagnostic, uint64_t column,
                           std::string_view definitionName, std::string_view dataName,
                           std::string_view severity, Language language);

// A second place that a finding names, as a compiler's note at another line would.
struct RelatedPlace {
  uint64_t line = 0;
  std::string message;
};
std::vector<RelatedPlace> relatedPlaces(const Diagnostic& diagnostic, Language language);

// "エラー", "警告", "注意"; "error", "warning", "note".
std::string_view severityWord(Severity severity, Language language);

// The words for a line's part ("レコードサイズ", "record size") and for a display ("/X", and
// "なし" or "none" for none).
std::string_view partName(LinePart part, Language language);
std::string_view displayName(Display display, Language language);

// `bytes` from the file as shown, in 「」 (in "" in English).
std::string quoted(std::string_view bytes, Language language);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_DIAGNOSTIC_TEXT_H_
