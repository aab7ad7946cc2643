#include "support/process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace rowsplit::testing {

namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose two ends are closed on exec and when the object goes.
struct Pipe {
  int read = -1;
  int write = -1;

  Pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe2: " << std::strerror(errno);
      return;
    }
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  void closeRead() {
    if (read >= 0) ::close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) ::close(write);
    write = -1;
  }
};

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void execChild(const std::vector<char*>& argv, const std::vector<char*>& envp,
                            const ProcessOptions& options, int stdinFd, int stdoutFd,
                            int stderrFd) {
  ::signal(SIGPIPE, SIG_DFL);
  if (::dup2(stdinFd, STDIN_FILENO) < 0 || ::dup2(stdoutFd, STDOUT_FILENO) < 0 ||
      ::dup2(stderrFd, STDERR_FILENO) < 0) {
    ::_exit(126);
  }
  for (int stream : options.closedStreams) ::close(stream);
  if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0) {
    ::_exit(126);
  }
  if (options.addressSpaceLimit != 0) {
    rlimit limit{options.addressSpaceLimit, options.addressSpaceLimit};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(126);
  }
  if (options.fileSizeLimit != 0) {
    rlimit limit{options.fileSizeLimit, options.fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
  }
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// A pseudo-terminal in raw mode, so that it passes the bytes as they are, 250 columns wide, so
// that no line of the program wraps. Both ends are closed on exec; false when there is none.
bool openTerminal(int& master, int& terminal) {
  master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return false;
  const char* name = ::ptsname(master);
  terminal = name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return false;
  termios mode;
  if (::tcgetattr(terminal, &mode) != 0) return false;
  ::cfmakeraw(&mode);
  winsize size{50, 250, 0, 0};
  return ::tcsetattr(terminal, TCSANOW, &mode) == 0 && ::ioctl(terminal, TIOCSWINSZ, &size) == 0;
}

void setNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

// Appends what `fd` has to `to`, at most `most` bytes when `once`; false once it reached its
// end (for a terminal, EIO once no process holds it any more).
bool drain(int fd, std::string& to, size_t most = 64 * 1024, bool once = false) {
  char block[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, block, std::min(sizeof block, most));
    if (got > 0) {
      to.append(block, static_cast<size_t>(got));
      if (once) return true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && errno == EAGAIN;
  }
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const ProcessOptions& options) {
  // A child that ends before it has read all its input must not take the test down with it.
  ::signal(SIGPIPE, SIG_IGN);
  ProcessResult result;

  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The caller's environment with the options' changes, made before the fork.
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.emplace_back(*variable);
  }
  for (const std::string& change : options.environment) {
    std::string name = change.substr(0, change.find('='));
    std::erase_if(environment, [&name](const std::string& variable) {
      return variable.compare(0, name.size() + 1, name + "=") == 0;
    });
    if (change.size() > name.size()) environment.push_back(change);
  }
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  Pipe input;
  Pipe output;
  Pipe errors;
  bool feeding = !options.stdinPieces.empty();
  int stdinFd = feeding ? input.read : ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (options.stdinFd >= 0) {
    if (!feeding) ::close(stdinFd);
    stdinFd = options.stdinFd;
  }
  int stdoutFd = output.write;
  if (options.stdoutFd >= 0) {
    stdoutFd = options.stdoutFd;
    output.closeRead();
  } else if (!options.stdoutPath.empty()) {
    stdoutFd = ::open(options.stdoutPath.c_str(), O_WRONLY | O_CLOEXEC);
    if (stdoutFd < 0) ADD_FAILURE() << options.stdoutPath << ": " << std::strerror(errno);
    output.closeRead();
  } else if (options.stdoutClosed) {
    output.closeRead();
  } else if (options.stdoutTerminal) {
    output.closeRead();
    output.closeWrite();
    if (!openTerminal(output.read, output.write)) {
      ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
      return result;
    }
    stdoutFd = output.write;
  }
  if (options.stderrTerminal) {
    errors.closeRead();
    errors.closeWrite();
    if (!openTerminal(errors.read, errors.write)) {
      ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
      return result;
    }
  }
  if (stdinFd < 0 || stdoutFd < 0 || errors.write < 0) return result;
  // The flag belongs to the pipe, which both ends share.
  if (options.stdoutNonBlocking && output.read >= 0) setNonBlocking(output.write);

  pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return result;
  }
  if (pid == 0) {
    execChild(argv, envp, options, stdinFd, stdoutFd,
              options.stderrFd >= 0 ? options.stderrFd : errors.write);
  }

  // The child holds its own copies of its ends now.
  input.closeRead();
  output.closeWrite();
  errors.closeWrite();
  if (options.stderrFd >= 0) errors.closeRead();
  if (!feeding) {
    if (options.stdinFd < 0) ::close(stdinFd);
    input.closeWrite();
  }
  if (!options.stdoutPath.empty()) ::close(stdoutFd);
  if (feeding) setNonBlocking(input.write);
  if (output.read >= 0) setNonBlocking(output.read);
  if (errors.read >= 0) setNonBlocking(errors.read);

  const Clock::time_point deadline = Clock::now() + options.timeLimit;
  size_t piece = 0;
  size_t written = 0;
  Clock::time_point nextPiece = Clock::now() + options.pieceDelay;

  // A child that has exited has written all it will write to a pipe, so what its pipes hold
  // then is its output, also where a process it started holds them open after it (under Wine,
  // a Wine service started with the child's standard error). A terminal is read to its end:
  // under Wine a console process of its own writes to it.
  int status = 0;
  rusage usage{};
  bool exited = false;
  bool pausing = options.outputReadPause.count() > 0;
  while (output.read >= 0 || errors.read >= 0) {
    if (!exited && ::wait4(pid, &status, WNOHANG, &usage) == pid) {
      exited = true;
      if (output.read >= 0 && !options.stdoutTerminal) {
        drain(output.read, result.out);
        output.closeRead();
      }
      if (errors.read >= 0 && !options.stderrTerminal) {
        drain(errors.read, result.err);
        errors.closeRead();
      }
      continue;
    }
    Clock::time_point now = Clock::now();
    if (now >= deadline) {
      result.timedOut = true;
      break;
    }
    pollfd fds[3];
    nfds_t count = 0;
    if (output.read >= 0) fds[count++] = {output.read, POLLIN, 0};
    if (errors.read >= 0) fds[count++] = {errors.read, POLLIN, 0};
    Clock::time_point wakeUp = deadline;
    bool waitingForOutput = options.feedAfterFirstOutput && result.out.empty() && piece == 0;
    if (input.write >= 0 && !waitingForOutput) {
      if (now >= nextPiece) {
        fds[count++] = {input.write, POLLOUT, 0};
      } else {
        wakeUp = std::min(wakeUp, nextPiece);
      }
    }
    // Wake up now and then to see whether the child has exited.
    if (!exited) wakeUp = std::min(wakeUp, now + std::chrono::milliseconds(20));
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(wakeUp - now).count();
    if (::poll(fds, count, static_cast<int>(wait)) < 0 && errno != EINTR) {
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      break;
    }
    for (nfds_t i = 0; i < count; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == output.read) {
        if (!drain(output.read, result.out, options.outputReadSize, pausing)) output.closeRead();
        if (pausing) std::this_thread::sleep_for(options.outputReadPause);
      }
      if (fds[i].fd == errors.read && !drain(errors.read, result.err)) errors.closeRead();
      if (fds[i].fd == input.write) {
        const std::string& bytes = options.stdinPieces[piece];
        ssize_t put = ::write(input.write, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno != EAGAIN && errno != EINTR) {
          input.closeWrite();  // the child has closed its input
          continue;
        }
        if (put > 0) written += static_cast<size_t>(put);
        if (written == bytes.size()) {
          written = 0;
          nextPiece = Clock::now() + options.pieceDelay;
          if (++piece == options.stdinPieces.size()) input.closeWrite();
        }
      }
    }
  }
  input.closeWrite();

  if (result.timedOut && !exited) ::kill(pid, SIGKILL);
  while (!exited) {
    pid_t ended = ::wait4(pid, &status, WNOHANG, &usage);
    if (ended == pid) {
      exited = true;
      break;
    }
    if (ended < 0) {
      if (errno == EINTR) continue;
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      return result;
    }
    if (!result.timedOut && Clock::now() >= deadline) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  result.maxResidentKiB = usage.ru_maxrss;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

std::string programOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    std::string candidate = (directory.empty() ? "." : directory) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace rowsplit::testing
