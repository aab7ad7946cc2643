/*
 * Works out which record bytes and bits a field's text comes from: the conversion alone settles
 * empty, character and hex-cell fields, and the value's source decides the rest.
 */
#include "fieldtext/field_bytes.h"

#include <algorithm>

#include "fieldtext/bit_window.h"
#include "fieldtext/value_format.h"

namespace rowsplit {

namespace {

FieldBytes wholeBytes(uint32_t offset, uint32_t count) {
  return {.offset = offset, .count = count, .firstBit = 0, .bitCount = 8 * count};
}

}  // namespace

FieldBytes fieldBytes(const FieldDefinition& field) {
  ValueFormat format = valueFormat(field);
  uint32_t offset = field.offset;
  switch (format.conversion) {
    case Conversion::nothing:
      return {};
    case Conversion::characters:
    case Conversion::hexCells:
      // Testing the sign first keeps a negative width from becoming a huge unsigned count.
      return format.width > 0 ? wholeBytes(offset, static_cast<uint32_t>(format.width))
                              : FieldBytes{};
    default:
      break;
  }
  switch (format.source) {
    case ValueSource::byte:
      return wholeBytes(offset, 1);
    case ValueSource::signedWord16:
    case ValueSource::word16:
      return wholeBytes(offset, 2);
    case ValueSource::word32:
      return wholeBytes(offset, 4);
    case ValueSource::bits: {
      // Bits beyond the three-byte window count as 0 and are never read.
      unsigned held = bytesHoldingBits(field.bitPosition, field.length);
      // A zero-length field returns the default, offset 0 included, so it equals every other
      // result without bytes.
      if (held == 0) return {};
      uint32_t firstBit = 7u - field.bitPosition;
      // Bit position 2 with length 24 gives firstBit 5 and min(24, 24 - 5) = 19 bits over three
      // bytes.
      uint32_t bits = std::min<uint32_t>(field.length, 8 * kBitWindowBytes - firstBit);
      return {.offset = offset, .count = held, .firstBit = firstBit, .bitCount = bits};
    }
    case ValueSource::none:
      break;
  }
  return {};
}

}  // namespace rowsplit
