// The POSIX form of InputFile: a file descriptor.
#include "platform/input_file.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/contract.h"
#include "platform/posix/descriptor_io.h"

namespace rowsplit {

namespace {

// `name` with a terminating zero byte in `path`; false when it is longer than any path the
// system opens.
bool terminatedPath(std::string_view name, char (&path)[PATH_MAX + 1]) {
  if (name.size() > PATH_MAX) return false;
  std::memcpy(path, name.data(), name.size());
  path[name.size()] = '\0';
  return true;
}

// True when what is written to the one is read from the other: one regular file, or one FIFO (a
// named one, or the two ends of a pipe).
bool sameFile(const struct stat& a, const struct stat& b) {
  bool bothRegular = S_ISREG(a.st_mode) && S_ISREG(b.st_mode);
  bool bothFifos = S_ISFIFO(a.st_mode) && S_ISFIFO(b.st_mode);
  return (bothRegular || bothFifos) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

InputFile::~InputFile() {
  if (ownsHandle_) ::close(static_cast<int>(handle_));
}

namespace {

OpenFailure failureOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return OpenFailure::noSuchFile;
    case EISDIR:
      return OpenFailure::isDirectory;
    case EACCES:
    case EPERM:
      return OpenFailure::noPermission;
    default:
      return OpenFailure::other;
  }
}

}  // namespace

bool InputFile::open() {
  int fd;
  // Linux opens /dev/stdin anew, from the start of a file, and not at all for a socket; the
  // descriptor itself reads on from where it stands, as a user who hands it over means.
  if (name_ == kStandardInputName) {
    // A closed standard input (kept closed by a stand-in open for writing) is none to read.
    int flags = ::fcntl(STDIN_FILENO, F_GETFL);
    if (flags == -1 || (flags & O_ACCMODE) == O_WRONLY) return false;
    fd = STDIN_FILENO;
  } else {
    char path[PATH_MAX + 1];
    failure_ = OpenFailure::other;
    if (!terminatedPath(name_, path)) return false;
    fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      failure_ = failureOf(errno);
      return false;
    }
    ownsHandle_ = true;
  }
  handle_ = fd;
  struct stat status;
  bool known = ::fstat(fd, &status) == 0;
  if (!known || S_ISDIR(status.st_mode)) {
    failure_ = known ? OpenFailure::isDirectory : OpenFailure::other;
    if (ownsHandle_) ::close(fd);
    handle_ = -1;
    ownsHandle_ = false;
    return false;
  }
  if (namesStandardInput()) startStandardInput(S_ISREG(status.st_mode));
  return true;
}

void InputFile::startStandardInput(bool regularFile) {
  auto fd = static_cast<int>(handle_);
  off_t at = regularFile ? ::lseek(fd, 0, SEEK_CUR) : -1;
  readOnce_ = at < 0;
  if (readOnce_) return;
  // A second reader of the one regular file reads it again from where the first began.
  if (first_ != nullptr && first_->namesStandardInput() && first_->handle_ != -1 &&
      !first_->readOnce_) {
    at = static_cast<off_t>(first_->start_);
    if (::lseek(fd, at, SEEK_SET) != at) readOnce_ = true;
  }
  start_ = at;
}

ptrdiff_t InputFile::read(uint8_t* buffer, size_t size) {
  ROWSPLIT_ASSERT(handle_ >= 0);
  return posix::readSome(static_cast<int>(handle_), buffer, size);
}

bool InputFile::regularFileSize(uint64_t& size) const {
  ROWSPLIT_ASSERT(handle_ >= 0);
  auto fd = static_cast<int>(handle_);
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0) return false;
  // Two bytes from the last one the size claims: only a file as long as it says gives one.
  auto length = static_cast<uint64_t>(status.st_size);
  uint8_t probe[2];
  ptrdiff_t expected = length > 0 ? 1 : 0;
  if (posix::readAt(fd, probe, sizeof probe, length > 0 ? length - 1 : 0) != expected) {
    return false;
  }
  size = status.st_size > at ? static_cast<uint64_t>(status.st_size - at) : 0;
  return true;
}

bool InputFile::isStandardOutput() const { return isStream(STDOUT_FILENO); }

bool InputFile::isStandardError() const { return isStream(STDERR_FILENO); }

bool InputFile::isStream(intptr_t stream) const {
  struct stat file, output;
  if (handle_ >= 0) {
    if (::fstat(static_cast<int>(handle_), &file) != 0) return false;
  } else if (name_ == kStandardInputName) {
    if (::fstat(STDIN_FILENO, &file) != 0) return false;
  } else {
    // stat() opens nothing, so that a FIFO of that name does not block.
    char path[PATH_MAX + 1];
    if (!terminatedPath(name_, path) || ::stat(path, &file) != 0) return false;
  }
  return ::fstat(static_cast<int>(stream), &output) == 0 && sameFile(file, output);
}

}  // namespace rowsplit
