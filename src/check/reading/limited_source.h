// A source that ends after a number of bytes, so that a check ends on a file that never does
// (/dev/zero, an endless pipe). The checker reads a definition to its end, where rowsplit stops
// once it has found its field lines: the bytes are counted only from where rowsplit's pass has
// read all it reads, so that whatever decides rowsplit's listing is always read. Once the
// checker's memory has run out (check/common/check_memory.h), it fails as a file that cannot be
// read on, so that the pass stops where it stands.
#ifndef ROWSPLIT_CHECK_READING_LIMITED_SOURCE_H_
#define ROWSPLIT_CHECK_READING_LIMITED_SOURCE_H_

#include <cstddef>
#include <cstdint>

#include "definitions/definition_pass.h"
#include "platform/byte_source.h"

namespace rowsplit {

class LimitedSource final : public ByteSource {
 public:
  // The first `limit` bytes of `source`, which must outlive this, counted from the start until
  // countAfter() says otherwise.
  LimitedSource(ByteSource& source, uint64_t limit) : source_(source), left_(limit) {}

  bool open() override { return source_.open(); }
  OpenFailure openFailure() const override { return source_.openFailure(); }
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

  // Counts the limit only from the first read after `pass`, which must outlive this, has read
  // all that rowsplit reads (DefinitionPass::readAsRowsplitDoes), or after startCounting().
  void countAfter(const DefinitionPass& pass) {
    pass_ = &pass;
    counting_ = false;
  }
  // Counts the limit from the next read on: rowsplit reads nothing of what follows.
  void startCounting() { counting_ = true; }

  // Lets every byte through from now on, uncounted: what follows is no definition's (the data's,
  // in one stream with it), and is bounded where it is read.
  void lift() {
    pass_ = nullptr;
    counting_ = false;
  }

  // The source this limits.
  const ByteSource& source() const { return source_; }

  // True when the source had more bytes than the limit.
  bool cut() const { return cut_; }
  // The bytes read through this.
  uint64_t delivered() const { return delivered_; }
  // True when a read failed because memory had run out.
  bool memoryRanOut() const { return memoryRanOut_; }

 private:
  ByteSource& source_;
  const DefinitionPass* pass_ = nullptr;
  uint64_t left_;
  uint64_t delivered_ = 0;
  bool memoryRanOut_ = false;
  bool counting_ = true;
  bool cut_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_LIMITED_SOURCE_H_
