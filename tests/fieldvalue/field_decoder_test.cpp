#include "fieldvalue/field_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "definitions/field_definition.h"
#include "definitions/kind_table.h"

namespace rowsplit {
namespace {

using Bytes = std::vector<uint8_t>;

FieldDefinition field(FieldKind kind, Display display, uint16_t offset, uint16_t length,
                      uint16_t bitPosition = 0, uint8_t width = 0) {
  FieldDefinition f;
  f.number = 1;
  f.kind = kind;
  f.display = display;
  f.offset = offset;
  f.length = length;
  f.bitPosition = bitPosition;
  f.width = width;
  return f;
}

std::string bytesOf(RecordBytes bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(FieldDecoder, NumbersAsTheirKindAndDisplayTakeThem) {
  struct Case {
    const char* name;
    FieldDefinition field;
    Bytes record;  // exactly the record: a read past it is a read past the vector
    ValueKind kind;
    uint32_t number;
  };
  constexpr Display none = Display::none;
  constexpr Display hex = Display::hex;
  constexpr Display unsigned_ = Display::unsigned_;
  constexpr Display signed_ = Display::signed_;
  const Case cases[] = {
      {"INT8 is a byte in the signed displays too",
       field(FieldKind::INT8, signed_, 1, 1),
       {0x00, 0xFE},
       ValueKind::unsigned8,
       0xFE},
      {"INT16 signed, sign-extended",
       field(FieldKind::INT16, none, 0, 2),
       {0xFE, 0xFF},
       ValueKind::signed16,
       0xFFFFFFFE},
      {"INT16 positive",
       field(FieldKind::INT16, signed_, 0, 2),
       {0x34, 0x12},
       ValueKind::signed16,
       0x1234},
      {"INT16 in hex is unsigned",
       field(FieldKind::INT16, hex, 0, 2),
       {0xFE, 0xFF},
       ValueKind::unsigned16,
       0xFFFE},
      {"INT16 unsigned",
       field(FieldKind::INT16, unsigned_, 0, 2),
       {0x00, 0x80},
       ValueKind::unsigned16,
       0x8000},
      {"INT32 least significant byte first",
       field(FieldKind::INT32, unsigned_, 0, 4),
       {0x01, 0x02, 0x03, 0x04},
       ValueKind::unsigned32,
       0x04030201},
      {"INT32 signed",
       field(FieldKind::INT32, none, 1, 4),
       {0xAA, 0x00, 0x00, 0x00, 0x80},
       ValueKind::signed32,
       0x80000000},
      {"INT32 half past the record's end",
       field(FieldKind::INT32, hex, 2, 4),
       {0xAA, 0xAA, 0x34, 0x12},
       ValueKind::unsigned32,
       0x1234},
      {"INT16 wholly past the record's end",
       field(FieldKind::INT16, none, 4, 2),
       {0xFF, 0xFF, 0xFF, 0xFF},
       ValueKind::signed16,
       0},
      {"FLOAT as an IEEE-754 single",
       field(FieldKind::FLOAT, none, 0, 4),
       {0x00, 0x00, 0x80, 0x3F},
       ValueKind::float32,
       0x3F800000},
      {"FLOAT in hex is its first byte",
       field(FieldKind::FLOAT, hex, 0, 4),
       {0x42, 0x01, 0x02, 0x03},
       ValueKind::unsigned8,
       0x42},
      {"BIT of 8 bits is a byte",
       field(FieldKind::BIT, none, 0, 8, 7),
       {0xB5, 0x3C},
       ValueKind::unsigned8,
       0xB5},
      {"BIT of 9 bits",
       field(FieldKind::BIT, hex, 0, 9, 7),
       {0xB5, 0x3C},
       ValueKind::unsigned16,
       0x16A},
      {"BIT of 16 bits, first byte most significant",
       field(FieldKind::BIT, unsigned_, 0, 16, 7),
       {0xB5, 0x3C},
       ValueKind::unsigned16,
       0xB53C},
      {"BIT of 24 bits keeps its low 16",
       field(FieldKind::BIT, none, 0, 24, 7),
       {0xB5, 0x3C, 0x9A},
       ValueKind::unsigned16,
       0x3C9A},
      {"BIT of no bits", field(FieldKind::BIT, none, 0, 0, 3), {0xFF}, ValueKind::unsigned8, 0},
      {"BIT in the chars display is a number",
       field(FieldKind::BIT, Display::chars, 0, 4, 5),
       {0xB5},
       ValueKind::unsigned8,
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldDecoder decoder(c.field);
    FieldValue value = decoder.decode(RecordBytes(c.record));
    EXPECT_EQ(static_cast<int>(decoder.kind()), static_cast<int>(c.kind));
    EXPECT_EQ(static_cast<int>(value.kind), static_cast<int>(c.kind));
    EXPECT_EQ(value.number, c.number);
    EXPECT_TRUE(value.bytes.empty());
  }
}

TEST(FieldDecoder, SignedAndFloatValuesAsTheyAreTaken) {
  Bytes record = {0x00, 0x80, 0x00, 0x00, 0x80, 0xBF};
  EXPECT_EQ(FieldDecoder(field(FieldKind::INT16, Display::none, 0, 2))
                .decode(RecordBytes(record))
                .asSigned(),
            -32768);
  EXPECT_EQ(FieldDecoder(field(FieldKind::FLOAT, Display::signed_, 2, 4))
                .decode(RecordBytes(record))
                .asFloat(),
            -1.0f);
}

TEST(FieldDecoder, CharFieldsGiveTheirBytes) {
  struct Case {
    const char* name;
    FieldDefinition field;
    Bytes record;
    ValueKind kind;
    std::string bytes;       // those within the record
    uint32_t length;         // those the field shows
    std::string characters;  // of a text
  };
  using std::string_literals::operator""s;
  const Case cases[] = {
      {"chars: a text, every byte kept",
       field(FieldKind::CHAR, Display::chars, 1, 5),
       {'Z', 'A', 'B', 0, 'C', 'D', 'Z'},
       ValueKind::text,
       "AB\0CD"s,
       5,
       "AB"},
      {"hex cells: bytes",
       field(FieldKind::CHAR, Display::hex, 0, 3),
       {'A', '\n', 0},
       ValueKind::bytes,
       "A\n\0"s,
       3,
       ""},
      {"the width is the length",
       field(FieldKind::CHAR, Display::none, 0, 10, 0, 2),
       {'A', 'B', 'C'},
       ValueKind::bytes,
       "AB",
       2,
       ""},
      {"past the record's end",
       field(FieldKind::CHAR, Display::chars, 2, 4),
       {0, 0, 'A', 'B'},
       ValueKind::text,
       "AB",
       4,
       "AB"},
      {"wholly past the record's end",
       field(FieldKind::CHAR, Display::signed_, 9, 3),
       {'A'},
       ValueKind::bytes,
       "",
       3,
       ""},
      {"no bytes as characters: an empty text",
       field(FieldKind::CHAR, Display::chars, 0, 0),
       {'A'},
       ValueKind::text,
       "",
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldDecoder decoder(c.field);
    FieldValue value = decoder.decode(RecordBytes(c.record));
    EXPECT_EQ(static_cast<int>(value.kind), static_cast<int>(c.kind));
    EXPECT_EQ(bytesOf(value.bytes), c.bytes);
    EXPECT_EQ(value.length, c.length);
    EXPECT_EQ(value.number, 0u);
    if (c.kind == ValueKind::text) {
      EXPECT_EQ(bytesOf(value.characters()), c.characters);
    }
  }
}

TEST(FieldDecoder, CombinationsThatShowNoTextGiveNoValue) {
  struct Case {
    const char* name;
    FieldDefinition field;
  };
  const Case cases[] = {
      {"INT8 chars", field(FieldKind::INT8, Display::chars, 0, 1)},
      {"INT16 chars", field(FieldKind::INT16, Display::chars, 0, 2)},
      {"INT32 chars", field(FieldKind::INT32, Display::chars, 0, 4)},
      {"FLOAT chars", field(FieldKind::FLOAT, Display::chars, 0, 4)},
      {"FLOAT unsigned", field(FieldKind::FLOAT, Display::unsigned_, 0, 4)},
      {"CHAR of no bytes in hex", field(FieldKind::CHAR, Display::hex, 0, 0)},
      {"CHAR of no bytes", field(FieldKind::CHAR, Display::none, 0, 0)},
      {"BIT from bit 8", field(FieldKind::BIT, Display::none, 0, 4, 8)},
      {"BIT of 25 bits", field(FieldKind::BIT, Display::hex, 0, 25, 7)},
      {"DOUBLE", field(FieldKind::DOUBLE, Display::none, 0, 8)},
      {"LDOUBLE", field(FieldKind::LDOUBLE, Display::hex, 0, 10)},
      {"BCD", field(FieldKind::BCD, Display::unsigned_, 0, 4)},
      {"no kind", field(FieldKind::none, Display::signed_, 0, 4)},
  };
  const Bytes record = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x11, 0x22};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldDecoder decoder(c.field);
    EXPECT_EQ(static_cast<int>(decoder.kind()), static_cast<int>(ValueKind::none));
    EXPECT_EQ(static_cast<int>(decoder.source()), static_cast<int>(ValueSource::none));
    EXPECT_EQ(decoder.byteCount(), 0u);
    FieldValue value = decoder.decode(RecordBytes(record));
    EXPECT_EQ(static_cast<int>(value.kind), static_cast<int>(ValueKind::none));
    EXPECT_EQ(value.number, 0u);
    EXPECT_TRUE(value.bytes.empty());
  }
}

TEST(FieldDecoder, OneMovedToAnotherOffsetDecodesThere) {
  const Bytes record = {0x01, 0x02, 0x03, 0x04};
  FieldDecoder decoder(field(FieldKind::INT16, Display::hex, 0, 2));
  FieldDecoder moved = decoder.atOffset(2);
  EXPECT_EQ(moved.decode(RecordBytes(record)).number, 0x0403u);
  EXPECT_EQ(moved, FieldDecoder(field(FieldKind::INT16, Display::hex, 2, 2)));
  EXPECT_EQ(decoder.decode(RecordBytes(record)).number, 0x0201u);
}

}  // namespace
}  // namespace rowsplit
