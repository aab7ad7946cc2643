// rowsplit-check: shows how rowsplit reads a definition file, and warns of every line that will
// not do what it seems to.
#include <cstdlib>
#include <string_view>

#include "check/common/language.h"
#include "check/program/check_program.h"
#include "platform/closed_streams.h"
#include "platform/program_arguments.h"
#include "platform/standard_stream.h"
#include "platform/system_code_page.h"
#include "platform/user_language.h"

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

int main(int argc, char** argv) {
  rowsplit::reserveClosedStandardStreams();
  rowsplit::ProgramArguments arguments(argc, argv);
  // The checker's text is UTF-8 up to the streams; a file or a pipe may get it in code page 932.
  rowsplit::StandardStream standardOutput(rowsplit::StandardStreamKind::output,
                                          rowsplit::StreamText::utf8);
  rowsplit::StandardStream standardError(rowsplit::StandardStreamKind::error,
                                         rowsplit::StreamText::utf8);
  rowsplit::ReportStreams streams{
      .systemEncoding = rowsplit::systemCodePageIsShiftJis() ? rowsplit::ReportEncoding::cp932
                                                             : rowsplit::ReportEncoding::utf8,
      .outShowsCharacters = standardOutput.showsCharacters(),
      .errorsShowCharacters = standardError.showsCharacters(),
  };
  rowsplit::Language language =
      rowsplit::languageOfLocale(environment("LC_ALL"), environment("LC_MESSAGES"),
                                 environment("LANG"), rowsplit::userInterfaceLanguage());
  return rowsplit::runCheckProgram(arguments.count(), arguments.values(), language,
                                   standardOutput.sink(), standardError.sink(), streams);
}
