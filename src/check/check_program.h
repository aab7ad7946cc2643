// rowsplit-check from its command line to its exit status (kCheckClean, kCheckWarnings or
// kCheckError): the usage, the version, or the check of each definition file named, written in
// the format asked for on `out`.
#ifndef ROWSPLIT_CHECK_CHECK_PROGRAM_H_
#define ROWSPLIT_CHECK_CHECK_PROGRAM_H_

#include <string_view>

#include "base/byte_sink.h"
#include "check/check_writer.h"
#include "check/definition_check.h"
#include "check/language.h"
#include "platform/byte_source.h"

namespace rowsplit {

// The program on its arguments, with the files they name, speaking `localeLanguage` unless the
// command line asks for another. A wrong command line is told on `errors`, as is an output
// that refuses to be written.
int runCheckProgram(int argc, const char* const* argv, Language localeLanguage, ByteSink& out,
                    ByteSink& errors);

// The check of one definition file given as a source (`data` may be null), as `settings` ask.
int runCheck(std::string_view definitionName, ByteSource& definition, std::string_view dataName,
             ByteSource* data, const CheckSettings& settings, ByteSink& out, ByteSink& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_PROGRAM_H_
