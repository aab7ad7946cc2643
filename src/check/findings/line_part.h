// The parts of the definition file's two kinds of line, as the checker's messages name them:
// the header line's five tokens, a field line's number and the six tokens after it.
#ifndef ROWSPLIT_CHECK_FINDINGS_LINE_PART_H_
#define ROWSPLIT_CHECK_FINDINGS_LINE_PART_H_

#include <cstddef>
#include <cstdint>

namespace rowsplit {

enum class LinePart : int64_t {
  id,
  title,
  recordSize,
  reserved,
  fieldCount,
  fieldNumber,
  name,
  kind,
  offset,
  length,
  bitPosition,
  options,
};

// The part of the header line's token `index` (see kHeaderTokens) and of a field line's token
// `index` (see kFieldTokens).
constexpr LinePart headerPart(size_t index) { return static_cast<LinePart>(index); }
constexpr LinePart fieldPart(size_t index) {
  return static_cast<LinePart>(static_cast<size_t>(LinePart::name) + index);
}

// The other way: the index of a header line's part in kHeaderTokens, and of a field line's part
// (from `name` on) in kFieldTokens.
constexpr size_t headerToken(LinePart part) { return static_cast<size_t>(part); }
constexpr size_t fieldToken(LinePart part) {
  return static_cast<size_t>(part) - static_cast<size_t>(LinePart::name);
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_LINE_PART_H_
