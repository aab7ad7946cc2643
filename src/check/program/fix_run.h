// --fix and --diff: a file's findings that name one fix each, made in the file or shown as a
// diff of it.
#ifndef ROWSPLIT_CHECK_PROGRAM_FIX_RUN_H_
#define ROWSPLIT_CHECK_PROGRAM_FIX_RUN_H_

#include <string_view>

#include "base/byte_sink.h"
#include "check/report/check_writer.h"
#include "check/report/text_output.h"

namespace rowsplit {

// Rewrites the definition file `name` with the fixes of its findings, in place and atomically
// (platform/file_replace.h): the fixes of a check, then of a check of the bytes they make, until
// a check finds no more to fix (a fix can make another's fit, and a check keeps 200). Tells on
// `fixes`, unless it is null, how many were fixed, and on `errors` why the file is not
// rewritten: standard input, a file with other hard links, one that another program changed
// meanwhile. Returns kCheckError when the file is not rewritten for such a reason, else
// kCheckClean: the status of the run is what the check of the file as it then is gives.
int fixDefinitionFile(std::string_view name, const CheckSettings& settings, TextOutput* fixes,
                      TextOutput& errors);

// Writes on `out` the diff that the fixes of the definition file `name` make of it, as --fix
// would make them (nothing when there are none), and returns the check's exit status, of the
// file as it is; a file that cannot be read is told on `errors`, and gives kCheckError.
int diffDefinitionFile(std::string_view name, const CheckSettings& settings, ByteSink& out,
                       TextOutput& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_PROGRAM_FIX_RUN_H_
