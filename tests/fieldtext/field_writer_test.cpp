#include "fieldtext/field_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

using Bytes = std::vector<uint8_t>;

// The separator and the formatter's own text for `field` on `record`: what the writer must give.
std::string formatted(FieldDefinition field, char separator, const Bytes& record) {
  std::vector<char> text(field.maxTextLength() + 1);
  field.fieldText(RecordBytes(record), text.data());
  return separator + std::string(text.data());
}

// What `writer` writes for `record`, in a buffer of exactly its room().
std::string written(const FieldWriter& writer, const Bytes& record) {
  std::vector<char> out(writer.room(), 'Z');
  char* end = writer.write(RecordBytes(record), out.data());
  EXPECT_LE(end - out.data(), static_cast<std::ptrdiff_t>(out.size()));
  return std::string(out.data(), end);
}

struct Shape {
  FieldKind kind;
  uint16_t bitPosition = 0;
  uint16_t length = 0;
};

// The fields whose text depends on one byte, and beside them fields that read more: BIT fields
// that cross into the next byte, FLOAT in the decimal displays, INT16. The BIT fields of length 4
// differ in their bit position alone.
const Shape kShapes[] = {
    {FieldKind::BIT, 5, 4}, {FieldKind::BIT, 3, 4},  {FieldKind::BIT, 2, 4},
    {FieldKind::INT8},      {FieldKind::FLOAT},      {FieldKind::BIT, 7, 1},
    {FieldKind::BIT, 7, 8}, {FieldKind::BIT, 0, 1},  {FieldKind::BIT, 7, 0},
    {FieldKind::BIT, 8, 4}, {FieldKind::BIT, 7, 25}, {FieldKind::BIT, 7, 9},
    {FieldKind::BIT, 0, 2}, {FieldKind::BIT, 7, 16}, {FieldKind::INT16},
};
const Display kDisplays[] = {Display::none, Display::unsigned_, Display::hex, Display::chars,
                             Display::signed_};

FieldDefinition makeField(const Shape& shape, Display display, uint8_t width, uint8_t csv,
                          uint16_t offset) {
  FieldDefinition field;
  field.number = 1;
  field.kind = shape.kind;
  field.display = display;
  field.width = width;
  field.csv = csv;
  field.offset = offset;
  field.bitPosition = shape.bitPosition;
  field.length = shape.length;
  return field;
}

// Compares `writer` with the formatter over every value of the byte at the field's offset, the
// next byte changing with it; returns false after the first difference.
bool matchesForEveryByte(const FieldWriter& writer, const FieldDefinition& field, char separator,
                         size_t recordSize) {
  for (int byte = 0; byte < 256; ++byte) {
    // 0xA5 in the high byte of a float makes it a negative number: "-0.000", not "0.000".
    Bytes record(recordSize, 0xA5);
    if (field.offset < recordSize) record[field.offset] = static_cast<uint8_t>(byte);
    if (field.offset + 1u < recordSize) record[field.offset + 1u] = static_cast<uint8_t>(~byte);
    std::string expected = formatted(field, separator, record);
    std::string actual = written(writer, record);
    if (actual != expected) {
      ADD_FAILURE() << "kind " << static_cast<int>(field.kind) << " bitPosition "
                    << field.bitPosition << " length " << field.length << " display "
                    << static_cast<int>(field.display) << " width " << int{field.width} << " csv "
                    << int{field.csv} << " separator '" << separator << "' offset " << field.offset
                    << " byte " << byte << ": \"" << actual << "\", formatter: \"" << expected
                    << "\"";
      return false;
    }
  }
  return true;
}

TEST(FieldWriter, MatchesTheFormatterForEveryByte) {
  constexpr size_t kRecordSize = 5;
  for (const Shape& shape : kShapes) {
    for (Display display : kDisplays) {
      for (uint8_t width : {0, 1, 2, 6, 7}) {
        for (uint8_t csv : {0, 1}) {
          // The last byte of the record, and offsets beyond it, where the bytes read as 0.
          for (uint16_t offset : {0, 1, 4, 5, 100}) {
            FieldDefinition field = makeField(shape, display, width, csv, offset);
            char separator = csv != 0 ? ',' : ' ';
            ByteTextTables tables;
            FieldWriter writer(field, separator, kRecordSize, tables);
            EXPECT_FALSE(writer.mayHoldLineFeeds());
            if (!matchesForEveryByte(writer, field, separator, kRecordSize)) return;
          }
        }
      }
    }
  }
}

TEST(FieldWriter, FieldsSharingTablesKeepTheirOwnTexts) {
  // One set of tables for fields that differ in one thing each, and for more ways of showing a
  // byte than the tables take.
  constexpr size_t kRecordSize = 2;
  ByteTextTables tables;
  std::vector<FieldDefinition> fields;
  std::vector<char> separators;
  for (const Shape& shape : kShapes) {
    for (Display display : {Display::none, Display::hex}) {
      for (uint8_t width : {0, 2}) {
        for (uint8_t csv : {0, 1}) {
          for (char separator : {' ', ','}) {
            for (uint16_t offset : {0, 1}) {
              fields.push_back(makeField(shape, display, width, csv, offset));
              separators.push_back(separator);
            }
          }
        }
      }
    }
  }
  std::vector<FieldWriter> writers;
  writers.reserve(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    writers.emplace_back(fields[i], separators[i], kRecordSize, tables);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!matchesForEveryByte(writers[i], fields[i], separators[i], kRecordSize)) return;
  }
}

TEST(FieldWriter, CharFieldKeepsTakingItsWidthAsLength) {
  FieldDefinition field;
  field.number = 1;
  field.kind = FieldKind::CHAR;
  field.display = Display::chars;
  field.width = 2;
  field.length = 4;
  ByteTextTables tables;
  FieldWriter writer(field, ' ', 4, tables);
  EXPECT_TRUE(writer.mayHoldLineFeeds());
  EXPECT_EQ(written(writer, {'A', '\n', 'C', 'D'}), " A\n");
  EXPECT_EQ(field.length, 2);
}

}  // namespace
}  // namespace rowsplit
