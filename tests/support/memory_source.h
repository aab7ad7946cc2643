// Bytes in memory as a data source that holds its caller to the ByteSource contract: a read
// before open() has succeeded, after a read has returned 0 (the end) or -1 (an error), or of no
// bytes at all is reported as a misuse (see support/misuse.h). It delivers its bytes in pieces,
// as a pipe or a terminal would, fails to open or fails after some bytes where asked to, and
// counts what it is asked.
#ifndef ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_
#define ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

namespace rowsplit::testing {

class MemorySource final : public ByteSource {
 public:
  // `bytes`, which must outlive the source, in pieces of `pieceSize` bytes (1 or more): whole
  // by default.
  explicit MemorySource(std::string_view bytes, size_t pieceSize = SIZE_MAX);

  // `bytes` in pieces of pieceSizes[0], pieceSizes[1], ... bytes (each 1 or more), and after the
  // last size the list over again: {1} gives byte by byte, {3, 1} pieces of 3, 1, 3, 1, ...
  MemorySource(std::string_view bytes, std::vector<size_t> pieceSizes);

  // From now on open() returns false, and openFailure() gives `why`.
  void refuseToOpen(OpenFailure why = OpenFailure::other) {
    openable_ = false;
    failure_ = why;
  }
  OpenFailure openFailure() const override { return failure_; }

  // Once `bytes` bytes have been delivered, read() returns -1.
  void failAfter(size_t bytes) { failAfter_ = bytes; }

  // Starts over, from the first byte and the first piece size.
  bool open() override;

  // The rest of the current piece, as much of it as `size` takes; a piece cut short by `size`
  // goes on in the next read.
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

  // How many times open() and read() were called, misused reads included.
  size_t opens() const { return opens_; }
  size_t reads() const { return reads_; }

 private:
  OpenFailure failure_ = OpenFailure::other;
  enum class State { closed, open, ended, failed };

  std::string_view bytes_;
  std::vector<size_t> pieceSizes_;
  size_t nextPiece_ = 0;  // in pieceSizes_
  size_t pieceLeft_ = 0;  // bytes of the current piece not yet delivered
  size_t position_ = 0;
  size_t failAfter_ = SIZE_MAX;
  bool openable_ = true;
  State state_ = State::closed;
  size_t opens_ = 0;
  size_t reads_ = 0;
};

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_MEMORY_SOURCE_H_
