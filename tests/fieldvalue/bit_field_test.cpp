#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

FieldDefinition bitField(uint16_t offset, uint16_t bitPosition, uint16_t length) {
  FieldDefinition field;
  field.kind = FieldKind::BIT;
  field.offset = offset;
  field.bitPosition = bitPosition;
  field.length = length;
  return field;
}

// The record lives in a vector of exactly its size, so that a read past its end is a read past
// the end of an allocation (which the sanitizer builds report).
uint16_t extract(const FieldDefinition& field, const std::vector<uint8_t>& record) {
  uint16_t value = 0xDEAD;
  EXPECT_EQ(field.extractBits(RecordBytes(record), value), 0);
  return value;
}

TEST(ExtractBits, TakesTheFieldsBitsFirstBitMostSignificant) {
  // B5 3C 9A is 10110101 00111100 10011010.
  struct Case {
    uint16_t bitPosition;
    uint16_t length;
    uint16_t value;
  };
  const Case cases[] = {
      {7, 1, 1},   {0, 1, 1},  {5, 4, 13},    {3, 3, 2},
      {7, 8, 181}, {2, 6, 41}, {1, 12, 1266}, {7, 16, 46396},
  };
  const std::vector<uint8_t> record = {0xB5, 0x3C, 0x9A};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bitPosition " << c.bitPosition << " length " << c.length);
    EXPECT_EQ(extract(bitField(0, c.bitPosition, c.length), record), c.value);
  }
}

TEST(ExtractBits, StartsAtTheFieldsOffset) {
  const std::vector<uint8_t> record = {0xFF, 0x00, 0xB5, 0x3C, 0x9A, 0xFF};
  EXPECT_EQ(extract(bitField(2, 1, 12), record), 1266);
  EXPECT_EQ(extract(bitField(2, 7, 16), record), 46396);
  EXPECT_EQ(extract(bitField(4, 7, 8), record), 0x9A);
}

TEST(ExtractBits, WholeByteAtBitSevenLengthEight) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::vector<uint8_t> record = {static_cast<uint8_t>(byte), 0xFF, 0xFF};
    EXPECT_EQ(extract(bitField(0, 7, 8), record), byte);
  }
}

TEST(ExtractBits, SixteenBitsTakeTheFirstByteMostSignificant) {
  // An INT16 on the same bytes would be 0x3412.
  EXPECT_EQ(extract(bitField(0, 7, 16), {0x12, 0x34}), 4660);
}

TEST(ExtractBits, BitsOutsideTheFieldDoNotMatter) {
  // bitPosition 5, length 4 are bits 5 to 2 of the first byte: 1101 gives 13 whatever the rest.
  for (int others = 0; others < 16; ++others) {
    uint8_t first = static_cast<uint8_t>(0b00110100 | (others & 0b11) | (others & 0b1100) << 4);
    for (uint8_t following : {0x00, 0x5A, 0xFF}) {
      SCOPED_TRACE(::testing::Message()
                   << "first " << int{first} << " following " << int{following});
      EXPECT_EQ(extract(bitField(0, 5, 4), {first, following, following}), 13);
    }
  }
}

TEST(ExtractBits, LengthZeroIsZeroAtEveryBitPosition) {
  for (uint16_t bitPosition = 0; bitPosition <= 7; ++bitPosition) {
    SCOPED_TRACE(bitPosition);
    EXPECT_EQ(extract(bitField(0, bitPosition, 0), {0xFF, 0xFF, 0xFF}), 0);
  }
}

TEST(ExtractBits, LengthsAboveSixteenKeepTheLowSixteenBits) {
  const std::vector<uint8_t> record = {0xB5, 0x3C, 0x9A};
  EXPECT_EQ(extract(bitField(0, 7, 24), record), 15514);  // 0x3C9A
  // Seven bits beyond the third byte count as 0: 1 00111100 1001101|0000000.
  EXPECT_EQ(extract(bitField(0, 0, 24), record), 19712);  // 0x4D00
  // 17 bits from bit 7: 10110101 00111100 1, of which the low 16 are 0110101001111001.
  EXPECT_EQ(extract(bitField(0, 7, 17), record), 0x6A79);
  EXPECT_EQ(extract(bitField(0, 7, 20), record), 0x53C9);
}

TEST(ExtractBits, FieldInTheLastByteReadsThatByteAlone) {
  // The record ends with the field's byte: bits 3 to 0 of 0xB5 are 0101.
  const std::vector<uint8_t> record = {0x00, 0x00, 0xB5};
  EXPECT_EQ(extract(bitField(2, 3, 4), record), 5);
  EXPECT_EQ(extract(bitField(2, 7, 8), record), 0xB5);
  EXPECT_EQ(extract(bitField(2, 0, 1), record), 1);
  const std::vector<uint8_t> single = {0x5F};
  EXPECT_EQ(extract(bitField(0, 7, 4), single), 5);
}

TEST(ExtractBits, BitsBeyondTheRecordReadAsZero) {
  // Sixteen bits from the last byte: the byte after it, which the record lacks, counts as 0.
  EXPECT_EQ(extract(bitField(2, 7, 16), {0x00, 0x00, 0xB5}), 0xB500);
  EXPECT_EQ(extract(bitField(1, 3, 12), {0x00, 0xB5}), 0x500);
  EXPECT_EQ(extract(bitField(3, 7, 8), {0x00, 0x00, 0xB5}), 0);
  EXPECT_EQ(extract(bitField(0, 7, 16), {}), 0);
  // Fields that start in the second-to-last byte and would run on past the last one.
  EXPECT_EQ(extract(bitField(0, 7, 24), {0xB5, 0x3C}), 0x3C00);
  EXPECT_EQ(extract(bitField(1, 0, 17), {0x00, 0xB5, 0x3C}), 0x3C00);
}

TEST(ExtractBits, OutOfRangeBitPositionOrLengthGivesZero) {
  const std::vector<uint8_t> record = {0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    uint16_t bitPosition;
    uint16_t length;
  };
  const Case cases[] = {{8, 1}, {15, 8}, {0xFFFF, 4}, {7, 25}, {0, 0xFFFF}, {8, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bitPosition " << c.bitPosition << " length " << c.length);
    EXPECT_EQ(extract(bitField(0, c.bitPosition, c.length), record), 0);
  }
}

TEST(ExtractBits, LeavesTheFieldUnchanged) {
  const FieldDefinition field = bitField(1, 5, 4);
  extract(field, {0x00, 0xB5});
  EXPECT_EQ(field.offset, 1);
  EXPECT_EQ(field.bitPosition, 5);
  EXPECT_EQ(field.length, 4);
}

TEST(ExtractBits, FieldEntryInheritsIt) {
  FieldEntry entry;
  entry.kind = FieldKind::BIT;
  entry.bitPosition = 1;
  entry.length = 12;
  const FieldDefinition& asDefinition = entry;
  const std::vector<uint8_t> record = {0xB5, 0x3C, 0x9A};
  EXPECT_EQ(extract(asDefinition, record), 1266);
}

}  // namespace
}  // namespace rowsplit
