// The decoded value against the listing's text: what a field's decoder gives is what the
// formatter shows, for every kind and display, so that a reader of values gets the listing's
// values as data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "definitions/field_definition.h"
#include "definitions/kind_table.h"
#include "fieldvalue/field_decoder.h"

namespace rowsplit {
namespace {

using Bytes = std::vector<uint8_t>;

template <typename... Args>
std::string printed(const char* format, Args... args) {
  char text[1200];
  int length = std::snprintf(text, sizeof text, format, args...);
  EXPECT_GE(length, 0);
  EXPECT_LT(length, static_cast<int>(sizeof text));
  return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

std::string valueText(FieldDefinition field, const Bytes& record) {
  std::vector<char> text(field.maxTextLength() + 1);
  field.formatValue(RecordBytes(record), text.data());
  return std::string(text.data());
}

FieldDefinition field(FieldKind kind, Display display, uint16_t offset, uint16_t length,
                      uint16_t bitPosition, uint8_t width) {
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

TEST(DecodedValue, EveryKindAndDisplayGivesTheValueItShows) {
  // 9C FF 00 80: INT16 FF9C is -100, INT32 8000FF9C is -2147418212 or 2147549084, FLOAT a
  // negative denormal; the first 12 bits, of a BIT field, are 9CF (2511).
  const Bytes record = {0x9C, 0xFF, 0x00, 0x80, 0x41, 0x42};
  struct Case {
    FieldKind kind;
    Display display;
    ValueKind value;
    std::string text;
  };
  using D = Display;
  using K = FieldKind;
  using V = ValueKind;
  const std::string cells = "9CFF 080";
  const Case cases[] = {
      {K::none, D::none, V::none, ""},
      {K::none, D::unsigned_, V::none, ""},
      {K::none, D::hex, V::none, ""},
      {K::none, D::chars, V::none, ""},
      {K::none, D::signed_, V::none, ""},
      {K::CHAR, D::none, V::bytes, cells},
      {K::CHAR, D::unsigned_, V::bytes, cells},
      {K::CHAR, D::hex, V::bytes, cells},
      {K::CHAR, D::chars, V::text, "\x9C\xFF  "},
      {K::CHAR, D::signed_, V::bytes, cells},
      {K::INT8, D::none, V::unsigned8, " 156"},
      {K::INT8, D::unsigned_, V::unsigned8, "156"},
      {K::INT8, D::hex, V::unsigned8, "9C"},
      {K::INT8, D::chars, V::none, ""},
      {K::INT8, D::signed_, V::unsigned8, " 156"},
      {K::INT16, D::none, V::signed16, "-00100"},
      {K::INT16, D::unsigned_, V::unsigned16, "65436"},
      {K::INT16, D::hex, V::unsigned16, "FF9C"},
      {K::INT16, D::chars, V::none, ""},
      {K::INT16, D::signed_, V::signed16, "-00100"},
      {K::INT32, D::none, V::signed32, "-2147418212"},
      {K::INT32, D::unsigned_, V::unsigned32, "2147549084"},
      {K::INT32, D::hex, V::unsigned32, "8000FF9C"},
      {K::INT32, D::chars, V::none, ""},
      {K::INT32, D::signed_, V::signed32, "-2147418212"},
      {K::BIT, D::none, V::unsigned16, "2511"},
      {K::BIT, D::unsigned_, V::unsigned16, "2511"},
      {K::BIT, D::hex, V::unsigned16, "09CF"},
      {K::BIT, D::chars, V::unsigned16, "2511"},
      {K::BIT, D::signed_, V::unsigned16, "2511"},
      {K::FLOAT, D::none, V::float32, "-0.000"},
      {K::FLOAT, D::unsigned_, V::none, ""},
      {K::FLOAT, D::hex, V::unsigned8, "0000009C"},
      {K::FLOAT, D::chars, V::none, ""},
      {K::FLOAT, D::signed_, V::float32, "-0.000"},
      {K::DOUBLE, D::none, V::none, ""},
      {K::DOUBLE, D::unsigned_, V::none, ""},
      {K::DOUBLE, D::hex, V::none, ""},
      {K::DOUBLE, D::chars, V::none, ""},
      {K::DOUBLE, D::signed_, V::none, ""},
      {K::LDOUBLE, D::none, V::none, ""},
      {K::LDOUBLE, D::unsigned_, V::none, ""},
      {K::LDOUBLE, D::hex, V::none, ""},
      {K::LDOUBLE, D::chars, V::none, ""},
      {K::LDOUBLE, D::signed_, V::none, ""},
      {K::BCD, D::none, V::none, ""},
      {K::BCD, D::unsigned_, V::none, ""},
      {K::BCD, D::hex, V::none, ""},
      {K::BCD, D::chars, V::none, ""},
      {K::BCD, D::signed_, V::none, ""},
  };
  // A row for every kind and display there is.
  ASSERT_EQ(std::size(cases), kKindCount * kDisplayCount);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ASSERT_EQ(static_cast<size_t>(c.kind), i / kDisplayCount);
    ASSERT_EQ(static_cast<size_t>(c.display), i % kDisplayCount);
    SCOPED_TRACE(::testing::Message()
                 << kindKeyword(c.kind) << " display " << static_cast<int>(c.display));
    FieldDefinition f = field(c.kind, c.display, 0, c.kind == FieldKind::BIT ? 12 : 4,
                              c.kind == FieldKind::BIT ? 7 : 0, 0);
    EXPECT_EQ(static_cast<int>(FieldDecoder(f).kind()), static_cast<int>(c.value));
    EXPECT_EQ(valueText(f, record), c.text);
  }
}

// The listing's text made by printf from the decoded value, as a reader of the values would
// make it: the conversion and default width of the kind table, the bytes of a CHAR field beyond
// the record as 0.
std::string printedFromValue(const FieldDefinition& f, const FieldValue& value) {
  const DisplayFacts& shown = displayFacts(f.kind, f.display);
  bool hex = shown.conversion == Conversion::hexadecimal;
  int w = f.width != 0 ? (hex ? 2 : 1) * f.width : defaultWidth(f.kind, f.display, f.length);
  int length = static_cast<int>(value.length);
  switch (value.kind) {
    case ValueKind::none:
      return "";
    case ValueKind::text: {
      std::string characters(value.characters().begin(), value.characters().end());
      return printed("%-*.*s", length, length, characters.c_str());
    }
    case ValueKind::bytes: {
      std::string cells;
      for (size_t i = 0; i < value.length; ++i) {
        cells += printed("%2X", i < value.bytes.size() ? unsigned{value.bytes[i]} : 0u);
      }
      return cells;
    }
    case ValueKind::float32:
      return printed("%*.*f", w, w - 1, static_cast<double>(value.asFloat()));
    case ValueKind::signed16:
    case ValueKind::signed32:
      EXPECT_EQ(static_cast<int>(shown.conversion), static_cast<int>(Conversion::signedDecimal));
      return printed("%*.*d", w, w - 1, value.asSigned());
    case ValueKind::unsigned8:
    case ValueKind::unsigned16:
    case ValueKind::unsigned32:
      if (shown.conversion == Conversion::signedDecimal) {
        return printed("%*.*d", w, w - 1, static_cast<int>(value.number));
      }
      return printed(hex ? "%*.*X" : "%*.*u", w, w, value.number);
  }
  return "?";
}

TEST(DecodedValue, PrintedAsItsDisplaySaysIsTheListingsText) {
  std::mt19937 random(22);
  constexpr uint8_t kWidths[] = {0, 0, 0, 1, 2, 3, 5, 6, 11, 12};
  for (int i = 0; i < 20000; ++i) {
    FieldDefinition f =
        field(static_cast<FieldKind>(random() % kKindCount),
              static_cast<Display>(random() % kDisplayCount), static_cast<uint16_t>(random() % 12),
              static_cast<uint16_t>(random() % 26), static_cast<uint16_t>(random() % 9),
              kWidths[random() % 10]);
    // Records of 8 bytes, some of whose fields reach past the end; zero bytes end characters.
    Bytes record(8);
    for (uint8_t& byte : record) byte = static_cast<uint8_t>(random() % 4 == 0 ? 0 : random());
    FieldValue value = FieldDecoder(f).decode(RecordBytes(record));
    // printf's NaN differs among C libraries; the differential test has the program's.
    if (value.kind == ValueKind::float32 && std::isnan(value.asFloat())) continue;
    ASSERT_EQ(valueText(f, record), printedFromValue(f, value))
        << kindKeyword(f.kind) << " display " << static_cast<int>(f.display) << " offset "
        << f.offset << " length " << f.length << " bit " << f.bitPosition << " width "
        << int{f.width};
  }
}

}  // namespace
}  // namespace rowsplit
