// A run of the built program as a user makes it: files made in a fresh directory, the
// arguments, what goes to standard input, and the exact bytes and exit code expected.
//
// The program is the rowsplit of this build unless the environment names another, so that one
// table serves every build:
//   ROWSPLIT_E2E_PROGRAM    the program to run, such as a Windows build's rowsplit.exe
//   ROWSPLIT_E2E_LAUNCHER   a program that starts it, given it and its arguments: for
//                           rowsplit.exe under Wine, cmake/wine-run.sh (WINEPREFIX set)
//   ROWSPLIT_E2E_REFERENCE  another build of rowsplit. Each case that every build runs alike is
//                           run with it too, and both must give the same bytes on standard
//                           output and standard error, and the same exit code.
#ifndef ROWSPLIT_TESTS_SUPPORT_PROGRAM_CASE_H_
#define ROWSPLIT_TESTS_SUPPORT_PROGRAM_CASE_H_

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace rowsplit::testing {

// A fresh directory under $TMPDIR (or /tmp), removed with everything in it at the end.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  // Empty when the directory could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct File {
  std::string name;
  std::string bytes;
};

// Makes `file` in `directory`.
void makeFile(const std::string& directory, const File& file);

// Writes `count` copies of `piece` between `head` and `tail` into `path`, without holding the
// whole file in memory: the large files of the tests of bounded memory.
void writeRepeated(const std::string& path, std::string_view head, std::string_view piece,
                   size_t count, std::string_view tail);

// The program that the cases run, as the environment names it.
struct ProgramUnderTest {
  std::string launcher;  // empty: the program is started itself
  std::string program;
  std::string reference;  // empty: none
  // The program is a Windows build (its name ends in .exe).
  bool windows = false;
};
const ProgramUnderTest& programUnderTest();

// Runs the program under test with `arguments`.
ProcessResult runProgram(const std::vector<std::string>& arguments, const ProcessOptions& options);

// What a terminal shows of `bytes`, for comparing: without escape sequences and without the
// blanks at the ends of lines, which a console may clear instead of writing.
std::string terminalText(const std::string& bytes);

struct Case {
  std::string name;
  std::vector<std::string> arguments{};
  std::vector<File> files{};
  std::string out{};
  std::string err{};
  int exitCode = 0;
  // The signal expected to end the run; 0 when it should exit with exitCode.
  int signal = 0;
  // Standard input fed through a pipe in these pieces.
  std::vector<std::string> stdinPieces{};
  // Standard output sent to this file instead of being captured.
  std::string stdoutPath{};
  // Standard output a pipe that nobody reads.
  bool stdoutClosed = false;
  // One of `files` that is made unreadable before the run.
  std::string unreadable{};
  // The run is killed, and the case fails, after this long.
  std::chrono::milliseconds timeLimit{5000};
  // Only standard error is compared; the exit code and standard output are checked by the
  // caller, from the result runCase returns.
  bool outcomeCheckedByCaller = false;
  // Standard output is a terminal, and `out` the text it shows (see terminalText).
  bool stdoutTerminal = false;
  // Standard error is a terminal, and `err` the text it shows.
  bool stderrTerminal = false;
  // Why the case holds on POSIX systems only (a name's bytes, a signal): a Windows build leaves
  // it out.
  std::string posixOnly{};
  // Why the case holds on Windows only (a name's characters, NUL, a console): a POSIX build
  // leaves it out, and it is not compared with the reference build.
  std::string windowsOnly{};
  // An input only one run can read, such as a FIFO that one writer fills: the case is not run
  // with the reference build, which would wait for it.
  bool inputReadOnce = false;
  // The run's address space is limited to this many bytes; 0 for no limit. Applied only to a
  // program started itself, not through a launcher.
  size_t addressSpaceLimit = 0;
  // The run's peak resident memory must stay within this many KiB; 0 for no bound. Not checked
  // in sanitizer builds, whose runtime takes memory of its own, nor through a launcher.
  long residentLimitKiB = 0;
};

// True when the program under test is built with sanitizers, which reserve a large address
// space and take memory of their own, so that memory limits tell nothing about the program.
bool sanitizedBuild();

// Compares whole outputs. For long ones a failure shows where they first differ instead of the
// diff of the whole, which GoogleTest would take minutes to make.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

// Makes the case's files, runs the program under test on it and checks what it expects, then
// runs the reference build on it, if any, and compares. A case the build leaves out gives an
// empty result.
ProcessResult runCase(const Case& c);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_PROGRAM_CASE_H_
