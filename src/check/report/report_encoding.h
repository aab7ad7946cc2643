// The encodings the checker writes its report in: UTF-8, or code page 932 for the tools of a
// Japanese Windows (its console, more, findstr, PowerShell's reading of a program's output).
#ifndef ROWSPLIT_CHECK_REPORT_REPORT_ENCODING_H_
#define ROWSPLIT_CHECK_REPORT_REPORT_ENCODING_H_

#include <optional>
#include <string_view>

namespace rowsplit {

enum class ReportEncoding { utf8, cp932 };

// The encoding that `name` (the value of --encoding: "utf-8" or "cp932") names, if any.
std::optional<ReportEncoding> reportEncodingNamed(std::string_view name);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_REPORT_ENCODING_H_
