// A run of the built program as a user makes it: files made in a fresh directory, the
// arguments, what goes to standard input, and the exact bytes and exit code expected.
#ifndef ROWSPLIT_TESTS_E2E_PROGRAM_CASE_H_
#define ROWSPLIT_TESTS_E2E_PROGRAM_CASE_H_

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/process.h"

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
  // The run's address space is limited to this many bytes; 0 for no limit.
  size_t addressSpaceLimit = 0;
  // The run's peak resident memory must stay within this many KiB; 0 for no bound. Not checked
  // in sanitizer builds, whose runtime takes memory of its own.
  long residentLimitKiB = 0;
};

// True when the program under test is built with sanitizers, which reserve a large address
// space and take memory of their own, so that memory limits tell nothing about the program.
bool sanitizedBuild();

// Compares whole outputs. For long ones a failure shows where they first differ instead of the
// diff of the whole, which GoogleTest would take minutes to make.
::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected);

// Makes the case's files, runs the built program on it and checks what it expects.
ProcessResult runCase(const Case& c);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_E2E_PROGRAM_CASE_H_
