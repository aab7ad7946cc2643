// A source that ends after a number of bytes, so that a check ends on a file that never does
// (/dev/zero, an endless pipe): the checker reads a definition to its end, where rowsplit stops
// once it has found its field lines.
#ifndef ROWSPLIT_CHECK_LIMITED_SOURCE_H_
#define ROWSPLIT_CHECK_LIMITED_SOURCE_H_

#include <cstddef>
#include <cstdint>

#include "platform/byte_source.h"

namespace rowsplit {

class LimitedSource final : public ByteSource {
 public:
  // The first `limit` bytes of `source`, which must outlive this.
  LimitedSource(ByteSource& source, uint64_t limit) : source_(source), left_(limit) {}

  bool open() override { return source_.open(); }
  OpenFailure openFailure() const override { return source_.openFailure(); }
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

  // True when the source had more bytes than the limit.
  bool cut() const { return cut_; }

 private:
  ByteSource& source_;
  uint64_t left_;
  bool cut_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_LIMITED_SOURCE_H_
