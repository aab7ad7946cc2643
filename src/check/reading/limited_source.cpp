#include "check/reading/limited_source.h"

#include <algorithm>

#include "check/common/check_memory.h"

namespace rowsplit {

ptrdiff_t LimitedSource::read(uint8_t* buffer, size_t size) {
  if (rowsplit::memoryRanOut()) {
    memoryRanOut_ = true;
    return -1;
  }
  // Asked before the read, so the bytes that complete the pass's own reading are still uncounted.
  if (!counting_ && pass_ != nullptr && pass_->readAsRowsplitDoes()) counting_ = true;
  if (counting_ && left_ == 0) {
    // One byte more tells whether the limit cut anything off.
    if (!cut_) {
      uint8_t byte;
      cut_ = source_.read(&byte, 1) > 0;
    }
    return 0;
  }
  if (counting_) size = static_cast<size_t>(std::min<uint64_t>(size, left_));
  ptrdiff_t got = source_.read(buffer, size);
  if (got > 0) {
    delivered_ += static_cast<uint64_t>(got);
    if (counting_) left_ -= static_cast<uint64_t>(got);
  }
  return got;
}

}  // namespace rowsplit
