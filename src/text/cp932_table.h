// Code page 932 (Shift-JIS as Windows and the C library's iconv know it): the character of each
// single byte and of each two-byte code, for showing Shift-JIS texts as characters.
#ifndef ROWSPLIT_TEXT_CP932_TABLE_H_
#define ROWSPLIT_TEXT_CP932_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace rowsplit::cp932 {

// Lead bytes 0x81 to 0x9F and 0xE0 to 0xFC, each followed by a trail byte 0x40 to 0xFC.
inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kLastTrail = 0xFC;
inline constexpr size_t kLeadBytes = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
inline constexpr size_t kTrailBytes = kLastTrail - kFirstTrail + 1;
inline constexpr size_t kDoubleByteCodes = kLeadBytes * kTrailBytes;

// The character of each byte alone; 0 for none (a lead byte, or a byte the code page leaves
// unassigned), except that the zero byte is U+0000.
extern const std::array<uint16_t, 256> kSingleByte;

// The character of each two-byte code, lead bytes in order, then trail bytes; 0 for none.
extern const std::array<uint16_t, kDoubleByteCodes> kDoubleByte;

// The index in kDoubleByte of `lead` followed by `trail`. REQUIRES: both in their ranges.
constexpr size_t doubleByteIndex(unsigned lead, unsigned trail) {
  size_t leadIndex = lead <= 0x9F ? lead - 0x81 : (0x9F - 0x81 + 1) + (lead - 0xE0);
  return leadIndex * kTrailBytes + (trail - kFirstTrail);
}

}  // namespace rowsplit::cp932

#endif  // ROWSPLIT_TEXT_CP932_TABLE_H_
