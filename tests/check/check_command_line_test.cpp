// The checker's command line, the language the locale asks for, and what the program says for
// a wrong command line, for --help and for --version.
#include "check/program/check_command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "check/common/exit_status.h"
#include "check/common/language.h"
#include "check/program/check_program.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using Action = CheckCommandLine::Action;

CheckCommandLine read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "rowsplit-check");
  return readCheckCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CheckCommandLine, TakesDefinitionFilesAndOptions) {
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::vector<std::string> definitions;
    std::optional<std::string> data;
    std::string wrong;
  };
  const Case cases[] = {
      {{"a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"a.cfg", "b.cfg", "c.cfg"}, Action::check, {"a.cfg", "b.cfg", "c.cfg"}, {}, ""},
      {{"--data=a.dat", "a.cfg"}, Action::check, {"a.cfg"}, "a.dat", ""},
      {{"a.cfg", "--data="}, Action::check, {"a.cfg"}, "", ""},
      {{}, Action::wrong, {}, {}, ""},
      {{"--strict", "-q"}, Action::wrong, {}, {}, ""},
      {{"--help"}, Action::help, {}, {}, ""},
      {{"a.cfg", "--version"}, Action::version, {}, {}, ""},
      {{"-x", "a.cfg"}, Action::wrong, {}, {}, "-x"},
      {{"--format=xml", "a.cfg"}, Action::wrong, {}, {}, "--format=xml"},
      {{"--ignore=RC302,RC999", "a.cfg"}, Action::wrong, {}, {}, "--ignore=RC302,RC999"},
      {{"--ignore=", "a.cfg"}, Action::wrong, {}, {}, "--ignore="},
      {{"--lang=fr", "a.cfg"}, Action::wrong, {}, {}, "--lang=fr"},
      {{"--encoding=cp932", "a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"--encoding=sjis", "a.cfg"}, Action::wrong, {}, {}, "--encoding=sjis"},
      {{"--column-unit=byte", "a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"--column-unit=cells", "a.cfg"}, Action::wrong, {}, {}, "--column-unit=cells"},
      {{"--column-unit", "a.cfg"}, Action::wrong, {}, {}, "--column-unit"},
      {{"--data", "a.dat", "a.cfg"}, Action::wrong, {}, {}, "--data"},
      {{"--", "-x"}, Action::check, {"-x"}, {}, ""},
      {{"--", "--help"}, Action::check, {"--help"}, {}, ""},
      {{"-"}, Action::check, {"-"}, {}, ""},
      {{"/CSV"}, Action::check, {"/CSV"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        ::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
    CheckCommandLine command = read(c.arguments);
    EXPECT_EQ(command.action, c.action);
    if (c.action == Action::check) {
      EXPECT_EQ(std::vector<std::string>(command.definitionFileNames.begin(),
                                         command.definitionFileNames.end()),
                c.definitions);
      EXPECT_EQ(command.dataFileName.has_value(), c.data.has_value());
      if (c.data) {
        EXPECT_EQ(*command.dataFileName, *c.data);
      }
    }
    EXPECT_EQ(command.wrongArgument, c.wrong);
  }
}

TEST(CheckCommandLine, ReadsTheOptionsValues) {
  CheckCommandLine command =
      read({"--format=gcc", "--ignore=RC302,RC708", "--strict", "--quiet", "--lang=en", "a.cfg"});
  ASSERT_EQ(command.action, Action::check);
  EXPECT_EQ(command.format, OutputFormat::gcc);
  EXPECT_TRUE(holds(command.options.ignored, Finding::hexadecimalNumber));
  EXPECT_TRUE(holds(command.options.ignored, Finding::overlap));
  EXPECT_EQ(command.options.ignored.count(), 2u);
  EXPECT_TRUE(command.options.strict);
  EXPECT_TRUE(command.quiet);
  EXPECT_EQ(command.language, Language::en);
  for (const char* format : {"--format=json", "--format=sarif"}) {
    EXPECT_NE(read({format, "a.cfg"}).format, OutputFormat::report) << format;
  }
  EXPECT_EQ(read({"--encoding=cp932", "--encoding=utf-8", "a.cfg"}).encoding, ReportEncoding::utf8);
  EXPECT_EQ(read({"a.cfg"}).encoding, std::nullopt);
  EXPECT_TRUE(read({"-q", "a.cfg"}).quiet);
  EXPECT_EQ(read({"a.cfg"}).language, std::nullopt);
  EXPECT_EQ(read({"a.cfg"}).columnUnit, ColumnUnit::display);
  EXPECT_EQ(read({"--column-unit=byte", "a.cfg"}).columnUnit, ColumnUnit::byte);
  EXPECT_EQ(read({"--column-unit=char", "a.cfg"}).columnUnit, ColumnUnit::character);
  EXPECT_EQ(read({"--column-unit=byte", "--column-unit=display", "a.cfg"}).columnUnit,
            ColumnUnit::display);
}

TEST(CheckLanguage, FollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
    const char* system = "";
  };
  const Case cases[] = {
      {"", "", "", Language::en},
      {"", "", "ja_JP.UTF-8", Language::ja},
      {"", "", "C", Language::en},
      {"", "", "en_US.UTF-8", Language::en},
      {"", "ja_JP.eucJP", "C", Language::ja},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::en},
      {"ja", "", "C", Language::ja},
      {"", "C.UTF-8", "ja_JP.UTF-8", Language::en},
      {"jar", "", "", Language::ja},
      {"", "", "", Language::ja, "ja"},
      {"", "", "C", Language::en, "ja"},
      {"", "", "", Language::en, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(
        std::vector<std::string>{c.lcAll, c.lcMessages, c.lang, c.system}));
    EXPECT_EQ(languageOfLocale(c.lcAll, c.lcMessages, c.lang, c.system), c.language);
  }
}

struct ProgramRun {
  int exitStatus;
  std::string out;
  std::string err;
};

ProgramRun run(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "rowsplit-check");
  testing::StringSink out;
  testing::StringSink err;
  int exitStatus =
      runCheckProgram(static_cast<int>(arguments.size()), arguments.data(), Language::ja, out, err);
  return {exitStatus, out.bytes, err.bytes};
}

TEST(CheckProgram, AnswersHelpVersionAndAWrongCommandLine) {
  ProgramRun help = run({"--help"});
  EXPECT_EQ(help.exitStatus, kCheckClean);
  EXPECT_TRUE(help.out.starts_with("使い方: rowsplit-check [オプション] 定義ファイル...\n"));
  EXPECT_EQ(help.err, "");

  ProgramRun version = run({"--version"});
  EXPECT_EQ(version.exitStatus, kCheckClean);
  EXPECT_TRUE(version.out.starts_with("rowsplit-check ")) << version.out;
  EXPECT_EQ(version.out.back(), '\n');

  ProgramRun none = run({});
  EXPECT_EQ(none.exitStatus, kCheckError);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "使い方: rowsplit-check [オプション] 定義ファイル...\n"
            "詳しくは rowsplit-check --help を見てください。\n");

  ProgramRun option = run({"-v", "a.cfg"});
  EXPECT_EQ(option.exitStatus, kCheckError);
  EXPECT_TRUE(option.err.starts_with("rowsplit-check: -v というオプションはありません。\n"));

  ProgramRun english = run({"--lang=en", "--format=yaml", "a.cfg"});
  EXPECT_EQ(english.exitStatus, kCheckError);
  EXPECT_EQ(english.err,
            "rowsplit-check: --format=yaml: no such value.\n"
            "Usage: rowsplit-check [OPTIONS] DEFINITIONFILE...\n"
            "See rowsplit-check --help for more.\n");
}

}  // namespace
}  // namespace rowsplit
