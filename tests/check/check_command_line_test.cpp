// The checker's command line, and what the program says for a wrong one, for --help and for
// --version.
#include "check/check_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "check/check_program.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using Action = CheckCommandLine::Action;

CheckCommandLine read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "rowsplit-check");
  return readCheckCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CheckCommandLine, TakesOneOrTwoNamesAndTheTwoOptions) {
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::string definition;
    std::string data;
    std::string wrong;
  };
  const Case cases[] = {
      {{"a.cfg"}, Action::check, "a.cfg", "", ""},
      {{"a.cfg", "a.dat"}, Action::check, "a.cfg", "a.dat", ""},
      {{}, Action::wrong, "", "", ""},
      {{"a.cfg", "a.dat", "b"}, Action::wrong, "", "", ""},
      {{"--help"}, Action::help, "", "", ""},
      {{"a.cfg", "--version"}, Action::version, "", "", ""},
      {{"-x", "a.cfg"}, Action::wrong, "", "", "-x"},
      {{"--", "-x"}, Action::check, "-x", "", ""},
      {{"--", "--help"}, Action::check, "--help", "", ""},
      {{"-"}, Action::check, "-", "", ""},
      {{"/CSV"}, Action::check, "/CSV", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        ::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
    CheckCommandLine command = read(c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.definitionFileName, c.definition);
    EXPECT_EQ(command.dataFileName, c.data);
    EXPECT_EQ(command.wrongArgument, c.wrong);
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
  int exitStatus = runCheckProgram(static_cast<int>(arguments.size()), arguments.data(), out, err);
  return {exitStatus, out.bytes, err.bytes};
}

TEST(CheckProgram, AnswersHelpVersionAndAWrongCommandLine) {
  ProgramRun help = run({"--help"});
  EXPECT_EQ(help.exitStatus, kCheckClean);
  EXPECT_TRUE(help.out.starts_with("使い方: rowsplit-check 定義ファイル [データファイル]\n"));
  EXPECT_EQ(help.err, "");

  ProgramRun version = run({"--version"});
  EXPECT_EQ(version.exitStatus, kCheckClean);
  EXPECT_TRUE(version.out.starts_with("rowsplit-check ")) << version.out;
  EXPECT_EQ(version.out.back(), '\n');

  ProgramRun none = run({});
  EXPECT_EQ(none.exitStatus, kCheckError);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "使い方: rowsplit-check 定義ファイル [データファイル]\n"
            "詳しくは rowsplit-check --help を見てください。\n");

  ProgramRun option = run({"-v", "a.cfg"});
  EXPECT_EQ(option.exitStatus, kCheckError);
  EXPECT_TRUE(option.err.starts_with("rowsplit-check: -v というオプションはありません。\n"));
}

}  // namespace
}  // namespace rowsplit
