#include "fieldtext/field_writer.h"

#include <algorithm>
#include <array>

namespace rowsplit {

namespace {

// True when a field's text depends on the byte at its offset and on nothing else of the record:
// its value is a number that `decoder` reads from that byte alone.
bool showsOneByte(const FieldDecoder& decoder) {
  switch (decoder.source()) {
    case ValueSource::byte:
      return true;
    case ValueSource::bits:
      return decoder.byteCount() <= 1;
    case ValueSource::none:
    case ValueSource::word16:
    case ValueSource::signedWord16:
    case ValueSource::word32:
    case ValueSource::bytes:
      break;
  }
  return false;
}

// `format` for the same field at `offset`.
ValueFormat movedTo(const ValueFormat& format, uint16_t offset) {
  ValueFormat moved = format;
  moved.decoder = format.decoder.atOffset(offset);
  return moved;
}

// `field`, its width taken as its length where it is a CHAR field's, as the formatter would on
// the first record.
FieldDefinition& prepared(FieldDefinition& field) {
  field.takeWidthAsLength();
  return field;
}

// True when `field` shows its byte as `shape`, a table's field, does: only BIT fields read their
// length and bit position, which a table's shape of another kind holds as 0.
bool hasShape(const FieldDefinition& field, const FieldDefinition& shape) {
  return field.kind == shape.kind && field.display == shape.display && field.width == shape.width &&
         field.csv == shape.csv &&
         (field.kind != FieldKind::BIT ||
          (field.length == shape.length && field.bitPosition == shape.bitPosition));
}

// True when the prepared fields `field` and `other` have one format, room and table: everything
// but their number, name and offset is the same.
bool showsAlike(const FieldDefinition& field, const FieldDefinition& other) {
  return hasShape(field, other) && field.length == other.length &&
         field.bitPosition == other.bitPosition;
}

}  // namespace

const ByteTexts* ByteTextTables::tableFor(const FieldDefinition& field, char separator) {
  ROWSPLIT_ASSERT(showsOneByte(FieldDecoder(field)));
  // Looked up before a shape is made: most fields find a table, and a copy of the field costs
  // more than the comparison.
  for (size_t i = 0; i < entryCount_; ++i) {
    const Entry& entry = entries_[i];
    if (entry.separator == separator && hasShape(field, entry.shape)) return entry.texts.get();
  }
  FieldDefinition shape = field;
  shape.offset = 0;
  if (shape.kind != FieldKind::BIT) {
    // Only BIT fields read their length and bit position.
    shape.length = 0;
    shape.bitPosition = 0;
  }
  // Up to 6 bytes wide, 12 hexadecimal digits, every text fits a slot with its separator and
  // quotes.
  if (entryCount_ >= kMaxTables || shape.width > 6) return nullptr;
  OwnedArray<ByteTexts> texts = allocateArray<ByteTexts>(1);
  if (texts == nullptr) return nullptr;
  std::array<char, 64> text;
  static_assert(ByteTexts::kSlot >= 1 + 2 * 6 + 2);
  // The formatter's own text of each byte, its format worked out once for all 256.
  ValueFormat format = valueFormat(prepared(shape));
  bool quoted = shape.isQuoted();
  ROWSPLIT_ASSERT(shape.maxTextLength() + 1 <= text.size());
  for (unsigned value = 0; value < 256; ++value) {
    const uint8_t byte[1] = {static_cast<uint8_t>(value)};
    text[0] = separator;
    char* end = writeText(format, quoted, shape, RecordBytes(byte, 1), text.data() + 1);
    size_t length = static_cast<size_t>(end - text.data());
    if (length > ByteTexts::kSlot) return nullptr;
    ByteTexts::Text& slot = texts[0].texts[value];
    std::fill(std::begin(slot.bytes), std::end(slot.bytes), '\0');
    std::copy_n(text.data(), length, slot.bytes);
    slot.length = static_cast<uint8_t>(length);
  }
  Entry& entry = entries_[entryCount_++];
  entry.shape = shape;
  entry.separator = separator;
  entry.texts = std::move(texts);
  return entry.texts.get();
}

FieldWriter::FieldWriter(FieldDefinition& field, char separator, size_t recordSize,
                         ByteTextTables& tables)
    : field_(&field),
      format_(valueFormat(prepared(field))),
      offset_(field.offset),
      room_(std::max<size_t>(1 + maxTextLength(field.kind, format_), ByteTexts::kSlot)),
      quoted_(field.isQuoted()),
      separator_(separator),
      mayHoldLineFeeds_(field.mayHoldLineFeeds()),
      recordSize_(static_cast<uint32_t>(recordSize)) {
  ROWSPLIT_ASSERT(recordSize <= UINT32_MAX);
  if (field.offset < recordSize && showsOneByte(format_.decoder)) {
    texts_ = tables.tableFor(field, separator);
  }
}

FieldWriter FieldWriter::after(const FieldWriter& before, FieldDefinition& field,
                               ByteTextTables& tables) {
  if (!showsAlike(prepared(field), *before.field_)) {
    return FieldWriter(field, before.separator_, before.recordSize_, tables);
  }
  // The same table as `before`'s, which tableFor would find; a field without one (beyond the
  // record, or no table to be had) asks for its own as the constructor does.
  const ByteTexts* texts = nullptr;
  if (field.offset < before.recordSize_) {
    if (before.texts_ != nullptr) {
      texts = before.texts_;
    } else if (showsOneByte(before.format_.decoder)) {
      texts = tables.tableFor(field, before.separator_);
    }
  }
  return FieldWriter(before, field, texts);
}

FieldWriter::FieldWriter(const FieldWriter& before, FieldDefinition& field, const ByteTexts* texts)
    : field_(&field),
      format_(movedTo(before.format_, field.offset)),
      texts_(texts),
      offset_(field.offset),
      room_(before.room_),
      quoted_(before.quoted_),
      separator_(before.separator_),
      mayHoldLineFeeds_(before.mayHoldLineFeeds_),
      recordSize_(before.recordSize_) {}

}  // namespace rowsplit
