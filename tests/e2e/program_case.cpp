/*
 * Turns a described case into one run of the built program and checks the outcome. runCase makes a
 * fresh directory, writes the case's files there, passes the arguments and limits to runProcess,
 * and compares the signal, exit code and output bytes, the last through sameBytes. Failures are
 * recorded with GoogleTest instead of being returned, so a failed set-up yields a default
 * ProcessResult. The directory goes away when runCase returns, so a caller can look only at the
 * result.
 */
#include "e2e/program_case.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace rowsplit::testing {

TemporaryDirectory::TemporaryDirectory() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp writes the name it chose over the six X's, so the pattern has to be a modifiable
  // string. An empty TMPDIR counts as unset.
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/rowsplit-e2e-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp " << pattern;
    return;
  }
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  if (path_.empty()) return;
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void makeFile(const std::string& directory, const File& file) {
  std::string path = directory + "/" + file.name;
  if (file.name.ends_with('/')) {
    ASSERT_TRUE(std::filesystem::create_directory(path)) << file.name;
    return;
  }
  std::ofstream stream(path, std::ios::binary);
  stream.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  ASSERT_TRUE(stream.good()) << file.name;
}

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  constexpr size_t kShort = 4096;
  if (actual.size() <= kShort && expected.size() <= kShort) {
    return ::testing::AssertionFailure() << "\n  actual: " << ::testing::PrintToString(actual)
                                         << "\nexpected: " << ::testing::PrintToString(expected);
  }
  // With both ends given, mismatch stops at the shorter text: 5000 bytes that begin a 6000-byte
  // text give 5000, and the excerpts start at 4920.
  size_t at = static_cast<size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
      actual.begin());
  size_t from = at < 80 ? 0 : at - 80;
  return ::testing::AssertionFailure()
         << actual.size() << " bytes where " << expected.size()
         << " were expected, the first difference at byte " << at
         << "\n  actual: " << ::testing::PrintToString(actual.substr(from, 160))
         << "\nexpected: " << ::testing::PrintToString(expected.substr(from, 160));
}

bool sanitizedBuild() {
#ifdef ROWSPLIT_SANITIZED
  return true;
#else
  return false;
#endif
}

ProcessResult runCase(const Case& c) {
  SCOPED_TRACE(c.name);
  ProcessResult result;
  TemporaryDirectory directory;
  if (directory.path().empty()) return result;
  for (const File& file : c.files) {
    makeFile(directory.path(), file);
    // A failed ASSERT in makeFile leaves only makeFile, so it has to be looked for here or the
    // program would run without its files.
    if (::testing::Test::HasFatalFailure()) return result;
  }
  if (!c.unreadable.empty() && ::chmod((directory.path() + "/" + c.unreadable).c_str(), 0) != 0) {
    ADD_FAILURE() << "cannot take the permissions of " << c.unreadable;
    return result;
  }
  ProcessOptions options;
  options.workingDirectory = directory.path();
  options.stdinPieces = c.stdinPieces;
  // The program reads its data only after the header blocks, so the pieces wait for them.
  options.pieceDelay = std::chrono::milliseconds(1);
  options.feedAfterFirstOutput = true;
  options.stdoutPath = c.stdoutPath;
  options.stdoutClosed = c.stdoutClosed;
  options.timeLimit = c.timeLimit;
  if (!sanitizedBuild()) options.addressSpaceLimit = c.addressSpaceLimit;
  result = runProcess(ROWSPLIT_BINARY, c.arguments, options);
  EXPECT_FALSE(result.timedOut) << "killed after the time limit";
  EXPECT_EQ(result.signal, c.signal);
  if (!c.outcomeCheckedByCaller) {
    // An exit code means something only when the program exits by itself.
    if (c.signal == 0) {
      EXPECT_EQ(result.exitCode, c.exitCode);
    }
    EXPECT_TRUE(sameBytes(result.out, c.out)) << "standard output";
  }
  EXPECT_TRUE(sameBytes(result.err, c.err)) << "standard error";
  if (c.residentLimitKiB > 0 && !sanitizedBuild()) {
    EXPECT_LE(result.maxResidentKiB, c.residentLimitKiB) << "peak resident memory, KiB";
  }
  return result;
}

}  // namespace rowsplit::testing
