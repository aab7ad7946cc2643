// Every example of the manual, the man pages and the README, run as a reader types it: by the
// shell, as an ordinary user, in the directory that holds examples/ (the top of the source tree,
// or an install's, below) as it stands, with a home directory of its own, where a command that
// writes a file has to write it. A test run as root (as CI runs) drops to the user nobody, so
// that a command writing where the install is not writable fails as it would for the reader.
// The program's output must be, byte for byte, the lines the document shows under the command
// (in Shift-JIS with CR LF line ends, or in UTF-8 after the iconv stage), its exit code the one
// "echo $?" shows (0 when none is shown), and nothing may go to standard error. The contents of
// example files are shown with cat and od, and compared with cmp; "cd" moves the later commands
// ("cd ~" to the home directory),
// the Debian package's /usr/share/doc/rowsplit standing for wherever the examples are; the
// examples of the Python module run the scripts of examples/ with python3.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "doc/code_page.h"
#include "doc/doc_examples.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit::testing {
namespace {

const std::string kSourceDir = ROWSPLIT_SOURCE_DIR;

// Where the examples' commands run, and the programs they name: the build's programs at the top
// of the source tree; or, with ROWSPLIT_DOC_PROGRAMS naming an install's directory of programs
// and ROWSPLIT_DOC_EXAMPLES_PARENT the directory where it put examples/, the installed ones
// there, as a user runs them after an install (tests/doc/clean_install.cmake does so).
// The Python module's examples run the interpreter the module is built for (python3 on PATH
// may be another), with the built module on PYTHONPATH, or with ROWSPLIT_DOC_PYTHONPATH naming
// where an install put it. python3 is empty where the module is not built.
struct Surroundings {
  // The directory of rowsplit and rowsplit-check, first on the commands' PATH.
  std::string programs;
  std::string directory;
  std::string python3;
  std::string pythonPath;
};

Surroundings surroundings() {
#ifdef ROWSPLIT_DOC_PYTHON
  std::string python3 = ROWSPLIT_DOC_PYTHON;
  std::string pythonPath = ROWSPLIT_DOC_PYTHONPATH;
#else
  std::string python3;
  std::string pythonPath;
#endif
  if (const char* installed = std::getenv("ROWSPLIT_DOC_PYTHONPATH")) pythonPath = installed;
  const char* programs = std::getenv("ROWSPLIT_DOC_PROGRAMS");
  const char* examplesParent = std::getenv("ROWSPLIT_DOC_EXAMPLES_PARENT");
  if (programs == nullptr || examplesParent == nullptr) {
    std::string built = std::filesystem::path(ROWSPLIT_BINARY).parent_path().string();
    EXPECT_EQ(std::filesystem::path(ROWSPLIT_CHECK_BINARY).parent_path().string(), built);
    return {built, kSourceDir, python3, pythonPath};
  }
  return {programs, examplesParent, python3, pythonPath};
}

// The documented place of the examples, which the commands name, and what stands for it.
constexpr std::string_view kInstalledDocuments = "/usr/share/doc/rowsplit";

std::string placed(std::string text, const Surroundings& where) {
  for (size_t at = text.find(kInstalledDocuments); at != std::string::npos;
       at = text.find(kInstalledDocuments, at + where.directory.size())) {
    text.replace(at, kInstalledDocuments.size(), where.directory);
  }
  return text;
}

// How the commands are started: by /bin/sh, through setpriv as the user nobody when the test
// runs as root and nobody can read the examples and run the programs there; else as the test
// runs, with a note, since a directory only root can enter would fail every command for a
// reason the documents do not have.
struct Shell {
  std::string program = "/bin/sh";
  std::vector<std::string> before;  // the arguments before "-c"
  bool asNobody = false;
};

Shell shell(const Surroundings& where) {
  Shell started;
  if (::geteuid() != 0) return started;
  std::string setpriv = programOnPath("setpriv");
  EXPECT_FALSE(setpriv.empty()) << "root runs the documents' commands through setpriv";
  if (setpriv.empty()) return started;
  std::vector<std::string> drop = {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--",
                                   "/bin/sh"};
  std::vector<std::string> probe = drop;
  for (const char* argument :
       {"-c", "test -r examples/sample.cfg && test -x \"$0/rowsplit\"", ""}) {
    probe.emplace_back(argument);
  }
  probe.back() = where.programs;
  ProcessOptions options;
  options.workingDirectory = where.directory;
  if (runProcess(setpriv, probe, options).exitCode != 0) {
    std::cerr << "note: nobody cannot read " << where.directory << "/examples or run "
              << where.programs << "/rowsplit, so the documents' commands run as root\n";
    return started;
  }
  started.program = setpriv;
  started.before = drop;
  started.asNobody = true;
  return started;
}

// Whether the example runs the Python module's scripts.
bool runsPython(const Example& example) {
  for (const ExampleCommand& command : example.commands) {
    if (!command.words.empty() && command.words.front() == "python3") return true;
  }
  return false;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
// line ends, the others' (rowsplit-check's in UTF-8) as shown; nothing where a file takes them.
std::string expectedOutput(const ExampleCommand& command) {
  if (!command.writes.empty()) return {};
  if (command.words.front() != "rowsplit") return joinLines(command.shown, "\n");
  if (command.throughIconv) return joinLines(command.shown, "\r\n");
  return dosLines(toShiftJis(joinLines(command.shown, "\n")));
}

// Runs the example's commands in order, each checked against what the document shows, in the
// directory of the examples with a home directory of its own. The checker speaks the document's
// language: each document is run in a locale of its language.
void checkExample(const Example& example, const Surroundings& where, const char* locale) {
  SCOPED_TRACE(example.name);
  TemporaryDirectory home;
  ASSERT_FALSE(home.path().empty());
  Shell started = shell(where);
  if (started.asNobody) {
    ProcessResult owned = runProcess(programOnPath("chown"), {"nobody:nogroup", home.path()});
    ASSERT_EQ(owned.exitCode, 0) << owned.err;
  }
  std::string path = where.programs;
  if (!where.python3.empty()) {
    path += ":" + std::filesystem::path(where.python3).parent_path().string();
  }
  const char* inherited = std::getenv("PATH");
  path += std::string(":") + (inherited != nullptr ? inherited : "/usr/bin:/bin");
  std::string directory = where.directory;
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
    if (name == "cd") {
      ASSERT_EQ(command.words.size(), 2u);
      // "~" is the home directory, where a command may change the copy of a file it made.
      directory = command.words[1] == "~" ? home.path() : placed(command.words[1], where);
      ASSERT_TRUE(std::filesystem::is_directory(directory)) << directory;
      lastExitCode = 0;
      continue;
    }
    ASSERT_TRUE(name == "rowsplit" || name == "rowsplit-check" || name == "cat" || name == "od" ||
                name == "cmp" || name == "python3")
        << "the examples show rowsplit, rowsplit-check, cat, od, cmp, cd and python3, and this "
           "test knows no other command";
    ASSERT_FALSE(name == "python3" && where.python3.empty());
    ASSERT_TRUE(!command.throughIconv || name == "rowsplit");

    std::vector<std::string> arguments = started.before;
    arguments.push_back("-c");
    arguments.push_back(placed(command.text, where));
    ProcessOptions options;
    options.workingDirectory = directory;
    options.timeLimit = std::chrono::milliseconds(20000);
    options.environment = {"LC_ALL",
                           "LC_MESSAGES",
                           std::string("LANG=") + locale,
                           "HOME=" + home.path(),
                           "PATH=" + path,
                           "PYTHONDONTWRITEBYTECODE=1"};
    if (name == "python3") options.environment.push_back("PYTHONPATH=" + where.pythonPath);
    ProcessResult result = runProcess(started.program, arguments, options);
    ASSERT_FALSE(result.timedOut);
    // (The shell runs the iconv stage too: its UTF-8 is what the document shows.)
    std::string output = result.out;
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
    {"README.md", readmeExamples, 2, "C"},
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
    for (const Example& example : found.examples) {
      if (!runsPython(example)) checkExample(example, surroundings(), document.locale);
    }
  }
}

TEST(DocumentExamples, ShowWhatThePythonModuleWrites) {
  Surroundings where = surroundings();
  if (where.python3.empty()) {
    GTEST_SKIP() << "the Python module is not built, so its examples are not run";
  }
  size_t run = 0;
  for (const Document& document : kDocuments) {
    DocumentExamples found =
        document.read(readFile(kSourceDir + "/" + document.path), document.path);
    for (const Example& example : found.examples) {
      if (!runsPython(example)) continue;
      checkExample(example, where, document.locale);
      ++run;
    }
  }
  EXPECT_GE(run, 4u) << "the manual's examples of the module are gone";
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

  // A README's code block with a prompt is an example; one without is not, and a form (the
  // placeholders, a synopsis) or a program of the build tree in it is no command to check.
  DocumentExamples readme = readmeExamples(
      "text\n"
      "\n"
      "    ./build-programs/rowsplit examples/sample.dat examples/sample.cfg\n"
      "    rowsplit a.dat a.cfg | iconv -f CP932 -t UTF-8 | less\n"
      "    rowsplit DATAFILE DEFINITIONFILE [/CSV]\n"
      "\n"
      "more text\n"
      "\n"
      "    $ rowsplit x.dat x.cfg /CSV > ~/x.csv\n"
      "    $ rowsplit-check x.cfg\n"
      "    x.cfg:1:1: warning\n"
      "\n"
      "    $ echo $?\n"
      "    1\n"
      "\n"
      "end\n",
      "r");
  EXPECT_EQ(readme.problems, std::vector<std::string>{});
  ASSERT_EQ(readme.examples.size(), 1u);
  const std::vector<ExampleCommand>& commands = readme.examples[0].commands;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 9);
  EXPECT_EQ(commands[0].words, (std::vector<std::string>{"rowsplit", "x.dat", "x.cfg", "/CSV"}));
  EXPECT_EQ(commands[0].writes, "~/x.csv");
  EXPECT_EQ(commands[1].shown, (std::vector<std::string>{"x.cfg:1:1: warning", ""}));
  EXPECT_TRUE(showsExitCode(commands[2]));
  EXPECT_EQ(commands[2].shown, std::vector<std::string>{"1"});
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
       "【例 1】x\n  $ rowsplit a b < c\n【例 1 ここまで】\n",
       "d:2: not a plain command: rowsplit a b < c"},
      {"output shown of a command that writes a file", manualExamples,
       "【例 1】x\n  $ rowsplit a b > ~/c\n  out\n【例 1 ここまで】\n",
       "d:2: a command whose output goes to a file shows none"},
      {"a command displayed outside an example", manualExamples,
       "  text\n\n    rowsplit examples/sample.dat examples/sample.cfg /CSV > sample.csv\n",
       "d:3: a command outside an example"},
      {"a command after cd outside an example", readmeExamples,
       "text\n\n    cd /usr/share/doc/rowsplit && rowsplit examples/sample.dat "
       "examples/sample.cfg\n",
       "d:3: a command outside an example"},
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

// The manual shows the code of the bundled scripts as the files have it: the reader of a CSV
// listing, examples/read_csv.py, and the function of examples/dos_date.py that the DOS dates'
// example runs. read_csv.py reads the bundled examples' listings right, the padding, the warning
// line after a short last record and an empty last field included.
TEST(BundledScripts, TheManualShowsTheirCodeAsTheFilesHaveIt) {
  struct Case {
    const char* file;
    std::string_view first;
    std::string_view last;
  };
  const Case cases[] = {
      {"read_csv.py", "import csv\n", "    return names, records\n"},
      {"dos_date.py", "def dos_dates(frame):\n",
       "    return pandas.to_datetime(parts, errors=\"coerce\")\n"},
  };
  std::string manual = readFile(kSourceDir + "/doc/rowsplit.doc.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string script = readFile(kSourceDir + "/examples/" + c.file);
    size_t begin = script.find(c.first);
    size_t end = script.find(c.last);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    std::string shown;
    std::istringstream lines(script.substr(begin, end + c.last.size() - begin));
    for (std::string line; std::getline(lines, line);) {
      shown += (line.empty() ? "" : "    " + line) + "\n";
    }
    EXPECT_NE(manual.find(shown), std::string::npos)
        << "the manual does not show, indented by four, the lines\n"
        << shown;
  }
}

TEST(CsvReader, ReadsTheValuesOfTheBundledExamples) {
  std::string python = programOnPath("python3");
  if (python.empty()) GTEST_SKIP() << "python3 is not on PATH, so the CSV reader is not run";
  struct Case {
    const char* data;
    const char* definition;
    // What read_csv.py prints: the names, then each record.
    const char* printed;
  };
  const Case cases[] = {
      {"sample.dat", "sample.cfg",
       "['CODE', 'QTY', 'FLG']\n"
       "[1, 'A001', '01234', '0A']\n"
       "[2, 'B002', '-01234', 'FF']\n"
       "[3, 'C003', '00007', '01']\n"},
      {"chars.dat", "chars.cfg",
       "['S', 'SX', 'S2', 'F', 'F6', 'FX', 'C', 'D']\n"
       "[1, 'AB', '4142 04344', 'AB', '1.100', '1.10000', '000000CD', '7', '']\n"
       "[2, 'XYZ12', '58595A3132', 'XY', '100.250', '100.25000', '00000000', 'FF', '']\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    TemporaryDirectory directory;
    ASSERT_FALSE(directory.path().empty());
    makeFile(directory.path(), {"listing.csv", ""});
    std::string listing = directory.path() + "/listing.csv";
    ProcessOptions options;
    options.workingDirectory = kSourceDir + "/examples";
    options.stdoutPath = listing;
    ProcessResult listed = runProcess(ROWSPLIT_BINARY, {c.data, c.definition, "/CSV"}, options);
    ASSERT_EQ(listed.exitCode, 0);
    options.stdoutPath.clear();
    ProcessResult read = runProcess(python, {"read_csv.py", listing}, options);
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, c.printed);
  }
}

}  // namespace
}  // namespace rowsplit::testing
