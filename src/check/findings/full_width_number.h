// A number that does not read because its writer typed full-width digits (or a full-width sign)
// where rowsplit reads ASCII ones: the number meant, and the edits that write it so.
#ifndef ROWSPLIT_CHECK_FINDINGS_FULL_WIDTH_NUMBER_H_
#define ROWSPLIT_CHECK_FINDINGS_FULL_WIDTH_NUMBER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/common/byte_edit.h"
#include "check/reading/token_facts.h"

namespace rowsplit {

struct FullWidthNumber {
  // The number began in the token before the one that failed: its ASCII digits were read, and
  // the read stopped at the first full-width one.
  bool begunBefore = false;
  // The number's bytes as they stand, and in ASCII.
  std::string written;
  std::string meant;
  // Each full-width character made its ASCII one; empty when the offset in the file is unknown.
  std::vector<ByteEdit> fix;
};

// `written` in ASCII, with the edits from `rawOffset` in the file (none for RawOffsets::npos):
// when it is digits of either width, a sign of either width first where `signFirst` allows
// one, and one character at least is full-width. `begunBefore` is false.
std::optional<FullWidthNumber> fullWidthDigits(std::string_view written, bool signFirst,
                                               uint64_t rawOffset);

// The number meant where `failed`, a number's read that found no number, stands: its bytes up to
// the next whitespace are digits, full-width or ASCII, a sign of either width first, and one at
// least is full-width. `before` is the number read just before it on the line, or null; when
// its ASCII digits end where `failed` begins, they are the first digits of the number. Nothing
// for any other bytes, or for a quote that may be cut short of the token's end.
std::optional<FullWidthNumber> fullWidthNumber(const TokenFacts& failed, const TokenFacts* before);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_FULL_WIDTH_NUMBER_H_
