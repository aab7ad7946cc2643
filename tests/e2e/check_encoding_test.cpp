// The encoding of rowsplit-check's report on a file or a pipe: UTF-8, or code page 932 when
// --encoding=cp932 asks for it or, on Windows, when the system's ANSI code page is 932 (under
// Wine, the code page of the locale Wine is started in). A Windows console is given the
// characters whatever is asked for.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/run_names.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

// 漢字 as a title and 名前 as a name: the report shows them in its own encoding.
const File kDefinition{"j.cfg", testing::toShiftJis(testing::kJapaneseDefinition)};

// The checker in Japanese, whose report these cases read.
ProcessResult check(const std::vector<std::string>& arguments, const std::string& directory) {
  ProcessOptions options;
  options.workingDirectory = directory;
  std::vector<std::string> japanese = {"--lang=ja"};
  japanese.insert(japanese.end(), arguments.begin(), arguments.end());
  return testing::runProcess(ROWSPLIT_CHECK_BINARY, japanese, options);
}

TEST(CheckEncoding, WritesCodePage932WhenAskedFor) {
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  testing::makeFile(directory.path(), kDefinition);
  // A name with a character that code page 932 lacks.
  testing::makeFile(directory.path(), {"caf\xC3\xA9.cfg", kDefinition.bytes});

  ProcessResult utf8 = check({"j.cfg"}, directory.path());
  ASSERT_EQ(utf8.exitCode, 0) << utf8.out;
  ASSERT_NE(utf8.out.find("漢字"), std::string::npos) << utf8.out;
  EXPECT_TRUE(sameBytes(check({"--encoding=utf-8", "j.cfg"}, directory.path()).out, utf8.out));
  ProcessResult cp932 = check({"--encoding=cp932", "j.cfg"}, directory.path());
  EXPECT_EQ(cp932.exitCode, 0);
  EXPECT_TRUE(sameBytes(cp932.out, testing::toShiftJis(utf8.out)));

  ProcessResult named = check({"--encoding=cp932", "caf\xC3\xA9.cfg"}, directory.path());
  EXPECT_NE(named.out.find("caf?.cfg"), std::string::npos) << named.out;
  EXPECT_EQ(named.out.find("caf\xC3\xA9"), std::string::npos);

  ProcessResult wrong = check({"--encoding=sjis", "j.cfg"}, directory.path());
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_TRUE(
      wrong.err.starts_with("rowsplit-check: --encoding=sjis の値は使えません。utf-8, cp932 "
                            "のどれかを書いてください。\n"))
      << wrong.err;
}

// A Japanese locale for Wine to start in: the system's own, or one made for the test.
class JapaneseLocale {
 public:
  explicit JapaneseLocale(const std::string& directory) {
    std::string made = directory + "/locales";
    std::string command = "mkdir -p '" + made + "' && localedef -i ja_JP -f UTF-8 '" + made +
                          "/ja_JP.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
      environment_ = {"LC_ALL", "LC_CTYPE", "LANG=ja_JP.UTF-8", "LOCPATH=" + made};
    }
  }
  // Empty when no locale could be made.
  const std::vector<std::string>& environment() const { return environment_; }

 private:
  std::vector<std::string> environment_;
};

TEST(CheckEncoding, WindowsWritesItsAnsiCodePage) {
  const testing::ProgramUnderTest& tested = testing::programUnderTest();
  if (!tested.windows) GTEST_SKIP() << "only a Windows build reads the ANSI code page";
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  JapaneseLocale japanese(directory.path());
  if (japanese.environment().empty()) {
    GTEST_SKIP() << "no Japanese locale to start Wine in (localedef and the ja_JP source)";
  }
  testing::makeFile(directory.path(), kDefinition);
  std::string program =
      tested.program.substr(0, tested.program.rfind('/') + 1) + "rowsplit-check.exe";
  auto run = [&](const std::vector<std::string>& arguments, std::vector<std::string> environment,
                 bool console) {
    ProcessOptions options;
    options.workingDirectory = directory.path();
    options.environment = std::move(environment);
    options.stdoutTerminal = console;
    options.timeLimit = std::chrono::milliseconds(60000);
    // The report in Japanese whatever the locale: the locale here chooses the code page.
    std::vector<std::string> japanese = {"--lang=ja"};
    japanese.insert(japanese.end(), arguments.begin(), arguments.end());
    std::vector<std::string> launched = {program};
    launched.insert(launched.end(), japanese.begin(), japanese.end());
    return tested.launcher.empty() ? testing::runProcess(program, japanese, options)
                                   : testing::runProcess(tested.launcher, launched, options);
  };
  const std::vector<std::string> english = {"LC_ALL", "LC_CTYPE", "LANG=C.UTF-8"};
  ProcessResult utf8 = run({"j.cfg"}, english, false);
  ASSERT_EQ(utf8.exitCode, 0) << utf8.out << utf8.err;
  ASSERT_NE(utf8.out.find("漢字"), std::string::npos) << utf8.out;

  ProcessResult ansi = run({"j.cfg"}, japanese.environment(), false);
  EXPECT_EQ(ansi.exitCode, 0);
  EXPECT_TRUE(sameBytes(ansi.out, testing::toShiftJis(utf8.out))) << "code page 932 by default";
  ProcessResult asked = run({"--encoding=utf-8", "j.cfg"}, japanese.environment(), false);
  EXPECT_TRUE(sameBytes(asked.out, utf8.out)) << "UTF-8 when asked for";
  // The console's terminal ends its lines in CR LF.
  ProcessResult console = run({"--encoding=cp932", "j.cfg"}, japanese.environment(), true);
  std::string shown = testing::terminalText(console.out);
  std::erase(shown, '\r');
  EXPECT_TRUE(sameBytes(shown, testing::terminalText(utf8.out)))
      << "a console shows the characters";
}

}  // namespace
}  // namespace rowsplit
