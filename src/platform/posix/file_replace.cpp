// The POSIX form of the file replacement: realpath to the file itself, mkstemp beside it,
// fsync, and rename(2), which replaces a name in one step.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/posix/descriptor_io.h"

namespace rowsplit {

namespace {

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

int64_t modifiedOf(const struct stat& status) {
  return static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

bool sameFile(const ReplacedFile& file, const struct stat& status) {
  return file.device == static_cast<uint64_t>(status.st_dev) &&
         file.identity == static_cast<uint64_t>(status.st_ino) &&
         file.size == static_cast<uint64_t>(status.st_size) && file.modified == modifiedOf(status);
}

// True when the file at `file.path` is still `file`, holding `original`.
bool stillHolds(const ReplacedFile& file, std::string_view original) {
  Descriptor in{open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  struct stat status {};
  if (in.fd < 0 || fstat(in.fd, &status) != 0 || !sameFile(file, status)) return false;
  std::string buffer(64 * 1024, '\0');
  size_t at = 0;
  while (true) {
    ptrdiff_t n = posix::readSome(in.fd, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
    if (n < 0) return false;
    if (n == 0) return at == original.size();
    auto got = static_cast<size_t>(n);
    if (got > original.size() - at || original.compare(at, got, buffer.data(), got) != 0) {
      return false;
    }
    at += got;
  }
}

}  // namespace

ReplaceFailure readToReplace(std::string_view name, uint64_t most, std::string& bytes,
                             ReplacedFile& file) {
  std::string spelled(name);
  std::unique_ptr<char, decltype(&std::free)> real(realpath(spelled.c_str(), nullptr), &std::free);
  if (real == nullptr) return ReplaceFailure::cannotOpen;
  file.path = real.get();
  // Not blocking: a FIFO is refused below rather than waited on.
  Descriptor in{open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (in.fd < 0) return ReplaceFailure::cannotOpen;
  struct stat status {};
  if (fstat(in.fd, &status) != 0) return ReplaceFailure::cannotRead;
  if (!S_ISREG(status.st_mode)) return ReplaceFailure::notRegular;
  if (status.st_nlink > 1) return ReplaceFailure::hardLinks;
  if (static_cast<uint64_t>(status.st_size) > most) return ReplaceFailure::tooLong;
  file.device = static_cast<uint64_t>(status.st_dev);
  file.identity = static_cast<uint64_t>(status.st_ino);
  file.size = static_cast<uint64_t>(status.st_size);
  file.modified = modifiedOf(status);
  file.mode = static_cast<uint32_t>(status.st_mode & 07777);
  bytes.assign(file.size, '\0');
  uint64_t got = 0;
  while (got < file.size) {
    ptrdiff_t n = posix::readSome(in.fd, reinterpret_cast<uint8_t*>(bytes.data()) + got,
                                  static_cast<size_t>(file.size - got));
    if (n < 0) return ReplaceFailure::cannotRead;
    if (n == 0) return ReplaceFailure::changed;
    got += static_cast<uint64_t>(n);
  }
  // A file that grew while it was read is not what its size said.
  uint8_t more = 0;
  if (posix::readSome(in.fd, &more, 1) != 0) return ReplaceFailure::changed;
  return ReplaceFailure::none;
}

ReplaceFailure replaceFile(const ReplacedFile& file, std::string_view original,
                           std::string_view bytes) {
  size_t slash = file.path.rfind('/');
  std::string directory = file.path.substr(0, slash + 1);
  std::string temporary = directory + "." + file.path.substr(slash + 1) + ".XXXXXX";
  Descriptor out{mkostemp(temporary.data(), O_CLOEXEC)};
  if (out.fd < 0) return ReplaceFailure::cannotWrite;
  auto fail = [&](ReplaceFailure failure) {
    unlink(temporary.c_str());
    return failure;
  };
  struct stat status {};
  if (stat(file.path.c_str(), &status) == 0) {
    // The owner can be kept only by root or an owner who is in the group; else the new file is
    // the user's, as an editor's would be.
    if (fchown(out.fd, status.st_uid, status.st_gid) != 0 &&
        fchown(out.fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
      // Neither can be kept: the new file is the user's and the user's group's.
    }
  }
  if (fchmod(out.fd, static_cast<mode_t>(file.mode)) != 0) return fail(ReplaceFailure::cannotWrite);
  if (!posix::writeAll(out.fd, bytes.data(), bytes.size()) || fsync(out.fd) != 0) {
    return fail(ReplaceFailure::cannotWrite);
  }
  int fd = out.fd;
  out.fd = -1;
  if (close(fd) != 0) return fail(ReplaceFailure::cannotWrite);
  // The last look before the rename: a change after it is another program's save over ours.
  // The bytes are compared too, as a file's time may not move for a write soon after another.
  if (!stillHolds(file, original)) return fail(ReplaceFailure::changed);
  if (rename(temporary.c_str(), file.path.c_str()) != 0) return fail(ReplaceFailure::cannotRename);
  // The rename itself reaches the disk with the directory.
  Descriptor parent{open(directory.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY)};
  if (parent.fd >= 0 && fsync(parent.fd) != 0) {
    // The new bytes are in place all the same; only a crash now could bring the old back.
  }
  return ReplaceFailure::none;
}

}  // namespace rowsplit
