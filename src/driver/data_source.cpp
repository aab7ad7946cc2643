/*
 * Delivers data bytes from a POSIX descriptor or a view in memory; a read may give fewer than
 * asked.
 */
#include "driver/data_source.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rowsplit {

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataFile::open() {
  fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return false;
  struct stat status;
  // Opening a directory with O_RDONLY succeeds, so only its status tells it apart.
  if (::fstat(fd_, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    return false;
  }
  return true;
}

ptrdiff_t DataFile::read(uint8_t* buffer, size_t size) {
  for (;;) {
    ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

ptrdiff_t MemoryData::read(uint8_t* buffer, size_t size) {
  if (position_ >= failAfter_) return -1;
  // With 10 bytes, pieceSize_ 4 and failAfter_ 6, large reads give 4, then 2, then -1.
  size_t count = std::min({size, pieceSize_, bytes_.size() - position_, failAfter_ - position_});
  std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position_), count, buffer);
  position_ += count;
  return static_cast<ptrdiff_t>(count);
}

}  // namespace rowsplit
