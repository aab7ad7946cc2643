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
std::string written(const FieldWriter& writer, RecordBytes record) {
  std::vector<char> out(writer.room(), 'Z');
  char* end = writer.write(record, out.data());
  EXPECT_LE(end - out.data(), static_cast<std::ptrdiff_t>(out.size()));
  return std::string(out.data(), end);
}
std::string written(const FieldWriter& writer, const Bytes& record) {
  return written(writer, RecordBytes(record));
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
  // Each field beside its separator, as a member: a vector destroys its elements one by one,
  // which clang warns of for a class with virtual functions and no virtual destructor.
  struct SeparatedField {
    FieldDefinition field;
    char separator;
  };
  std::vector<SeparatedField> fields;
  for (const Shape& shape : kShapes) {
    for (Display display : {Display::none, Display::hex}) {
      for (uint8_t width : {0, 2}) {
        for (uint8_t csv : {0, 1}) {
          for (char separator : {' ', ','}) {
            for (uint16_t offset : {0, 1}) {
              fields.push_back({makeField(shape, display, width, csv, offset), separator});
            }
          }
        }
      }
    }
  }
  std::vector<FieldWriter> writers;
  writers.reserve(fields.size());
  for (SeparatedField& field : fields) {
    writers.emplace_back(field.field, field.separator, kRecordSize, tables);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!matchesForEveryByte(writers[i], fields[i].field, fields[i].separator, kRecordSize)) {
      return;
    }
  }
}

TEST(FieldWriter, OneMadeAfterAnotherWritesAsOneMadeAnew) {
  // Pairs of fields that differ in one thing each: the second writer, made after the first, must
  // take over only what the two share. The records hold every byte value at every offset, and
  // the texts are compared with those of a writer made anew, which the tests above compare with
  // the formatter.
  struct Case {
    const char* what;
    FieldDefinition before;
    FieldDefinition field;
  };
  constexpr size_t kRecordSize = 6;
  auto field = [](FieldKind kind, Display display, uint8_t width, uint16_t length,
                  uint16_t bitPosition, uint8_t csv, uint16_t offset) {
    return makeField({kind, bitPosition, length}, display, width, csv, offset);
  };
  constexpr FieldKind INT8 = FieldKind::INT8;
  constexpr FieldKind INT16 = FieldKind::INT16;
  constexpr FieldKind INT32 = FieldKind::INT32;
  constexpr FieldKind BIT = FieldKind::BIT;
  constexpr FieldKind CHAR = FieldKind::CHAR;
  constexpr FieldKind FLOAT = FieldKind::FLOAT;
  constexpr Display none = Display::none;
  constexpr Display hex = Display::hex;
  constexpr Display chars = Display::chars;
  constexpr Display unsigned_ = Display::unsigned_;
  const Case cases[] = {
      {"alike, next offset", field(INT8, none, 0, 1, 0, 0, 0), field(INT8, none, 0, 1, 0, 0, 1)},
      {"alike, beyond the record", field(INT8, hex, 0, 1, 0, 0, 5),
       field(INT8, hex, 0, 1, 0, 0, 6)},
      {"alike, back within the record", field(INT8, hex, 0, 1, 0, 0, 9),
       field(INT8, hex, 0, 1, 0, 0, 2)},
      {"kind", field(INT8, none, 0, 1, 0, 0, 0), field(INT16, none, 0, 2, 0, 0, 1)},
      {"display", field(INT8, none, 0, 1, 0, 0, 0), field(INT8, hex, 0, 1, 0, 0, 1)},
      {"width", field(INT8, unsigned_, 0, 1, 0, 0, 0), field(INT8, unsigned_, 5, 1, 0, 0, 1)},
      {"CSV flag", field(INT8, hex, 0, 1, 0, 0, 0), field(INT8, hex, 0, 1, 0, 1, 1)},
      {"bit position", field(BIT, none, 0, 3, 7, 0, 0), field(BIT, none, 0, 3, 4, 0, 1)},
      {"bit length", field(BIT, hex, 0, 3, 7, 0, 0), field(BIT, hex, 0, 12, 7, 0, 1)},
      {"bits within a byte, then across two", field(BIT, none, 0, 4, 3, 0, 0),
       field(BIT, none, 0, 4, 2, 0, 1)},
      {"CHAR length", field(CHAR, chars, 0, 2, 0, 0, 0), field(CHAR, chars, 0, 4, 0, 0, 1)},
      {"CHAR cells length", field(CHAR, none, 0, 1, 0, 0, 0), field(CHAR, none, 0, 3, 0, 0, 2)},
      // The width becomes the length of the second field too, which then shows as the first.
      {"CHAR width as length", field(CHAR, chars, 0, 2, 0, 0, 0),
       field(CHAR, chars, 2, 5, 0, 0, 3)},
      {"FLOAT after INT32", field(INT32, none, 0, 4, 0, 0, 0), field(FLOAT, none, 0, 4, 0, 0, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (char separator : {' ', ','}) {
      ByteTextTables tables;
      FieldDefinition before = c.before;
      FieldWriter first(before, separator, kRecordSize, tables);
      FieldDefinition field = c.field;
      FieldWriter after = FieldWriter::after(first, field, tables);
      FieldDefinition alone = c.field;
      ByteTextTables ownTables;
      FieldWriter anew(alone, separator, kRecordSize, ownTables);
      EXPECT_EQ(field.length, alone.length);
      EXPECT_EQ(after.room(), anew.room());
      EXPECT_EQ(after.mayHoldLineFeeds(), anew.mayHoldLineFeeds());
      for (int value = 0; value < 256; ++value) {
        // Bytes follow the record in memory, so that a field beyond the record's end that read
        // them would not find the zeros it has to show.
        Bytes bytes(kRecordSize + 8, 0xA5);
        for (size_t i = 0; i < kRecordSize; ++i) bytes[i] = static_cast<uint8_t>(value + 37 * i);
        RecordBytes record(bytes.data(), kRecordSize);
        ASSERT_EQ(written(after, record), written(anew, record)) << "value " << value;
      }
      // The first writer is left as it was.
      EXPECT_TRUE(matchesForEveryByte(first, before, separator, kRecordSize));
    }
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
