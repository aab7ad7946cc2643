/*
 * Hands out bytes piece by piece while a state checks the order of calls. open() resets the
 * position and the piece cycle; read() advances both until the end or the failure point, a state
 * that only another open() leaves. reportMisuse() may return, so the code after each report still
 * works.
 */
#include "support/memory_source.h"

#include <algorithm>
#include <utility>

#include "support/misuse.h"

namespace rowsplit::testing {

MemorySource::MemorySource(std::string_view bytes, size_t pieceSize)
    : MemorySource(bytes, std::vector<size_t>{pieceSize}) {}

MemorySource::MemorySource(std::string_view bytes, std::vector<size_t> pieceSizes)
    : bytes_(bytes), pieceSizes_(std::move(pieceSizes)) {
  if (pieceSizes_.empty()) {
    reportMisuse("MemorySource: no piece size given");
    // read() indexes this list and takes a remainder by its size, so it must not stay empty.
    pieceSizes_.push_back(SIZE_MAX);
  }
  for (size_t& size : pieceSizes_) {
    if (size == 0) {
      reportMisuse("MemorySource: a piece size of 0, which would read as the end");
      size = 1;
    }
  }
}

bool MemorySource::open() {
  ++opens_;
  if (!openable_) {
    state_ = State::closed;
    return false;
  }
  state_ = State::open;
  position_ = 0;
  nextPiece_ = 0;
  pieceLeft_ = 0;
  return true;
}

ptrdiff_t MemorySource::read(uint8_t* buffer, size_t size) {
  ++reads_;
  switch (state_) {
    case State::closed:
      reportMisuse("MemorySource: read() before open() returned true");
      return -1;
    case State::ended:
      reportMisuse("MemorySource: read() after it returned 0, the end of the bytes");
      return 0;
    case State::failed:
      reportMisuse("MemorySource: read() after it returned -1, a read error");
      return -1;
    case State::open:
      break;
  }
  if (size == 0) {
    // A real source answers 0 here too, which the caller cannot tell from the end.
    reportMisuse("MemorySource: read() of 0 bytes");
    return 0;
  }
  // Tested before the end, so a failure point equal to the byte count gives -1, not 0.
  if (position_ >= failAfter_) {
    state_ = State::failed;
    return -1;
  }
  if (position_ == bytes_.size()) {
    state_ = State::ended;
    return 0;
  }
  if (pieceLeft_ == 0) {
    pieceLeft_ = pieceSizes_[nextPiece_];
    nextPiece_ = (nextPiece_ + 1) % pieceSizes_.size();
  }
  // None of the four is 0 here, so a count of 0 cannot pass for the end.
  size_t count = std::min({size, pieceLeft_, bytes_.size() - position_, failAfter_ - position_});
  std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position_), count, buffer);
  position_ += count;
  pieceLeft_ -= count;
  return static_cast<ptrdiff_t>(count);
}

}  // namespace rowsplit::testing
