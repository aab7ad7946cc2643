// What the program meets on Windows and not on POSIX systems: names that are characters rather
// than bytes, paths longer than MAX_PATH, a closed pipe without SIGPIPE, NUL, and a console,
// which takes characters. A POSIX build runs the cases that hold for it too and leaves out the
// others; under Wine a pseudo-terminal is a console.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using testing::Case;
using testing::dosLines;
using testing::dosOutput;
using testing::File;
using testing::runCase;

constexpr char kOnlyWindows[] = "only a Windows build";

const File kSampleDefinition{"a.cfg", std::string(testing::kSampleDefinition)};
const File kSampleData{"a.dat", std::string(testing::kSampleData)};

TEST(WindowsRun, NamesAreCharactersWrittenInCodePage932) {
  if (!testing::programUnderTest().windows) GTEST_SKIP() << "on POSIX systems names are bytes";
  const Case cases[] = {
      {.name = "Japanese names open",
       .arguments = {"データ.dat", "定義.cfg"},
       .files = {{"定義.cfg", kSampleDefinition.bytes}, {"データ.dat", kSampleData.bytes}},
       .out = dosOutput(testing::kSampleListing),
       .windowsOnly = kOnlyWindows},
      {.name = "a Japanese definition file name in a message",
       .arguments = {"a.dat", "定義なし.cfg"},
       .files = {kSampleData},
       .out = dosOutput(testing::definitionCannotOpenMessage("定義なし.cfg")),
       .exitCode = 1,
       .windowsOnly = kOnlyWindows},
      {.name = "a Japanese data file name in a message",
       .arguments = {"データなし.dat", "a.cfg"},
       .files = {kSampleDefinition},
       .out = dosOutput(testing::sampleHeader() + testing::dataCannotOpenMessage("データなし.dat")),
       .exitCode = 1,
       .windowsOnly = kOnlyWindows},
      {.name = "characters without a Shift-JIS form are question marks",
       .arguments = {"a.dat", "été😀.cfg"},
       .files = {kSampleData},
       .out = dosOutput(testing::definitionCannotOpenMessage("?t??.cfg")),
       .exitCode = 1,
       .windowsOnly = kOnlyWindows},
      {.name = "the first word of the second argument, in characters",
       .arguments = {"データ.dat", "定義.cfg　全角の空白は語の一部 b"},
       .files = {{"定義.cfg　全角の空白は語の一部", kSampleDefinition.bytes},
                 {"データ.dat", kSampleData.bytes}},
       .out = dosOutput(testing::kSampleListing),
       .windowsOnly = kOnlyWindows},
  };
  for (const Case& c : cases) runCase(c);
}

// Directories of 60 characters, eight deep, and the data file in the deepest: a path of some 500
// characters, which Windows opens only in its extended-length form.
TEST(WindowsRun, PathsLongerThanMaxPathOpen) {
  std::vector<File> files = {kSampleDefinition};
  std::string path;
  for (char level = 'a'; level < 'i'; ++level) {
    path += std::string(60, level) + "/";
    files.push_back({path, ""});
  }
  path += "a.dat";
  files.push_back({path, kSampleData.bytes});
  runCase({.name = "a data file 500 characters down",
           .arguments = {path, "a.cfg"},
           .files = files,
           .out = dosOutput(testing::kSampleListing)});
  runCase({.name = "a missing one is named whole",
           .arguments = {path + "x", "a.cfg"},
           .files = files,
           .out = dosOutput(testing::sampleHeader() + testing::dataCannotOpenMessage(path + "x")),
           .exitCode = 1});
}

TEST(WindowsRun, ClosedPipeGivesTheWriteErrorMessage) {
  if (!testing::programUnderTest().windows) GTEST_SKIP() << "on POSIX systems SIGPIPE ends it";
  runCase({.name = "nobody reads standard output",
           .arguments = {"a.dat", "a.cfg"},
           .files = {kSampleDefinition, kSampleData},
           .err = dosOutput(testing::kCannotWriteOutputMessage),
           .exitCode = 1,
           .stdoutClosed = true,
           .windowsOnly = kOnlyWindows});
}

// Standard output redirected to NUL by cmd.exe, which Wine has too: the writes succeed, so the
// run ends as it would on a file, and nothing reaches the caller.
TEST(WindowsRun, OutputToNulSucceeds) {
  const testing::ProgramUnderTest& tested = testing::programUnderTest();
  if (!tested.windows) GTEST_SKIP() << "only Windows has NUL";
  if (tested.launcher.empty()) GTEST_SKIP() << "cmd.exe runs under Wine, which is not named";
  // Wine has the root of the POSIX file system as drive Z:.
  std::string program = "Z:" + tested.program;
  for (char& c : program) {
    if (c == '/') c = '\\';
  }
  struct NulCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
  };
  const std::string examples = std::string(ROWSPLIT_SOURCE_DIR) + "/examples/";
  const NulCase cases[] = {
      {"a listing", {examples + "sample.dat", examples + "sample.cfg"}, 0},
      {"a listing in CSV", {examples + "sample.dat", examples + "sample.cfg", "/CSV"}, 0},
      {"the usage screen", {}, 0},
      {"a data file that cannot be opened", {"none.dat", examples + "sample.cfg"}, 1},
  };
  for (const NulCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> command = {"cmd.exe", "/c", program};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    command.insert(command.end(), {">", "NUL"});
    // Under load Wine's cmd.exe now and then fails to start the program at all ("Application
    // could not be started ... ShellExecuteEx failed"): that is Wine's, and is tried again.
    testing::ProcessResult result;
    for (int attempt = 0; attempt < 3; ++attempt) {
      result = testing::runProcess(tested.launcher, command);
      if (result.out.find("ShellExecuteEx failed") == std::string::npos) break;
    }
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
  }
}

// On a console every line shows as characters, whatever the console's code page (Wine's is
// 437, which has no Japanese): the terminal behind it receives them in UTF-8.
TEST(WindowsRun, AConsoleShowsTheCharacters) {
  if (!testing::programUnderTest().windows) GTEST_SKIP() << "a POSIX terminal takes the bytes";
  const std::string kanjiTitle = "\x8A\xBF\x8E\x9A";  // 漢字 in Shift-JIS
  const Case cases[] = {
      {.name = "the usage screen",
       .arguments = {},
       .out = dosLines(testing::kUsageScreen),
       .stdoutTerminal = true,
       .windowsOnly = kOnlyWindows},
      {.name = "a listing and its warning line",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSampleDefinition, kSampleData},
       .out = dosLines(testing::kSampleListing),
       .stdoutTerminal = true,
       .windowsOnly = kOnlyWindows},
      {.name = "a title and a field in Shift-JIS from the files",
       .arguments = {"a.dat", "a.cfg", "/CSV"},
       .files = {{"a.cfg", "1 " + kanjiTitle + " 4 0 1\n1 N CHAR 0 4 0 /C\n"},
                 {"a.dat", kanjiTitle}},
       .out = dosLines("\"漢字\",\"1\",\"rec_size=\",4\n\"field:\",\"N\"\n   1,\"漢字\"\n"),
       .stdoutTerminal = true,
       .windowsOnly = kOnlyWindows},
      {.name = "a message naming a Japanese file",
       .arguments = {"a.dat", "定義なし.cfg"},
       .out = dosLines(testing::definitionCannotOpenMessage("定義なし.cfg")),
       .exitCode = 1,
       .stdoutTerminal = true,
       .windowsOnly = kOnlyWindows},
      {.name = "the data's control bytes as question marks, which drive no console",
       .arguments = {"c.dat", "c.cfg"},
       .files = {{"c.cfg", "1 T 8 0 1\n1 A CHAR 0 8 0 /C\n"}, {"c.dat", "\x1B[2Ja\x07\r\n"}},
       .out = dosLines("T(1)recordsize:8\n" + std::string(testing::kRuleLine) + "field:A \n" +
                       std::string(testing::kRuleLine) + "   1 ?[2Ja????\n"),
       .stdoutTerminal = true,
       .windowsOnly = kOnlyWindows},
      {.name = "the write-error message on a console standard error",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSampleDefinition, kSampleData},
       .err = dosLines(testing::kCannotWriteOutputMessage),
       .exitCode = 1,
       .stdoutClosed = true,
       .stderrTerminal = true,
       .windowsOnly = kOnlyWindows},
  };
  for (const Case& c : cases) runCase(c);
}

}  // namespace
}  // namespace rowsplit
