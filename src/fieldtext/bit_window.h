// The bytes that hold a BIT field's bits: the field's bits run from bit `bitPosition` of its
// first byte (7 is the most significant) down and on into the next bytes, within a window of
// three bytes; bits that would lie beyond the window count as 0.
#ifndef ROWSPLIT_FIELDTEXT_BIT_WINDOW_H_
#define ROWSPLIT_FIELDTEXT_BIT_WINDOW_H_

#include <algorithm>
#include <cstdint>

namespace rowsplit {

inline constexpr unsigned kBitWindowBytes = 3;

// How many of the window's bytes hold at least one of the field's bits: 0 for a length of 0,
// at most kBitWindowBytes. REQUIRES: bitPosition <= 7.
constexpr unsigned bytesHoldingBits(unsigned bitPosition, unsigned length) {
  // The first byte holds bitPosition + 1 of the field's bits, each further byte 8.
  unsigned inFirstByte = bitPosition + 1u;
  unsigned held = length == 0 ? 0 : 1 + (length > inFirstByte ? (length - inFirstByte + 7) / 8 : 0);
  return std::min(held, kBitWindowBytes);
}

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDTEXT_BIT_WINDOW_H_
