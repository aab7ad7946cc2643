// The placeholders of the findings' texts as the report fills them in: each argument of a
// finding, shown as it is (a number in digits, bytes of the file quoted, a part, a kind, a
// display or a byte order in words), and the forms the report makes of arguments for their look
// alone, one row each (a byte range, a list of parts, a text unquoted, a sentence the texts
// share). What a finding says is for findings to decide, by its reason and its arguments.
#ifndef ROWSPLIT_CHECK_REPORT_PLACEHOLDERS_H_
#define ROWSPLIT_CHECK_REPORT_PLACEHOLDERS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "check/common/finding.h"
#include "check/common/language.h"
#include "check/findings/diagnostic.h"

namespace rowsplit {

// A form: the name the texts give it, the arguments it is made of, and how it is made.
struct PlaceholderForm {
  std::string_view name;
  ArgumentSet needs;
  std::string (*make)(const Diagnostic& diagnostic, Language language);
};
std::span<const PlaceholderForm> placeholderForms();

// What placeholder `name` of a text of `diagnostic` shows, in `language`; nothing when `name`
// is no argument's and no form's.
std::optional<std::string> placeholderText(std::string_view name, const Diagnostic& diagnostic,
                                           Language language);

// `text`, one of `diagnostic`'s texts, with its placeholders filled in.
std::string filledFor(std::string_view text, const Diagnostic& diagnostic, Language language);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_PLACEHOLDERS_H_
