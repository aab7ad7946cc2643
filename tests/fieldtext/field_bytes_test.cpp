// The bytes a field reads, checked against the formatter itself: a bit outside them never
// changes the field's text.
#include "fieldtext/field_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

// The csv member is not set here, so it keeps the value FieldDefinition starts with.
FieldDefinition field(FieldKind kind, uint16_t offset, uint16_t length, uint16_t bitPosition = 0,
                      Display display = Display::none, uint8_t width = 0) {
  FieldDefinition f;
  f.number = 1;
  f.kind = kind;
  f.offset = offset;
  f.length = length;
  f.bitPosition = bitPosition;
  f.display = display;
  f.width = width;
  return f;
}

TEST(FieldBytes, AreTheBytesItsKindAndDisplayRead) {
  struct Case {
    const char* name;
    FieldDefinition field;
    FieldBytes bytes;
  };
  // Expected values are offset, count, firstBit and bitCount, where firstBit counts from the most
  // significant bit of the first byte. Bit position 5 therefore gives firstBit 7 - 5 = 2. The
  // bytes of a BIT field stop at three: 24 bits from position 0 start at bit 7 and keep only 24 -
  // 7 = 17. A nonzero CHAR width replaces the length, while INT kinds ignore the length.
  const Case cases[] = {
      {"CHAR", field(FieldKind::CHAR, 2, 3), {2, 3, 0, 24}},
      {"CHAR in chars", field(FieldKind::CHAR, 2, 3, 0, Display::chars), {2, 3, 0, 24}},
      {"CHAR whose width is its length",
       field(FieldKind::CHAR, 2, 10, 0, Display::chars, 4),
       {2, 4, 0, 32}},
      {"CHAR of length 0", field(FieldKind::CHAR, 2, 0), {}},
      {"INT8", field(FieldKind::INT8, 5, 9), {5, 1, 0, 8}},
      {"INT16", field(FieldKind::INT16, 5, 1, 0, Display::hex), {5, 2, 0, 16}},
      {"INT16 in chars shows nothing", field(FieldKind::INT16, 5, 2, 0, Display::chars), {}},
      {"INT32", field(FieldKind::INT32, 65535, 4), {65535, 4, 0, 32}},
      {"BIT in one byte", field(FieldKind::BIT, 1, 4, 5), {1, 1, 2, 4}},
      {"BIT over two bytes", field(FieldKind::BIT, 1, 6, 2), {1, 2, 5, 6}},
      {"BIT of 16 bits from bit 7", field(FieldKind::BIT, 0, 16, 7), {0, 2, 0, 16}},
      {"BIT that leaves the window", field(FieldKind::BIT, 0, 24, 0), {0, 3, 7, 17}},
      {"BIT of length 0", field(FieldKind::BIT, 0, 0, 3), {}},
      {"BIT past bit 7", field(FieldKind::BIT, 0, 4, 8), {}},
      {"FLOAT in hex", field(FieldKind::FLOAT, 3, 4, 0, Display::hex), {3, 1, 0, 8}},
      {"FLOAT as a number", field(FieldKind::FLOAT, 3, 4), {3, 4, 0, 32}},
      {"FLOAT unsigned shows nothing", field(FieldKind::FLOAT, 3, 4, 0, Display::unsigned_), {}},
      {"DOUBLE", field(FieldKind::DOUBLE, 0, 8), {}},
      {"no kind", field(FieldKind::none, 0, 8), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All four members are compared even when nothing is read, so a field without text must give a
    // default FieldBytes and not keep its own offset.
    FieldBytes bytes = fieldBytes(c.field);
    EXPECT_EQ(bytes.offset, c.bytes.offset);
    EXPECT_EQ(bytes.count, c.bytes.count);
    EXPECT_EQ(bytes.firstBit, c.bytes.firstBit);
    EXPECT_EQ(bytes.bitCount, c.bytes.bitCount);
  }
}

// Takes the field by value because formatting can change it: a CHAR width overwrites the length.
// The caller's field thus stays the same for every call.
std::string textOf(FieldDefinition field, const std::array<uint8_t, 16>& record) {
  std::string text(field.maxTextLength() + 1, '\0');
  char* end = field.appendText(RecordBytes(record.data(), record.size()), text.data());
  // appendText returns the end of what it wrote, and the unused room is cut off so that texts
  // compare by content alone.
  text.resize(static_cast<size_t>(end - text.data()));
  return text;
}

TEST(FieldBytes, NoOtherBitChangesTheTextAndEveryReadBitOfANumberDoes) {
  // The fixed seed repeats the same fields on each run of a build. Compilers may order the
  // random() arguments below differently and so draw other fields.
  std::mt19937 random(16);
  constexpr FieldKind kKinds[] = {FieldKind::CHAR,  FieldKind::INT8, FieldKind::INT16,
                                  FieldKind::INT32, FieldKind::BIT,  FieldKind::FLOAT};
  constexpr Display kDisplays[] = {Display::none, Display::unsigned_, Display::hex, Display::chars,
                                   Display::signed_};
  for (int i = 0; i < 3000; ++i) {
    // The ranges go past the valid ones on purpose: bit position 8 and BIT length 25 have no text,
    // and offset 13 with length 25 runs beyond the 16-byte record.
    FieldDefinition f =
        field(kKinds[random() % std::size(kKinds)], static_cast<uint16_t>(random() % 14),
              static_cast<uint16_t>(random() % 26), static_cast<uint16_t>(random() % 9),
              kDisplays[random() % std::size(kDisplays)],
              static_cast<uint8_t>(random() % 3 == 0 ? random() % 6 : 0));
    std::array<uint8_t, 16> record;
    for (uint8_t& byte : record) byte = static_cast<uint8_t>(random() | 0x01);  // no zero byte
    FieldBytes bytes = fieldBytes(f);
    SCOPED_TRACE(::testing::Message()
                 << "kind " << static_cast<int>(f.kind) << " display "
                 << static_cast<int>(f.display) << " offset " << f.offset << " length " << f.length
                 << " bit " << f.bitPosition << " width " << int{f.width});
    std::string text = textOf(f, record);
    // Bits whose change must change the text: every bit read, for the kinds whose text tells
    // their value whole.
    bool whole = f.kind != FieldKind::CHAR && f.kind != FieldKind::FLOAT &&
                 !(f.kind == FieldKind::BIT && f.length > 16);
    for (uint32_t bit = 0; bit < 8 * record.size(); ++bit) {
      std::array<uint8_t, 16> changed = record;
      // Bits are numbered from the top of byte 0, as firstBit is: bit 10 is mask 0x20 of byte 1.
      changed[bit / 8] ^= static_cast<uint8_t>(0x80 >> (bit % 8));
      // Since the lowest bit is set in every byte, only 0x01 can become zero here.
      if (changed[bit / 8] == 0) continue;  // a zero byte ends a CHAR field's characters
      // Offset 1, firstBit 2 and bitCount 4 cover bits 10 to 13. With bitCount 0 the range is
      // empty, so no bit may change the text.
      uint64_t first = 8ull * bytes.offset + bytes.firstBit;
      bool read = bit >= first && bit < first + bytes.bitCount;
      bool differs = textOf(f, changed) != text;
      if (!read) {
        EXPECT_FALSE(differs) << "bit " << bit << " is not read, yet changes the text";
      } else if (whole) {
        // FLOAT is exempt because rounding can hide a low bit, and a BIT field over 16 bits
        // because it shows only its low 16.
        EXPECT_TRUE(differs) << "bit " << bit << " is read, yet never changes the text";
      }
    }
    // Checked after the bit loop, so the first failing field still reports all its wrong bits.
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace rowsplit
