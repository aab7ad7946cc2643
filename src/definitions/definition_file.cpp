#include "definitions/definition_file.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace rowsplit {

namespace {

constexpr char kCarriageReturn = 0x0D;
constexpr char kEndOfText = 0x1A;  // Ctrl-Z: DOS text mode ends the file here

// Appends the whole content of `fd` to `out`; false on a read error.
bool readAll(int fd, std::string& out) {
  char block[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, block, sizeof block);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(block, static_cast<size_t>(got));
  }
}

}  // namespace

DefinitionFile DefinitionFile::load(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return unopened();
  std::string raw;
  bool complete = readAll(fd, raw);
  ::close(fd);
  if (!complete) return unopened();
  return fromBytes(raw);
}

DefinitionFile DefinitionFile::fromBytes(std::string_view raw) {
  DefinitionFile file;
  file.open_ = true;
  raw = raw.substr(0, raw.find(kEndOfText));
  file.text_.reserve(raw.size());
  // Copy the runs between carriage returns whole.
  for (size_t start = 0; start < raw.size();) {
    size_t end = std::min(raw.find(kCarriageReturn, start), raw.size());
    file.text_.append(raw.substr(start, end - start));
    start = end + 1;
  }
  return file;
}

}  // namespace rowsplit
