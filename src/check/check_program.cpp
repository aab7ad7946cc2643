#include "check/check_program.h"

#include <string>

#include "check/check_command_line.h"
#include "check/check_memory.h"
#include "check/check_report.h"
#include "check/check_usage.h"
#include "check/definition_check.h"
#include "check/joined.h"
#include "check/shown_text.h"
#include "check/text_output.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

int finish(TextOutput& out, ByteSink& errors, ReportEncoding errorsEncoding, int exitStatus) {
  if (out.flush()) return exitStatus;
  TextOutput error(errors, errorsEncoding);
  error.line(kCannotWriteOutput);
  return kCheckError;
}

// The check that has no memory to stand on: nothing is read.
DefinitionCheck checkWithoutMemory() {
  DefinitionCheck check;
  check.definitionReading = FileReading::noMemory;
  check.diagnostics.add(fileDiagnostic(Finding::noMemory, FileRole::definition));
  return check;
}

}  // namespace

int runCheck(std::string_view definitionName, ByteSource& definition, std::string_view dataName,
             ByteSource* data, ByteSink& out, ByteSink& errors, const ReportEncodings& encodings) {
  // Set aside before the check takes any memory, so that memory that runs out while it reads
  // still leaves enough to write the report.
  DefinitionCheck check =
      setMemoryAside() ? checkDefinition(definition, data) : checkWithoutMemory();
  TextOutput text(out, encodings.out);
  // The report is made in UTF-8: a name of other bytes is shown, not written as it is.
  std::string shownDefinition = shownFileName(definitionName);
  std::string shownData = shownFileName(dataName);
  printReport(check, {shownDefinition, shownData}, text);
  return finish(text, errors, encodings.errors, exitStatusOf(check));
}

int runCheckProgram(int argc, const char* const* argv, ByteSink& out, ByteSink& errors,
                    const ReportStreams& streams) {
  CheckCommandLine command = readCheckCommandLine(argc, argv);
  ReportEncoding chosen = command.encoding.value_or(streams.systemEncoding);
  ReportEncodings encodings{
      .out = streams.outShowsCharacters ? ReportEncoding::utf8 : chosen,
      .errors = streams.errorsShowCharacters ? ReportEncoding::utf8 : chosen,
  };
  switch (command.action) {
    case CheckCommandLine::Action::help: {
      TextOutput text(out, encodings.out);
      for (std::string_view line : kHelpLines) text.line(line);
      return finish(text, errors, encodings.errors, kCheckClean);
    }
    case CheckCommandLine::Action::version: {
      TextOutput text(out, encodings.out);
      text.line(versionLine());
      return finish(text, errors, encodings.errors, kCheckClean);
    }
    case CheckCommandLine::Action::wrong: {
      TextOutput text(errors, encodings.errors);
      if (!command.wrongArgument.empty()) {
        text.line(
            joined({"rowsplit-check: ", command.wrongArgument, " というオプションはありません。"}));
      }
      text.line(kHelpLines[0]);
      text.line(kHelpHint);
      return kCheckError;
    }
    case CheckCommandLine::Action::check:
      break;
  }
  InputFile definition(command.definitionFileName);
  // Nothing is opened before the check asks for it.
  InputFile data(command.dataFileName);
  return runCheck(command.definitionFileName, definition, command.dataFileName,
                  command.dataFileName.empty() ? nullptr : &data, out, errors, encodings);
}

}  // namespace rowsplit
