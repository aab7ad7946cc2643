#include "support/memory_source.h"

#include <algorithm>

namespace rowsplit::testing {

ptrdiff_t MemorySource::read(uint8_t* buffer, size_t size) {
  if (position_ >= failAfter_) return -1;
  size_t count = std::min({size, pieceSize_, bytes_.size() - position_, failAfter_ - position_});
  std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(position_), count, buffer);
  position_ += count;
  return static_cast<ptrdiff_t>(count);
}

}  // namespace rowsplit::testing
