// A listed field's separator and text as the record loop writes them, prepared once per run. A
// field whose text depends on one byte of the record alone (INT8, FLOAT in hex, a BIT field
// within one byte) copies it from a table of its 256 texts, made in advance by the formatter
// itself; every other field is formatted anew for each record.
#ifndef ROWSPLIT_FIELDTEXT_FIELD_WRITER_H_
#define ROWSPLIT_FIELDTEXT_FIELD_WRITER_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/allocation.h"
#include "base/contract.h"
#include "definitions/field_definition.h"
#include "fieldtext/value_format.h"

namespace rowsplit {

// The 256 texts, separator first, of one way of showing a single byte.
struct ByteTexts {
  static constexpr size_t kSlot = 15;
  struct Text {
    char bytes[kSlot];
    uint8_t length;
  };
  Text texts[256];
};

// The tables of a run, shared by the fields that show alike, so that a few of them serve
// thousands of fields.
class ByteTextTables {
 public:
  // Beyond this many different ways of showing a byte, fields are formatted anew.
  static constexpr size_t kMaxTables = 64;

  // The table of `field`'s texts after `separator`, or null when the field's texts do not fit
  // a table's slots, there are too many tables already, or the memory cannot be had; the field
  // is then formatted anew for every record, with the same texts.
  // REQUIRES: the field's text depends on the byte at its offset alone.
  const ByteTexts* tableFor(const FieldDefinition& field, char separator);

 private:
  struct Entry {
    FieldDefinition shape;  // the field at offset 0
    char separator = ' ';
    OwnedArray<ByteTexts> texts;
  };
  std::array<Entry, kMaxTables> entries_;
  size_t entryCount_ = 0;
};

class FieldWriter {
 public:
  // Prepares `field` for records of `recordSize` bytes, with `separator` before its text. A
  // CHAR field's width becomes its length here, as the formatter would make it on the first
  // record. REQUIRES: `field` and `tables` outlive the writer.
  FieldWriter(FieldDefinition& field, char separator, size_t recordSize, ByteTextTables& tables);

  // The writer that the constructor above makes of `field` with `before`'s separator and record
  // size, where `before` was made with `tables`. A field that is shown as `before`'s is (the same
  // kind, display, width, length, bit position and CSV flag, as most fields of a wide definition
  // are) takes over its format, room and table instead of working them out anew.
  // REQUIRES: `field`, `before`'s field and `tables` outlive the writer.
  static FieldWriter after(const FieldWriter& before, FieldDefinition& field,
                           ByteTextTables& tables);

  // The most bytes write() needs at its `out`.
  size_t room() const { return room_; }

  // True when the text may hold line feeds, which the output still has to turn into CR LF.
  bool mayHoldLineFeeds() const { return mayHoldLineFeeds_; }

  // Writes the separator and the field's text for `record` at `out`; returns their end.
  // REQUIRES: record.size() is the record size given above; room() bytes at `out`.
  char* write(RecordBytes record, char* out) const {
    ROWSPLIT_ASSERT(record.size() == recordSize_);
    if (texts_ != nullptr) {
      const ByteTexts::Text& text = texts_->texts[record[offset_]];
      std::memcpy(out, text.bytes, ByteTexts::kSlot);
      return out + text.length;
    }
    *out++ = separator_;
    return writeText(format_, quoted_, *field_, record, out);
  }

 private:
  // `before` moved to `field`, shown as before's field is, with `texts` as its table.
  FieldWriter(const FieldWriter& before, FieldDefinition& field, const ByteTexts* texts);

  FieldDefinition* field_ = nullptr;
  ValueFormat format_;
  const ByteTexts* texts_ = nullptr;
  size_t offset_ = 0;
  size_t room_ = 0;
  // The small members last, in one word, which keeps the writer at 80 bytes on 64-bit systems:
  // the record loop steps through an array of writers, and a step the compiler cannot make of
  // an address's scale (88 bytes, say) cost that loop a register and 3 instructions a field.
  bool quoted_ = false;
  char separator_ = ' ';
  bool mayHoldLineFeeds_ = false;
  // The record size given, which write() checks its record against.
  uint32_t recordSize_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_FIELDTEXT_FIELD_WRITER_H_
