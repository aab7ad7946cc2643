// Bytes in memory as a source, delivered at most `pieceSize` at a time as a pipe would, failing
// to open or failing after `failAfter` bytes where asked to.
#ifndef ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_
#define ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_source.h"

namespace rowsplit::testing {

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes, size_t pieceSize = SIZE_MAX)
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

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_
