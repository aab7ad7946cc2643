#include "check/limited_source.h"

#include <algorithm>

namespace rowsplit {

ptrdiff_t LimitedSource::read(uint8_t* buffer, size_t size) {
  if (left_ == 0) {
    // One byte more tells whether the limit cut anything off.
    if (!cut_) {
      uint8_t byte;
      cut_ = source_.read(&byte, 1) > 0;
    }
    return 0;
  }
  ptrdiff_t got = source_.read(buffer, static_cast<size_t>(std::min<uint64_t>(size, left_)));
  if (got > 0) left_ -= static_cast<uint64_t>(got);
  return got;
}

}  // namespace rowsplit
