// Where the record loop reads the data file's bytes from: a file, or memory in tests.
#ifndef ROWSPLIT_DRIVER_DATA_SOURCE_H_
#define ROWSPLIT_DRIVER_DATA_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace rowsplit {

class DataSource {
 public:
  virtual ~DataSource() = default;

  // Opens the data for reading from its first byte; false when it cannot be read.
  virtual bool open() = 0;

  // Reads up to `size` bytes into `buffer`. Returns how many were read, 0 at the end of the
  // data, or -1 on a read error.
  virtual ptrdiff_t read(uint8_t* buffer, size_t size) = 0;
};

// A file read as binary, with no translation. A directory counts as a file that cannot be
// opened. The file is closed when the source is destroyed.
class DataFile final : public DataSource {
 public:
  explicit DataFile(std::string path) : path_(std::move(path)) {}
  ~DataFile() override;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  bool open() override;
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

 private:
  std::string path_;
  int fd_ = -1;
};

// Bytes in memory, delivered at most `pieceSize` at a time as a pipe would, failing to open or
// failing after `failAfter` bytes where asked to.
class MemoryData final : public DataSource {
 public:
  explicit MemoryData(std::string_view bytes, size_t pieceSize = SIZE_MAX)
      : bytes_(bytes), pieceSize_(pieceSize) {}

  void refuseToOpen() { openable_ = false; }
  void failAfter(size_t bytes) { failAfter_ = bytes; }

  bool open() override { return openable_; }
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

 private:
  std::string_view bytes_;
  size_t pieceSize_;
  size_t position_ = 0;
  size_t failAfter_ = SIZE_MAX;
  bool openable_ = true;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DRIVER_DATA_SOURCE_H_
