#include "check/program/check_program.h"

#include <algorithm>
#include <string>

#include "check/common/check_memory.h"
#include "check/common/check_version.h"
#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/program/check_command_line.h"
#include "check/program/fix_run.h"
#include "check/report/check_report.h"
#include "check/report/code_list.h"
#include "check/report/joined.h"
#include "check/report/message_catalog.h"
#include "check/report/text_output.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

int finish(TextOutput& out, ByteSink& errors, ReportEncoding errorsEncoding, Language language,
           int exitStatus) {
  // The flush must come before the status is returned, as text that cannot be written is noticed
  // here at the latest. The message then goes to the error stream, since the output has just
  // failed.
  if (out.flush()) return exitStatus;
  TextOutput error(errors, errorsEncoding);
  error.line(phrase(Phrase::cannotWriteOutput, language));
  return kCheckError;
}

// The values an option takes, as "gcc, json, sarif".
std::string listed(std::string_view values) {
  std::string out;
  for (char c : values) {
    if (c == '|') {
      out += ", ";
    } else {
      out += c;
    }
  }
  return out;
}

int wrongCommandLine(const CheckCommandLine& command, Language language, ByteSink& errors,
                     ReportEncoding encoding) {
  TextOutput text(errors, encoding);
  using Wrong = CheckCommandLine::Wrong;
  if (command.wrong != Wrong::noFile) {
    std::string_view argument = command.wrongArgument;
    bool codes = argument.starts_with("--ignore") || argument.starts_with("--explain");
    Phrase why = command.wrong == Wrong::unknownOption ? Phrase::noSuchOption
                 : command.wrong == Wrong::noValue     ? Phrase::noValue
                 : codes                               ? Phrase::wrongCode
                 : !command.validValues.empty()        ? Phrase::wrongValueOf
                                                       : Phrase::wrongValue;
    std::string option(argument);
    if (!command.wrongValue.empty()) option = joined({option, " ", command.wrongValue});
    text.line(filled(phrase(why, language),
                     {{"option", option}, {"values", listed(command.validValues)}}));
  }
  text.line(helpLines(language)[0]);
  text.line(phrase(Phrase::helpHint, language));
  return kCheckError;
}

// True when `name` stands for standard input: "-", or the name that every system takes for it.
bool namesStandardInput(std::string_view name) {
  return name == "-" || name == InputFile::kStandardInputName;
}

// The worse of two exit statuses.
int worse(int a, int b) { return std::max(a, b); }

// The check of one definition, with memory set aside before it takes any, so that memory that
// runs out while it reads still leaves enough to write the report. Its findings carry their
// fixes where the format shows them.
CheckResult checkWithReserve(ByteSource& definition, ByteSource* data,
                             const CheckSettings& settings) {
  if (!setMemoryAside()) return uncheckedForLackOfMemory();
  CheckOptions options = settings.options;
  options.fixes = settings.format == OutputFormat::sarif;
  return checkDefinition(definition, data, kCheckedBytes, options);
}

}  // namespace

int runCheck(std::string_view definitionName, ByteSource& definition, std::string_view dataName,
             ByteSource* data, const CheckSettings& settings, ByteSink& out, ByteSink& errors,
             const ReportEncodings& encodings) {
  CheckResult check = checkWithReserve(definition, data, settings);
  TextOutput text(out, encodings.out);
  CheckWriter writer(settings, text);
  writer.add(check, {definitionName, dataName});
  int exitStatus = exitStatusOf(check);
  writer.finish(exitStatus);
  return finish(text, errors, encodings.errors, settings.language, exitStatus);
}

int runCheckProgram(int argc, const char* const* argv, Language localeLanguage, ByteSink& out,
                    ByteSink& errors, const ReportStreams& streams) {
  CheckCommandLine command = readCheckCommandLine(argc, argv);
  Language language = command.language.value_or(localeLanguage);
  ReportEncoding chosen = command.encoding.value_or(streams.systemEncoding);
  bool machine = command.format == OutputFormat::json || command.format == OutputFormat::sarif;
  ReportEncodings encodings{
      .out = streams.outShowsCharacters || machine ? ReportEncoding::utf8 : chosen,
      .errors = streams.errorsShowCharacters ? ReportEncoding::utf8 : chosen,
  };
  switch (command.action) {
    case CheckCommandLine::Action::help: {
      TextOutput text(out, encodings.out);
      for (std::string_view line : helpLines(language)) text.line(line);
      return finish(text, errors, encodings.errors, language, kCheckClean);
    }
    case CheckCommandLine::Action::version: {
      TextOutput text(out, encodings.out);
      for (std::string_view line : versionLines()) text.line(line);
      return finish(text, errors, encodings.errors, language, kCheckClean);
    }
    case CheckCommandLine::Action::listCodes: {
      TextOutput text(out, encodings.out);
      writeCodeList(language, text);
      return finish(text, errors, encodings.errors, language, kCheckClean);
    }
    case CheckCommandLine::Action::explain: {
      TextOutput text(out, encodings.out);
      writeCodeExplanation(command.explained, language, text);
      return finish(text, errors, encodings.errors, language, kCheckClean);
    }
    case CheckCommandLine::Action::wrong:
      return wrongCommandLine(command, language, errors, encodings.errors);
    case CheckCommandLine::Action::check:
      break;
  }
  CheckSettings settings{.language = language,
                         .format = command.format,
                         .quiet = command.quiet,
                         .options = command.options,
                         .columnUnit = command.columnUnit};
  if (command.diff || command.fix) {
    TextOutput error(errors, encodings.errors);
    if (command.diff && command.fix) {
      error.line(phrase(Phrase::diffAndFix, language));
      error.line(phrase(Phrase::helpHint, language));
      return kCheckError;
    }
    if (command.diff) {
      int status = kCheckClean;
      for (std::string_view name : command.definitionFileNames) {
        status = worse(status, diffDefinitionFile(name, settings, out, error));
      }
      return status;
    }
  }
  TextOutput text(out, encodings.out);
  CheckWriter writer(settings, text);
  int exitStatus = kCheckClean;
  std::string_view dataName = command.dataFileName.value_or("");
  bool dataIsInput = command.dataFileName && namesStandardInput(dataName);
  // Standard input is one stream for the whole run: the first check that names it reads it, as
  // its definition, its data or both (as rowsplit reads it named for both files); a later one
  // is told it was read, but for a data file that a regular file stands behind, which is read
  // again from where standard input began.
  InputFile standardInput(InputFile::kStandardInputName);
  bool standardInputRead = false;
  // Two names and no data file may be the form of earlier versions, "DEFINITIONFILE DATAFILE":
  // a second file of binary bytes after a first of text is told so.
  bool twoOperands = command.definitionFileNames.size() == 2 && !command.dataFileName;
  bool firstIsText = false;
  for (std::string_view name : command.definitionFileNames) {
    bool definitionIsInput = namesStandardInput(name);
    if (definitionIsInput && standardInputRead) {
      CheckResult check = definitionReadBefore(settings.options);
      writer.add(check, {name, dataName});
      exitStatus = worse(exitStatus, exitStatusOf(check));
      if (text.failed()) break;
      continue;
    }
    if (command.fix) {
      TextOutput error(errors, encodings.errors);
      // The count goes with the report; JSON and SARIF show the fixed file alone.
      exitStatus =
          worse(exitStatus, fixDefinitionFile(name, settings, machine ? nullptr : &text, error));
    }
    // Nothing is opened before the check asks for it; an empty name opens nothing.
    InputFile namedDefinition(definitionIsInput ? std::string_view() : name);
    InputFile namedData(dataIsInput ? std::string_view() : dataName);
    InputFile inputAgain(InputFile::kStandardInputName, standardInput);
    ByteSource& definition = definitionIsInput ? standardInput : namedDefinition;
    ByteSource* data = !command.dataFileName                    ? nullptr
                       : !dataIsInput                           ? &namedData
                       : definitionIsInput || standardInputRead ? &inputAgain
                                                                : &standardInput;
    bool dataReadBefore = dataIsInput && standardInputRead && inputAgain.continues(standardInput);
    CheckResult check = checkWithReserve(definition, dataReadBefore ? nullptr : data, settings);
    if (dataReadBefore) addDataReadBefore(check);
    if (twoOperands && name.data() == command.definitionFileNames.front().data()) {
      firstIsText = check.definitionReading == FileReading::ok && !check.binaryDefinition;
    } else if (twoOperands && firstIsText && check.binaryDefinition) {
      addDataFileHint(check);
    }
    standardInputRead = standardInputRead || definitionIsInput || dataIsInput;
    writer.add(check, {name, dataName});
    exitStatus = worse(exitStatus, exitStatusOf(check));
    if (text.failed()) break;
  }
  writer.finish(exitStatus);
  return finish(text, errors, encodings.errors, language, exitStatus);
}

}  // namespace rowsplit
