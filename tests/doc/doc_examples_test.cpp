// Every example of the manual and of the man page, run as shown from the top of the source tree:
// the built program's output must be, byte for byte, the lines the document shows under the
// command (in Shift-JIS with CR LF line ends, or in UTF-8 after the iconv stage), its exit code
// the one "echo $?" shows (0 when none is shown), and nothing may go to standard error. The
// contents of example files are shown with cat and od, which run as they are.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "doc/code_page.h"
#include "doc/doc_examples.h"
#include "e2e/process.h"
#include "support/shift_jis_text.h"

namespace rowsplit::testing {
namespace {

const std::string kSourceDir = ROWSPLIT_SOURCE_DIR;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program `name` as the shell would find it on PATH; empty when it is not there.
std::string onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += lineEnd;
  }
  return text;
}

// The bytes the command writes when the document is right: rowsplit's in Shift-JIS with CR LF
// line ends, the others' (rowsplit-check's in UTF-8) as shown.
std::string expectedOutput(const ExampleCommand& command) {
  if (command.words.front() != "rowsplit") return joinLines(command.shown, "\n");
  if (command.throughIconv) return joinLines(command.shown, "\r\n");
  return dosLines(toShiftJis(joinLines(command.shown, "\n")));
}

// Runs the example's commands in order, each checked against what the document shows.
// The checker speaks the document's language: each document is run in a locale of its
// language.
void checkExample(const Example& example, const char* locale) {
  SCOPED_TRACE(example.name);
  std::optional<int> lastExitCode;
  for (size_t i = 0; i < example.commands.size(); ++i) {
    const ExampleCommand& command = example.commands[i];
    SCOPED_TRACE("line " + std::to_string(command.line) + ": $ " + command.text);
    if (command.words.empty()) continue;  // reported as a problem of the document
    if (showsExitCode(command)) {
      ASSERT_TRUE(lastExitCode.has_value());
      EXPECT_EQ(command.shown, std::vector<std::string>{std::to_string(*lastExitCode)});
      continue;
    }
    const std::string& name = command.words.front();
    std::string program = name == "rowsplit"         ? std::string(ROWSPLIT_BINARY)
                          : name == "rowsplit-check" ? std::string(ROWSPLIT_CHECK_BINARY)
                                                     : onPath(name);
    ASSERT_TRUE(name == "rowsplit" || name == "rowsplit-check" || name == "cat" || name == "od")
        << "the examples show rowsplit, rowsplit-check, cat and od, and this test knows no other "
           "command";
    ASSERT_FALSE(program.empty()) << name << " is not on PATH";
    ASSERT_TRUE(!command.throughIconv || name == "rowsplit");

    std::vector<std::string> arguments(command.words.begin() + 1, command.words.end());
    ProcessOptions options;
    options.workingDirectory = kSourceDir;
    options.environment = {std::string("LANG=") + locale};
    ProcessResult result = runProcess(program, arguments, options);
    ASSERT_FALSE(result.timedOut);
    std::string output = result.out;
    if (command.throughIconv) {
      std::optional<std::string> utf8 = fromShiftJis(result.out);
      ASSERT_TRUE(utf8.has_value()) << "iconv would refuse this output: " << readable(output);
      output = *utf8;
    }
    std::string expected = expectedOutput(command);
    EXPECT_TRUE(output == expected) << "the program writes:\n"
                                    << readable(output) << "\nthe document shows:\n"
                                    << readable(expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.signal, 0);
    bool exitCodeShown = i + 1 < example.commands.size() && showsExitCode(example.commands[i + 1]);
    if (!exitCodeShown) {
      EXPECT_EQ(result.exitCode, 0) << "a command that fails must be followed by echo $?";
    }
    lastExitCode = result.exitCode;
  }
}

struct Document {
  const char* path;
  DocumentExamples (*read)(std::string_view, std::string_view);
  // At least this many examples, so that a marker typed wrongly cannot hide them all.
  size_t fewestExamples;
  // The locale the document's commands run in.
  const char* locale;
};

const Document kDocuments[] = {
    {"doc/rowsplit.doc.txt", manualExamples, 13, "ja_JP.UTF-8"},
    {"doc/rowsplit.1", manPageExamples, 2, "C"},
    {"doc/rowsplit-check.1", manPageExamples, 1, "C"},
};

TEST(DocumentExamples, EveryCommandShownIsInACheckedExample) {
  for (const Document& document : kDocuments) {
    SCOPED_TRACE(document.path);
    DocumentExamples found =
        document.read(readFile(kSourceDir + "/" + document.path), document.path);
    EXPECT_EQ(found.problems, std::vector<std::string>{});
    EXPECT_GE(found.examples.size(), document.fewestExamples);
  }
}

TEST(DocumentExamples, ShowWhatTheProgramWrites) {
  for (const Document& document : kDocuments) {
    DocumentExamples found =
        document.read(readFile(kSourceDir + "/" + document.path), document.path);
    for (const Example& example : found.examples) checkExample(example, document.locale);
  }
}

// The reader itself, on small documents, so that a mistake in it cannot pass examples unseen.
TEST(DocumentExamples, ReaderFindsCommandsAndTheirOutput) {
  DocumentExamples manual = manualExamples(
      "text\n"
      "  【例 1】two commands\n"
      "    $ rowsplit a.dat a.cfg\n"
      "       1 A\n"
      "\n"
      "    $ echo $?\n"
      "    0\n"
      "  【例 1 ここまで】\n"
      "  【例 2】through iconv\n"
      "    $ rowsplit a.dat a.cfg | iconv -f CP932 -t UTF-8\n"
      "    警告\n"
      "  【例 2 ここまで】\n",
      "m");
  EXPECT_EQ(manual.problems, std::vector<std::string>{});
  ASSERT_EQ(manual.examples.size(), 2u);
  const std::vector<ExampleCommand>& first = manual.examples[0].commands;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].line, 3);
  EXPECT_EQ(first[0].words, (std::vector<std::string>{"rowsplit", "a.dat", "a.cfg"}));
  EXPECT_EQ(first[0].shown, (std::vector<std::string>{"   1 A", ""}));
  EXPECT_TRUE(showsExitCode(first[1]));
  EXPECT_EQ(first[1].shown, std::vector<std::string>{"0"});
  const ExampleCommand& piped = manual.examples[1].commands.at(0);
  EXPECT_TRUE(piped.throughIconv);
  EXPECT_EQ(piped.words, (std::vector<std::string>{"rowsplit", "a.dat", "a.cfg"}));
  EXPECT_EQ(piped.shown, std::vector<std::string>{"警告"});

  DocumentExamples page = manPageExamples(
      ".SH EXAMPLES\n"
      ".EX\n"
      "$ rowsplit a.dat a.cfg /CSV\n"
      "\\-\\-\\- \\(dqx\\(dq \\e \\&\n"
      "\\[u5B9A]\\[u7FA9] \\[u0041]\n"
      ".EE\n",
      "p");
  EXPECT_EQ(page.problems, std::vector<std::string>{});
  ASSERT_EQ(page.examples.size(), 1u);
  ASSERT_EQ(page.examples[0].commands.size(), 1u);
  EXPECT_EQ(page.examples[0].commands[0].shown,
            (std::vector<std::string>{"--- \"x\" \\ ", "定義 A"}));
}

TEST(DocumentExamples, ReaderReportsWhatItCannotCheck) {
  struct Case {
    const char* name;
    DocumentExamples (*read)(std::string_view, std::string_view);
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"command outside an example", manualExamples, "  $ rowsplit a b\n",
       "d:1: a command outside an example"},
      {"example not closed", manualExamples, "【例 1】x\n  $ rowsplit a b\n",
       "d:1: d example 1 is not closed"},
      {"examples out of order", manualExamples, "【例 2】x\n  $ rowsplit a b\n【例 2 ここまで】\n",
       "d:1: expected the opening of example 1"},
      {"output before any command", manualExamples, "【例 1】x\n  out\n【例 1 ここまで】\n",
       "d:2: output before the first command"},
      {"line out of the indentation", manualExamples,
       "【例 1】x\n    $ rowsplit a b\n  out\n【例 1 ここまで】\n",
       "d:3: a line out of its example's indentation"},
      {"a shell redirection", manualExamples,
       "【例 1】x\n  $ rowsplit a b > c\n【例 1 ここまで】\n",
       "d:2: not a plain command: rowsplit a b > c"},
      {"exit code of a pipe", manualExamples,
       "【例 1】x\n  $ rowsplit a b | iconv -f CP932 -t UTF-8\n  $ echo $?\n  0\n"
       "【例 1 ここまで】\n",
       "d:3: echo $? must follow a command without a pipe"},
      {"command outside .EX", manPageExamples, "$ rowsplit a b\n",
       "d:1: a command outside an example"},
      {"unknown roff escape", manPageExamples, ".EX\n$ rowsplit a b\n\\fBx\n.EE\n",
       "d:3: an escape the example reader does not know: \\fBx"},
      {"request inside .EX", manPageExamples, ".EX\n$ rowsplit a b\n.B x\n.EE\n",
       "d:3: a request inside an example"},
      {".EX not closed", manPageExamples, ".EX\n$ rowsplit a b\n",
       "d:1: d example 1 is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DocumentExamples found = c.read(c.text, "d");
    ASSERT_FALSE(found.problems.empty());
    EXPECT_EQ(found.problems.front(), c.problem);
  }
}

}  // namespace
}  // namespace rowsplit::testing
