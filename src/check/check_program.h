// rowsplit-check from its command line to its exit status (kCheckClean, kCheckWarnings or
// kCheckError): the usage, the version, or the report of one check on `out`.
#ifndef ROWSPLIT_CHECK_CHECK_PROGRAM_H_
#define ROWSPLIT_CHECK_CHECK_PROGRAM_H_

#include <string_view>

#include "base/byte_sink.h"
#include "check/definition_check.h"
#include "platform/byte_source.h"

namespace rowsplit {

// The program on its arguments, with the files they name. A wrong command line is told on
// `errors`, as is an output that refuses to be written.
int runCheckProgram(int argc, const char* const* argv, ByteSink& out, ByteSink& errors);

// The same, with the files given as sources (`data` may be null).
int runCheck(std::string_view definitionName, ByteSource& definition, std::string_view dataName,
             ByteSource* data, ByteSink& out, ByteSink& errors);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_PROGRAM_H_
