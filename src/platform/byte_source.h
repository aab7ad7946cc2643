// Where bytes are read from, front to back: a named file for the program, memory in tests.
#ifndef ROWSPLIT_PLATFORM_BYTE_SOURCE_H_
#define ROWSPLIT_PLATFORM_BYTE_SOURCE_H_

#include <cstddef>
#include <cstdint>

namespace rowsplit {

// Why bytes could not be opened, as far as the system tells: no file of that name, a directory,
// no permission to read, or another reason.
enum class OpenFailure : uint8_t { other, noSuchFile, isDirectory, noPermission };

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Makes the bytes readable from the first one; false when they cannot be read.
  virtual bool open() = 0;

  // Reads up to `size` bytes into `buffer`. Returns how many were read, 0 at the end of the
  // bytes, or -1 on a read error. REQUIRES: open() returned true.
  virtual ptrdiff_t read(uint8_t* buffer, size_t size) = 0;

  // Why the last open() returned false; `other` when it did not, or when nothing more is known.
  virtual OpenFailure openFailure() const { return OpenFailure::other; }

  // True when the bytes are those of the regular file or FIFO that standard output writes to,
  // so that a listing of them would read itself back; and the same for standard error. Only a
  // named file can be.
  virtual bool isStandardOutput() const { return false; }
  virtual bool isStandardError() const { return false; }

  // True when these bytes go on where those of `earlier` stop: the two read one stream that can
  // be read only once, such as standard input in a pipe named for both files of a run, or one
  // source given for both. A reader of both then reads `earlier` first, up to where its own
  // bytes end, and hands what it read past that to this one. REQUIRES: earlier.open() returned
  // true.
  virtual bool continues(const ByteSource& earlier) const { return &earlier == this; }

  // True, with `size` set to the bytes left from where reading stands, when the bytes are those
  // of a regular file whose size the system knows without reading it. False for anything else
  // (a pipe, a device, memory, and a file whose reported size is not its length, as in proc
  // and sysfs), which only reading can measure. REQUIRES: open() returned true.
  virtual bool regularFileSize(uint64_t& size) const {
    static_cast<void>(size);
    return false;
  }
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_BYTE_SOURCE_H_
