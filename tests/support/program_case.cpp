/*
 * Runs one case as a real child process and checks what came out. runCase makes the case's files
 * in a fresh temporary directory, turns the case into process options, starts the program through
 * runProgram and compares its streams, exit code and signal. It may then repeat the run with a
 * reference build in the same directory. The programs to run are read from the environment once
 * and shared by later calls. Trouble is reported as GoogleTest failures.
 */
#include "support/program_case.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace rowsplit::testing {

TemporaryDirectory::TemporaryDirectory() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; otherwise the directory would be made at the root.
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/rowsplit-e2e-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name. path_ is set only on
  // success, and the destructor relies on that.
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp " << pattern;
    return;
  }
  path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  if (path_.empty()) return;
  std::error_code ignored;
  // The overload taking an error code reports a failed removal there instead of throwing from a
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

void makeFile(const std::string& directory, const File& file) {
  std::string path = directory + "/" + file.name;
  // A name ending in a slash asks for a directory. Its parent must exist already, so a case lists
  // a directory before the files in it.
  if (file.name.ends_with('/')) {
    ASSERT_TRUE(std::filesystem::create_directory(path)) << file.name;
    return;
  }
  std::ofstream stream(path, std::ios::binary);
  stream.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  ASSERT_TRUE(stream.good()) << file.name;
}

namespace {

constexpr int kLaunchedSlowness = 4;

std::string fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The cases run in directories of their own: a program named from here is named in full.
std::string absolute(const std::string& path) {
  // Empty stays empty, because callers read it as "not set".
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

}  // namespace

const ProgramUnderTest& programUnderTest() {
  // Built on the first call and kept: later changes to the environment have no effect.
  static const ProgramUnderTest tested = [] {
    ProgramUnderTest program;
    program.program = absolute(fromEnvironment("ROWSPLIT_E2E_PROGRAM"));
    if (program.program.empty()) program.program = ROWSPLIT_BINARY;
    program.launcher = absolute(fromEnvironment("ROWSPLIT_E2E_LAUNCHER"));
    program.reference = absolute(fromEnvironment("ROWSPLIT_E2E_REFERENCE"));
    std::string lower = program.program;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    program.windows = lower.ends_with(".exe");
    return program;
  }();
  return tested;
}

ProcessResult runProgram(const std::vector<std::string>& arguments, const ProcessOptions& options) {
  const ProgramUnderTest& tested = programUnderTest();
  if (tested.launcher.empty()) return runProcess(tested.program, arguments, options);
  // The launcher gets the program as its first argument, then the program's own arguments.
  std::vector<std::string> launched = {tested.program};
  launched.insert(launched.end(), arguments.begin(), arguments.end());
  return runProcess(tested.launcher, launched, options);
}

std::string terminalText(const std::string& bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // An ESC that is the very last byte starts no sequence and is kept as text.
    if (bytes[i] != '\x1B' || i + 1 == bytes.size()) {
      text += bytes[i];
      continue;
    }
    if (bytes[i + 1] == '[') {
      // A control sequence: parameters and intermediates, then one final byte.
      i += 2;
      while (i < bytes.size() && !(bytes[i] >= 0x40 && bytes[i] <= 0x7E)) ++i;
    } else if (bytes[i + 1] == ']') {
      // An operating system command (a window title): up to BEL or ESC backslash.
      i += 2;
      // The loop stops on BEL or on the ESC before a backslash. In the second case one more step
      // reaches the backslash, and the outer loop's increment then passes the terminator.
      while (i < bytes.size() && bytes[i] != '\x07' &&
             !(bytes[i] == '\x1B' && i + 1 < bytes.size() && bytes[i + 1] == '\\')) {
        ++i;
      }
      if (i < bytes.size() && bytes[i] == '\x1B') ++i;
    } else {
      ++i;
    }
  }
  // Blanks are held back until the next character shows whether they end a line: "a  b  \r\n"
  // becomes "a  b\r\n". Blanks at the very end are dropped too.
  std::string shown;
  size_t blanks = 0;
  for (char c : text) {
    if (c == ' ') {
      ++blanks;
      continue;
    }
    if (c != '\r' && c != '\n') shown.append(blanks, ' ');
    blanks = 0;
    shown += c;
  }
  return shown;
}

void writeRepeated(const std::string& path, std::string_view head, std::string_view piece,
                   size_t count, std::string_view tail) {
  std::ofstream out(path, std::ios::binary);
  out << head;
  std::string block;
  // Writing in blocks of 4096 pieces saves stream calls: a count of 10000 gives 2 blocks and 1808
  // single pieces.
  for (size_t i = 0; i < 4096; ++i) block += piece;
  for (size_t i = 0; i < count / 4096; ++i) out << block;
  for (size_t i = 0; i < count % 4096; ++i) out << piece;
  out << tail;
  ASSERT_TRUE(out.good()) << path;
}

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  constexpr size_t kShort = 4096;
  if (actual.size() <= kShort && expected.size() <= kShort) {
    return ::testing::AssertionFailure() << "\n  actual: " << ::testing::PrintToString(actual)
                                         << "\nexpected: " << ::testing::PrintToString(expected);
  }
  // When one string is a prefix of the other, mismatch stops at the shorter one's end, so `at`
  // never exceeds either size and both substr calls stay in range.
  size_t at = static_cast<size_t>(
      std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
      actual.begin());
  // Up to 80 bytes of context come before the difference: at byte 200 the excerpt covers bytes 120
  // to 279.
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
  const ProgramUnderTest& tested = programUnderTest();
  // The reason text doubles as the switch: a non-empty one leaves the case out.
  const std::string& leftOutBecause = tested.windows ? c.posixOnly : c.windowsOnly;
  if (!leftOutBecause.empty()) {
    std::cout << "[ LEFT OUT ] " << c.name << ": " << leftOutBecause << std::endl;
    return result;
  }
  TemporaryDirectory directory;
  if (directory.path().empty()) return result;
  for (const File& file : c.files) {
    makeFile(directory.path(), file);
    // ASSERT_TRUE returns from makeFile alone, so the case has to look for the failure here to
    // stop.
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
  options.stdoutTerminal = c.stdoutTerminal;
  // With a launcher the default 5000 ms becomes 20000 ms.
  options.stderrTerminal = c.stderrTerminal;
  // A program started through a launcher (Wine) starts slower, and each read of a pipe that
  // must wait goes through the Wine server, which the other tests share.
  options.timeLimit = c.timeLimit * (tested.launcher.empty() ? 1 : kLaunchedSlowness);
  // Under a launcher or sanitizers the memory figures would not be the program's own, so neither
  // limit is used.
  bool measured = !sanitizedBuild() && tested.launcher.empty();
  if (measured) options.addressSpaceLimit = c.addressSpaceLimit;
  result = runProgram(c.arguments, options);
  EXPECT_FALSE(result.timedOut) << "killed after the time limit";
  EXPECT_EQ(result.signal, c.signal);
  if (!c.outcomeCheckedByCaller) {
    // A child ended by a signal has exitCode -1, so the code is compared only when an exit is
    // expected.
    if (c.signal == 0) {
      EXPECT_EQ(result.exitCode, c.exitCode);
    }
    // Both sides are reduced, so the expected text may hold trailing blanks as well.
    if (c.stdoutTerminal) {
      EXPECT_TRUE(sameBytes(terminalText(result.out), terminalText(c.out))) << "the terminal";
    } else {
      EXPECT_TRUE(sameBytes(result.out, c.out)) << "standard output";
    }
  }
  if (c.stderrTerminal) {
    EXPECT_TRUE(sameBytes(terminalText(result.err), terminalText(c.err))) << "the terminal";
  } else {
    EXPECT_TRUE(sameBytes(result.err, c.err)) << "standard error";
  }
  if (c.residentLimitKiB > 0 && measured) {
    EXPECT_LE(result.maxResidentKiB, c.residentLimitKiB) << "peak resident memory, KiB";
  }

  if (tested.reference.empty() || !c.windowsOnly.empty() || c.inputReadOnce || c.stdoutTerminal ||
      c.stderrTerminal) {
    return result;
  }
  // The reference is started directly, even when the tested program has a launcher, but with the
  // same options, including any lengthened time limit.
  ProcessResult reference = runProcess(tested.reference, c.arguments, options);
  EXPECT_TRUE(sameBytes(result.out, reference.out)) << "standard output against the reference";
  EXPECT_TRUE(sameBytes(result.err, reference.err)) << "standard error against the reference";
  EXPECT_EQ(result.exitCode, reference.exitCode) << "the exit code against the reference";
  EXPECT_EQ(result.signal, reference.signal) << "the signal against the reference";
  return result;
}

}  // namespace rowsplit::testing
