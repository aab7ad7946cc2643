// A field's value out of a record, decided once per field: the kind table says how the field's
// kind and display take its bytes, the decoder takes them so for every record. A reader of
// columns asks kind() for what each field gives, chooses its loop by source() once, and calls
// decode(), or number<source>() and bytes(), per record.
#ifndef ROWSPLIT_FIELDVALUE_FIELD_DECODER_H_
#define ROWSPLIT_FIELDVALUE_FIELD_DECODER_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/contract.h"
#include "definitions/field_definition.h"
#include "definitions/kind_table.h"
#include "fieldvalue/bit_field.h"
#include "fieldvalue/field_value.h"

namespace rowsplit {

// How a decoder gathers a value from the record.
enum class ValueSource : uint8_t {
  none,          // no value
  byte,          // the byte at the offset
  word16,        // two bytes, least significant first
  signedWord16,  // the same, sign-extended to 32 bits
  word32,        // four bytes, least significant first
  bits,          // a BIT field's bits, as 16 (bitFieldValue)
  bytes,         // a CHAR field's bytes
};

// The bits of the number that `source` gives: 8, 16 or 32; 0 where it gives no number.
constexpr unsigned sourceBits(ValueSource source) {
  switch (source) {
    case ValueSource::byte:
      return 8;
    case ValueSource::word16:
    case ValueSource::signedWord16:
    case ValueSource::bits:
      return 16;
    case ValueSource::word32:
      return 32;
    case ValueSource::none:
    case ValueSource::bytes:
      break;
  }
  return 0;
}

namespace detail {

// The kCount bytes of `record` from `at` on, least significant first, 0 beyond its end.
template <size_t kCount>
uint32_t littleEndian(RecordBytes record, size_t at) {
  if (at + kCount <= record.size()) {
    // Spelled out byte by byte, which compilers turn into one load on any host.
    const uint8_t* bytes = record.data() + at;
    if constexpr (kCount == 1) {
      return bytes[0];
    } else if constexpr (kCount == 2) {
      return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8;
    } else {
      static_assert(kCount == 4);
      return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
             uint32_t{bytes[3]} << 24;
    }
  }
  uint32_t value = 0;
  for (size_t i = kCount; i-- > 0;) {
    value = value << 8 | (at + i < record.size() ? record[at + i] : 0u);
  }
  return value;
}

}  // namespace detail

class FieldDecoder {
 public:
  // The decoder of no value.
  FieldDecoder() = default;

  // The decoder of `field` as it stands; a CHAR field's width, when not 0, is its length. The
  // combinations that show no value text decode to no value: the kinds with no storage, the
  // displays the kind table gives none, a CHAR field of no bytes in a display other than chars,
  // a BIT field with a bit position above 7 or a length above 24.
  explicit FieldDecoder(const FieldDefinition& field);

  // What the field's value is: one value kind for every record.
  ValueKind kind() const { return kind_; }
  ValueSource source() const { return source_; }

  uint32_t offset() const { return offset_; }
  // The bytes from the offset on that hold the value: those beyond the record read as 0.
  uint32_t byteCount() const;
  // A CHAR field's bytes, a BIT field's bits; 0 for the other sources.
  uint32_t length() const { return length_; }
  // A BIT field's first bit in its first byte, 7 the most significant; 0 for the other sources.
  uint32_t bitPosition() const { return bitPosition_; }

  // This decoder for the same field at `offset`.
  FieldDecoder atOffset(uint16_t offset) const {
    FieldDecoder moved = *this;
    moved.offset_ = offset;
    return moved;
  }

  // The value in `record`. Bytes beyond its end read as 0; nothing beyond it is read.
  FieldValue decode(RecordBytes record) const {
    switch (source_) {
      case ValueSource::none:
        break;
      case ValueSource::byte:
        return numberValue(number<ValueSource::byte>(record));
      case ValueSource::word16:
        return numberValue(number<ValueSource::word16>(record));
      case ValueSource::signedWord16:
        return numberValue(number<ValueSource::signedWord16>(record));
      case ValueSource::word32:
        return numberValue(number<ValueSource::word32>(record));
      case ValueSource::bits:
        return numberValue(number<ValueSource::bits>(record));
      case ValueSource::bytes: {
        FieldValue value;
        value.kind = kind_;
        value.bytes = bytes(record);
        value.length = length_;
        return value;
      }
    }
    return {};
  }

  // FieldValue::number in `record`, with no choice made per call.
  // REQUIRES: source() == kSource, a source of numbers.
  template <ValueSource kSource>
  uint32_t number(RecordBytes record) const {
    ROWSPLIT_ASSERT(source_ == kSource);
    if constexpr (kSource == ValueSource::byte) {
      return detail::littleEndian<1>(record, offset_);
    } else if constexpr (kSource == ValueSource::word16) {
      return detail::littleEndian<2>(record, offset_);
    } else if constexpr (kSource == ValueSource::signedWord16) {
      auto word = static_cast<int16_t>(detail::littleEndian<2>(record, offset_));
      return static_cast<uint32_t>(int32_t{word});
    } else if constexpr (kSource == ValueSource::word32) {
      return detail::littleEndian<4>(record, offset_);
    } else {
      static_assert(kSource == ValueSource::bits);
      return bitFieldValue(record, offset_, bitPosition_, length_);
    }
  }

  // FieldValue::bytes in `record`: the field's bytes within it. REQUIRES: source() is bytes.
  RecordBytes bytes(RecordBytes record) const {
    ROWSPLIT_ASSERT(source_ == ValueSource::bytes);
    RecordBytes from = offset_ < record.size() ? record.subspan(offset_) : RecordBytes();
    return from.first(std::min<size_t>(length_, from.size()));
  }

  bool operator==(const FieldDecoder&) const = default;

 private:
  FieldValue numberValue(uint32_t number) const {
    FieldValue value;
    value.kind = kind_;
    value.number = number;
    return value;
  }

  ValueKind kind_ = ValueKind::none;
  ValueSource source_ = ValueSource::none;
  uint16_t offset_ = 0;
  uint16_t length_ = 0;
  uint16_t bitPosition_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDVALUE_FIELD_DECODER_H_
