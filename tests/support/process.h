// Runs a program as a child process, feeding its standard input and capturing its standard
// output and standard error, with a time limit after which the child is killed.
#ifndef ROWSPLIT_TESTS_SUPPORT_PROCESS_H_
#define ROWSPLIT_TESTS_SUPPORT_PROCESS_H_

#include <chrono>
#include <string>
#include <vector>

namespace rowsplit::testing {

struct ProcessOptions {
  // The child's working directory; empty for the caller's.
  std::string workingDirectory;
  // Written to the child's standard input through a pipe, one piece at a time with `pieceDelay`
  // before each, then the pipe is closed. Without pieces standard input is /dev/null.
  std::vector<std::string> stdinPieces;
  std::chrono::milliseconds pieceDelay{0};
  // The first piece waits until the child has written something to standard output, so that
  // a child that reads its input only after its first output line meets every piece alone.
  bool feedAfterFirstOutput = false;
  // When set, standard output goes to this file (opened for writing) instead of being captured.
  std::string stdoutPath;
  // Standard output is a pipe whose reading end is already closed when the child starts.
  bool stdoutClosed = false;
  // Standard output is a terminal (a pseudo-terminal in raw mode, 250 columns wide), and `out`
  // what the child writes to it.
  bool stdoutTerminal = false;
  // Standard error is such a terminal, and `err` what the child writes to it.
  bool stderrTerminal = false;
  std::chrono::milliseconds timeLimit{5000};
  // Changes to the caller's environment for the child: "NAME=VALUE" sets NAME, "NAME" alone
  // removes it.
  std::vector<std::string> environment;
  // The child's address space is limited to this many bytes (RLIMIT_AS), and the files it
  // writes to this many (RLIMIT_FSIZE); 0 for no limit.
  size_t addressSpaceLimit = 0;
  size_t fileSizeLimit = 0;
  // Descriptors the caller opened, to be the child's standard input or standard output instead
  // of the pipes (or /dev/null); the caller keeps and closes them.
  int stdinFd = -1;
  int stdoutFd = -1;
  int stderrFd = -1;
  // Standard streams (0, 1, 2) that the child starts without, closed after the others are set.
  std::vector<int> closedStreams;
  // Standard output is a pipe left non-blocking, as a shared pipe may be, and read at most
  // `outputReadSize` bytes at a time with `outputReadPause` between reads: the child meets a full
  // pipe again and again.
  bool stdoutNonBlocking = false;
  size_t outputReadSize = 64 * 1024;
  std::chrono::milliseconds outputReadPause{0};
};

struct ProcessResult {
  std::string out;
  std::string err;
  // The exit code when the child exited, else -1.
  int exitCode = -1;
  // The signal that ended the child, else 0.
  int signal = 0;
  // The child ran past the time limit and was killed.
  bool timedOut = false;
  // The child's peak resident memory, in KiB.
  long maxResidentKiB = 0;
};

// Runs `program` with `arguments` (the program's own name is put before them). The child
// starts with the default action for SIGPIPE, whatever the caller's is.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options = {});

// The program `name` as a POSIX shell finds it on PATH (/usr/bin:/bin without one); empty when
// it is not there.
std::string programOnPath(const std::string& name);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_PROCESS_H_
