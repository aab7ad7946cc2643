// What the run refuses of a header line before it reads any field line, in the order it looks:
// a field count the field table cannot hold, then a record size below 1, then one too large for
// the record's buffer. Each refusal has its message and exit code, the one map of them; memory
// that cannot be had for what a number sizes is told as that number's refusal.
#ifndef ROWSPLIT_DEFINITIONS_HEADER_REFUSAL_H_
#define ROWSPLIT_DEFINITIONS_HEADER_REFUSAL_H_

#include <cstdint>
#include <string_view>

#include "definitions/record_definition.h"

namespace rowsplit {

enum class HeaderRefusal { none, fieldCount, recordSizeBelowOne, recordSizeTooLarge };

// The buffer of 3 x recordSize + 3 bytes that the record size must fit.
inline constexpr int kMaxRecordSize = (65535 - 3) / 3;
static_assert(kMaxRecordSize == 21844);

// The first refusal that `definition`'s field count and record size meet, or none.
HeaderRefusal headerRefusal(const RecordDefinition& definition);

// Each number's own test, whatever the other: whether the field count is refused, and the
// refusal of the record size (none, recordSizeBelowOne or recordSizeTooLarge).
bool fieldCountRefused(int16_t fieldCount);
HeaderRefusal recordSizeRefusal(int16_t recordSize);

// The message line a run writes for `refusal` (without its line end), and its exit code.
// REQUIRES: refusal is not none.
std::string_view refusalMessage(HeaderRefusal refusal);

int refusalExitCode(HeaderRefusal refusal);

// The refusal told in English, as rowsplit-check and the Python module tell it, "{value}" standing
// for the number refused. Written here once, so that both say the same; the checker's catalog
// takes them as they are. REQUIRES: refusal is not none.
constexpr std::string_view refusalText(HeaderRefusal refusal) {
  switch (refusal) {
    case HeaderRefusal::fieldCount:
      return "The field count {value} is a value rowsplit cannot use (-1 to 2620).";
    case HeaderRefusal::recordSizeBelowOne:
    case HeaderRefusal::recordSizeTooLarge:
    case HeaderRefusal::none:
      break;
  }
  return "The record size {value} is a value rowsplit cannot use (1 to 21844).";
}

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_HEADER_REFUSAL_H_
