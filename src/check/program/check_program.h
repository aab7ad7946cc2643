// rowsplit-check from its command line to its exit status (kCheckClean, kCheckWarnings or
// kCheckError): the usage, the version, or the check of each definition file named, written in
// the format asked for on `out`.
#ifndef ROWSPLIT_CHECK_PROGRAM_CHECK_PROGRAM_H_
#define ROWSPLIT_CHECK_PROGRAM_CHECK_PROGRAM_H_

#include <string_view>

#include "base/byte_sink.h"
#include "check/common/language.h"
#include "check/findings/definition_check.h"
#include "check/report/check_writer.h"
#include "check/report/report_encoding.h"
#include "platform/byte_source.h"

namespace rowsplit {

// What the system tells of the two streams: the encoding that a file or a pipe gets when the
// command line names none, and for each stream whether it shows characters (a Windows console,
// given UTF-16): such a stream takes UTF-8 whatever the command line names, which it shows
// whole.
struct ReportStreams {
  ReportEncoding systemEncoding = ReportEncoding::utf8;
  bool outShowsCharacters = false;
  bool errorsShowCharacters = false;
};

// The encodings of the two streams.
struct ReportEncodings {
  ReportEncoding out = ReportEncoding::utf8;
  ReportEncoding errors = ReportEncoding::utf8;
};

// The program on its arguments, with the files they name, speaking `localeLanguage` unless the
// command line asks for another. A wrong command line is reported on `errors`, as is an output
// that refuses to be written. JSON and SARIF are UTF-8 whatever the encoding chosen.
int runCheckProgram(int argc, const char* const* argv, Language localeLanguage, ByteSink& out,
                    ByteSink& errors, const ReportStreams& streams = {});

// The check of one definition file given as a source (`data` may be null), as `settings` ask.
int runCheck(std::string_view definitionName, ByteSource& definition, std::string_view dataName,
             ByteSource* data, const CheckSettings& settings, ByteSink& out, ByteSink& errors,
             const ReportEncodings& encodings = {});

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_PROGRAM_CHECK_PROGRAM_H_
