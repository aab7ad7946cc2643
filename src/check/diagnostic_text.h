// The checker's findings in words: each diagnostic as the line it is shown as, in Japanese,
// "FILE:LINE: 警告: ..." (or エラー, 注意), the form editors jump to; "FILE: ..." for the file
// as a whole. Bytes from the file are shown as check/shown_text.h shows them, in 「」.
#ifndef ROWSPLIT_CHECK_DIAGNOSTIC_TEXT_H_
#define ROWSPLIT_CHECK_DIAGNOSTIC_TEXT_H_

#include <string>
#include <string_view>

#include "check/diagnostic.h"
#include "check/line_part.h"
#include "definitions/field_definition.h"

namespace rowsplit {

// `diagnostic` as its line, without the line end; it names the definition file or the data file
// by the names given.
std::string diagnosticLine(const Diagnostic& diagnostic, std::string_view definitionName,
                           std::string_view dataName);

// The line of `diagnostic`'s related place, in the definition file named so, as a note of its
// own: "FILE:LINE: 注意: ..."; empty when it has none.
std::string relatedLine(const Diagnostic& diagnostic, std::string_view definitionName);

// "エラー", "警告", "注意".
std::string_view severityWord(Severity severity);

// The words for a line's part ("レコードサイズ", "オフセット") and for a display ("/X", and
// "なし" for none).
std::string_view partName(LinePart part);
std::string_view displayName(Display display);

// `bytes` from the file as shown, in 「」.
std::string quoted(std::string_view bytes);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_DIAGNOSTIC_TEXT_H_
