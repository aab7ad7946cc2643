#include "fieldvalue/field_decoder.h"

namespace rowsplit {

namespace {

// The source of a number of `kind` that a kind stores least significant byte first: its low
// bytes, which are its first ones.
ValueSource littleEndianSource(ValueKind kind) {
  switch (kind) {
    case ValueKind::unsigned8:
      return ValueSource::byte;
    case ValueKind::unsigned16:
      return ValueSource::word16;
    case ValueKind::signed16:
      return ValueSource::signedWord16;
    case ValueKind::unsigned32:
    case ValueKind::signed32:
    case ValueKind::float32:
      return ValueSource::word32;
    case ValueKind::none:
    case ValueKind::bytes:
    case ValueKind::text:
      break;
  }
  return ValueSource::none;
}

}  // namespace

FieldDecoder::FieldDecoder(const FieldDefinition& field) : offset_(field.offset) {
  const KindFacts& facts = kindFacts(field.kind);
  ValueKind value = facts.displays[static_cast<size_t>(field.display)].value;
  if (value == ValueKind::none) return;
  switch (facts.storage) {
    case KindStorage::nothing:
      return;
    case KindStorage::characters: {
      uint16_t shown = field.width != 0 ? field.width : field.length;
      // No bytes show no cells; as characters they are an empty text.
      if (shown == 0 && value != ValueKind::text) return;
      kind_ = value;
      source_ = ValueSource::bytes;
      length_ = shown;
      return;
    }
    case KindStorage::integer:
    case KindStorage::ieeeSingle:
      kind_ = value;
      source_ = littleEndianSource(value);
      return;
    case KindStorage::bits:
      if (field.bitPosition > 7 || field.length > 24) return;
      // The 16 bits of bitFieldValue; a field of at most 8 bits has no more than a byte's values.
      kind_ = field.length <= 8 ? ValueKind::unsigned8 : value;
      source_ = ValueSource::bits;
      length_ = field.length;
      bitPosition_ = field.bitPosition;
      return;
  }
}

uint32_t FieldDecoder::byteCount() const {
  switch (source_) {
    case ValueSource::none:
      break;
    case ValueSource::byte:
    case ValueSource::word16:
    case ValueSource::signedWord16:
    case ValueSource::word32:
      return sourceBits(source_) / 8;
    case ValueSource::bits:
      return bytesHoldingBits(bitPosition_, length_);
    case ValueSource::bytes:
      return length_;
  }
  return 0;
}

}  // namespace rowsplit
