#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

using Bytes = std::vector<uint8_t>;

struct Layout {
  FieldKind kind = FieldKind::none;
  Display display = Display::none;
  uint8_t width = 0;
  uint16_t offset = 0;
  uint16_t length = 0;
  uint16_t bitPosition = 0;
  uint8_t csv = 0;
};

FieldDefinition makeField(const Layout& layout) {
  FieldDefinition field;
  field.number = 1;
  field.kind = layout.kind;
  field.display = layout.display;
  field.width = layout.width;
  field.offset = layout.offset;
  field.length = layout.length;
  field.bitPosition = layout.bitPosition;
  field.csv = layout.csv;
  return field;
}

struct Written {
  std::string text;
  int16_t result = 0;
};

enum class Call { formatValue, fieldText };

// Runs the formatter on `record` with a buffer of maxTextLength() + 1 bytes that still holds
// an earlier text ("ZZZ..."), and checks that the text ends with a zero byte inside the buffer and
// leaves room within maxTextLength() for each of its line feeds to become CR LF. The record is
// a vector of its exact size and the buffer one of the room asked for, so that the sanitizer
// builds catch a read past the record or a write past the buffer.
Written run(FieldDefinition& field, const Bytes& record, Call call) {
  size_t room = field.maxTextLength();
  std::vector<char> buffer(room + 1, 'Z');
  Written written;
  written.result = call == Call::formatValue ? field.formatValue(RecordBytes(record), buffer.data())
                                             : field.fieldText(RecordBytes(record), buffer.data());
  auto zero = std::find(buffer.begin(), buffer.end(), '\0');
  EXPECT_NE(zero, buffer.end()) << "no zero byte ends the text";
  written.text.assign(buffer.begin(), zero);
  auto lineFeeds = std::count(written.text.begin(), written.text.end(), '\n');
  EXPECT_LE(written.text.size() + static_cast<size_t>(lineFeeds), room)
      << "the text outgrows maxTextLength()";
  return written;
}

Written formatValue(const Layout& layout, const Bytes& record) {
  FieldDefinition field = makeField(layout);
  return run(field, record, Call::formatValue);
}

// fieldText, checked against appendText, which the record line uses to write the same text
// without its zero byte.
Written fieldText(const Layout& layout, const Bytes& record) {
  FieldDefinition appending = makeField(layout);
  std::vector<char> buffer(appending.maxTextLength(), 'Z');
  char* end = appending.appendText(RecordBytes(record), buffer.data());
  FieldDefinition field = makeField(layout);
  Written written = run(field, record, Call::fieldText);
  EXPECT_EQ(std::string(buffer.data(), end), written.text) << "appendText differs from fieldText";
  return written;
}

constexpr Display kAllDisplays[] = {Display::none, Display::unsigned_, Display::hex, Display::chars,
                                    Display::signed_};
constexpr FieldKind kAllKinds[] = {
    FieldKind::none, FieldKind::CHAR,  FieldKind::INT8,   FieldKind::INT16,   FieldKind::INT32,
    FieldKind::BIT,  FieldKind::FLOAT, FieldKind::DOUBLE, FieldKind::LDOUBLE, FieldKind::BCD};

std::string displayName(Display display) {
  switch (display) {
    case Display::none:
      return "none";
    case Display::unsigned_:
      return "unsigned";
    case Display::hex:
      return "hex";
    case Display::chars:
      return "chars";
    case Display::signed_:
      return "signed";
  }
  return "?";
}

::testing::Message describe(const Layout& layout) {
  return ::testing::Message() << "kind " << static_cast<int>(layout.kind) << " display "
                              << displayName(layout.display) << " width " << int{layout.width}
                              << " offset " << layout.offset << " length " << layout.length
                              << " bitPosition " << layout.bitPosition << " csv "
                              << int{layout.csv};
}

// A case of one field on one record: the text and the number returned.
struct Case {
  Layout layout;
  Bytes record;
  std::string text;
  int16_t result;
};

void expectFormatValue(const Case& c) {
  SCOPED_TRACE(describe(c.layout));
  Written written = formatValue(c.layout, c.record);
  EXPECT_EQ(written.text, c.text);
  EXPECT_EQ(written.result, c.result);
}

void expectFieldText(const Case& c) {
  SCOPED_TRACE(describe(c.layout));
  Written written = fieldText(c.layout, c.record);
  EXPECT_EQ(written.text, c.text);
  EXPECT_EQ(written.result, c.result);
}

TEST(FieldText, IntegerValueTextsWithNoWidth) {
  struct Row {
    FieldKind kind;
    Bytes bytes;
    std::string signedText;
    std::string hexText;
    std::string unsignedText;
  };
  const Row rows[] = {
      {FieldKind::INT8, {0x07}, " 007", "07", "007"},
      {FieldKind::INT8, {0xFF}, " 255", "FF", "255"},
      {FieldKind::INT16, {0x34, 0x12}, " 04660", "1234", "04660"},
      {FieldKind::INT16, {0xFF, 0xFF}, "-00001", "FFFF", "65535"},
      {FieldKind::INT16, {0x00, 0x80}, "-32768", "8000", "32768"},
      {FieldKind::INT32, {0x01, 0x00, 0x00, 0x00}, " 0000000001", "00000001", "0000000001"},
      {FieldKind::INT32, {0xFF, 0xFF, 0xFF, 0xFF}, "-0000000001", "FFFFFFFF", "4294967295"},
      {FieldKind::INT32, {0x00, 0x00, 0x00, 0x80}, "-2147483648", "80000000", "2147483648"},
  };
  for (const Row& row : rows) {
    // The nominal width is the default width of the kind and display.
    int16_t signedWidth = row.kind == FieldKind::INT8 ? 4 : row.kind == FieldKind::INT16 ? 6 : 11;
    int16_t hexWidth = row.kind == FieldKind::INT8 ? 2 : row.kind == FieldKind::INT16 ? 4 : 8;
    int16_t unsignedWidth = row.kind == FieldKind::INT8 ? 3 : row.kind == FieldKind::INT16 ? 5 : 10;
    expectFormatValue({{row.kind, Display::none}, row.bytes, row.signedText, signedWidth});
    expectFormatValue({{row.kind, Display::signed_}, row.bytes, row.signedText, signedWidth});
    expectFormatValue({{row.kind, Display::hex}, row.bytes, row.hexText, hexWidth});
    expectFormatValue({{row.kind, Display::unsigned_}, row.bytes, row.unsignedText, unsignedWidth});
  }
}

TEST(FieldText, IntegerWidthsAndPrecisions) {
  using enum FieldKind;
  const Case cases[] = {
      // A hexadecimal width counts bytes, two digits each.
      {{INT16, Display::hex, 3}, {0x34, 0x12}, "001234", 6},
      {{INT8, Display::hex, 1}, {0x07}, "07", 2},
      {{INT8, Display::hex, 4}, {0xFF}, "000000FF", 8},
      {{INT32, Display::hex, 1}, {0x01, 0x00, 0x00, 0x00}, "01", 2},
      {{INT32, Display::hex, 3}, {0x01, 0x00, 0x00, 0x00}, "000001", 6},
      // A value longer than the width is shown whole; the nominal width is still returned.
      {{INT16, Display::signed_, 3}, {0x39, 0x30}, "12345", 3},
      {{INT16, Display::hex, 1}, {0x34, 0x12}, "1234", 2},
      {{INT32, Display::signed_, 3}, {0x00, 0x00, 0x00, 0x80}, "-2147483648", 3},
      {{INT8, Display::unsigned_, 1}, {0xFF}, "255", 1},
      // Width 1 in the signed decimal conversion has precision 0: the value 0 has no digits.
      {{INT16, Display::signed_, 1}, {0x00, 0x00}, " ", 1},
      {{INT16, Display::signed_, 1}, {0x07, 0x00}, "7", 1},
      {{INT16, Display::signed_, 1}, {0xFD, 0xFF}, "-3", 1},
      {{INT8, Display::none, 1}, {0x00}, " ", 1},
      {{INT32, Display::none, 1}, {0x00, 0x00, 0x00, 0x00}, " ", 1},
      // The unsigned conversion keeps precision w, so its 0 always has a digit.
      {{INT16, Display::unsigned_, 1}, {0x00, 0x00}, "0", 1},
      // Leading zeros come with the precision, blanks with the width.
      {{INT16, Display::signed_, 8}, {0xFB, 0xFF}, "-0000005", 8},
      {{INT16, Display::none, 2}, {0xFB, 0xFF}, "-5", 2},
      {{INT8, Display::signed_, 2}, {0x00}, " 0", 2},
      {{INT16, Display::none, 10}, {0x07, 0x00}, " 000000007", 10},
      {{INT16, Display::unsigned_, 2}, {0x07, 0x00}, "07", 2},
      {{INT32, Display::unsigned_, 12}, {0xFF, 0xFF, 0xFF, 0xFF}, "004294967295", 12},
      // INT8 is an unsigned byte in every display.
      {{INT8, Display::signed_}, {0xFF}, " 255", 4},
      {{INT8, Display::signed_, 3}, {0x80}, "128", 3},
      // INT16 and INT32 read their bytes least significant first, from the offset on.
      {{INT16, Display::hex, 0, 2}, {0xAA, 0xBB, 0x34, 0x12, 0xCC}, "1234", 4},
      {{INT32, Display::hex, 0, 1}, {0xAA, 0x78, 0x56, 0x34, 0x12}, "12345678", 8},
      {{INT8, Display::unsigned_, 0, 3}, {0, 0, 0, 42}, "042", 3},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, CharHexadecimalCells) {
  using enum Display;
  const Case cases[] = {
      // "%2X": a blank, not a zero, before a single digit.
      {{FieldKind::CHAR, none, 0, 0, 3}, {0x41, 0x0A, 0x00}, "41 A 0", 6},
      {{FieldKind::CHAR, unsigned_, 0, 0, 3}, {0x41, 0x0A, 0x00}, "41 A 0", 6},
      {{FieldKind::CHAR, hex, 0, 0, 3}, {0x41, 0x0A, 0x00}, "41 A 0", 6},
      {{FieldKind::CHAR, signed_, 0, 0, 3}, {0x41, 0x0A, 0x00}, "41 A 0", 6},
      {{FieldKind::CHAR, none, 0, 0, 5}, {0x00, 0x0F, 0x10, 0xAB, 0xFF}, " 0 F10ABFF", 10},
      // Zero bytes do not end the hexadecimal form.
      {{FieldKind::CHAR, hex, 0, 1, 3}, {0xEE, 0x00, 0x00, 0x5A}, " 0 05A", 6},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, CharCharacters) {
  const Case cases[] = {
      {{FieldKind::CHAR, Display::chars, 0, 0, 4}, {'A', '0', '0', '1'}, "A001", 4},
      // The text stops at a zero byte and is padded with blanks to the length.
      {{FieldKind::CHAR, Display::chars, 0, 0, 5}, {0x41, 0x42, 0x00, 0x43, 0x44}, "AB   ", 5},
      {{FieldKind::CHAR, Display::chars, 0, 0, 3}, {0x00, 0x41, 0x42}, "   ", 3},
      // Bytes pass unchanged: a cut double-byte character, control bytes, a line feed.
      {{FieldKind::CHAR, Display::chars, 0, 0, 2}, {0x41, 0x82, 0xA0}, "A\x82", 2},
      {{FieldKind::CHAR, Display::chars, 0, 1, 4},
       {0x00, 0x1A, 0x0A, 0x0D, 0x7F},
       "\x1A\n\r\x7F",
       4},
      // Length 0 in any display gives an empty text.
      {{FieldKind::CHAR, Display::chars, 0, 0, 0}, {0x41}, "", 0},
      {{FieldKind::CHAR, Display::none, 0, 0, 0}, {0x41}, "", 0},
      {{FieldKind::CHAR, Display::hex, 0, 0, 0}, {0x41}, "", 0},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, CharCharactersStopAtAZeroByteAnywhereInALongField) {
  // Long fields are scanned several bytes at a time: a zero byte at every position, and none.
  Bytes record(40);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>(0x80 + i);
  for (size_t zeroAt = 0; zeroAt <= 33; ++zeroAt) {
    SCOPED_TRACE(zeroAt);
    Bytes bytes = record;
    if (zeroAt < 33) bytes[1 + zeroAt] = 0x00;
    std::string expected(bytes.begin() + 1, bytes.begin() + 1 + std::min<size_t>(zeroAt, 33));
    expected.resize(33, ' ');
    FieldDefinition field = makeField({FieldKind::CHAR, Display::chars, 0, 1, 33});
    EXPECT_EQ(run(field, bytes, Call::formatValue).text, expected);
  }
}

TEST(FieldText, CharWidthBecomesTheLengthForGood) {
  const Bytes letters = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
  const Bytes early = {'A', 'B', 0, 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
  struct WidthCase {
    Layout layout;
    Bytes record;
    std::string text;
    int16_t result;
    uint16_t lengthAfter;
  };
  const WidthCase cases[] = {
      {{FieldKind::CHAR, Display::chars, 4, 0, 10}, letters, "ABCD", 4, 4},
      {{FieldKind::CHAR, Display::chars, 4, 0, 10}, early, "AB  ", 4, 4},
      {{FieldKind::CHAR, Display::hex, 3, 0, 10}, letters, "414243", 6, 3},
      {{FieldKind::CHAR, Display::none, 2, 0, 0}, letters, "4142", 4, 2},
      // A width beyond the field's bytes shows more of the record.
      {{FieldKind::CHAR, Display::chars, 6, 0, 2}, letters, "ABCDEF", 6, 6},
      {{FieldKind::CHAR, Display::chars, 4, 0, 10, 0, 1}, letters, "\"ABCD\"", 6, 4},
  };
  for (const WidthCase& c : cases) {
    SCOPED_TRACE(describe(c.layout));
    FieldDefinition field = makeField(c.layout);
    Call call = c.layout.csv != 0 ? Call::fieldText : Call::formatValue;
    Written first = run(field, c.record, call);
    EXPECT_EQ(first.text, c.text);
    EXPECT_EQ(first.result, c.result);
    EXPECT_EQ(field.length, c.lengthAfter);
    // The next record line finds the length already set.
    Written second = run(field, c.record, call);
    EXPECT_EQ(second.text, c.text);
    EXPECT_EQ(field.length, c.lengthAfter);
  }
}

TEST(FieldText, BitFieldInEveryDisplay) {
  using enum Display;
  const Bytes b5 = {0xB5};
  const Bytes b53c = {0xB5, 0x3C};
  const Case cases[] = {
      // Bits 5 to 2 of B5 are 1101: 13.
      {{FieldKind::BIT, none, 0, 0, 4, 5}, b5, "13", 2},
      {{FieldKind::BIT, unsigned_, 0, 0, 4, 5}, b5, "13", 2},
      {{FieldKind::BIT, chars, 0, 0, 4, 5}, b5, "13", 2},
      {{FieldKind::BIT, signed_, 0, 0, 4, 5}, b5, "13", 2},
      {{FieldKind::BIT, hex, 0, 0, 4, 5}, b5, "0D", 2},
      {{FieldKind::BIT, none, 0, 0, 16, 7}, b53c, "46396", 5},
      {{FieldKind::BIT, signed_, 0, 0, 16, 7}, b53c, "46396", 5},
      {{FieldKind::BIT, hex, 0, 0, 16, 7}, b53c, "B53C", 4},
      {{FieldKind::BIT, none, 0, 0, 4, 7}, {0x5F}, "05", 2},
      // Widths: characters for the decimal displays, bytes for hex.
      {{FieldKind::BIT, unsigned_, 3, 0, 4, 5}, b5, "013", 3},
      {{FieldKind::BIT, signed_, 1, 0, 4, 5}, b5, "13", 1},
      {{FieldKind::BIT, none, 1, 0, 1, 0}, {0x00}, "0", 1},
      {{FieldKind::BIT, hex, 1, 0, 16, 7}, b53c, "B53C", 2},
      {{FieldKind::BIT, hex, 3, 0, 4, 5}, b5, "00000D", 6},
      // 17 to 24 bits show the low 16 bits, five digits by default.
      {{FieldKind::BIT, none, 0, 0, 24, 7}, {0xB5, 0x3C, 0x9A}, "15514", 5},
      {{FieldKind::BIT, unsigned_, 0, 0, 24, 0}, {0xB5, 0x3C, 0x9A}, "19712", 5},
      {{FieldKind::BIT, hex, 0, 0, 24, 7}, {0xB5, 0x3C, 0x9A}, "3C9A", 4},
      // The field's offset, and its bits read from the following bytes.
      {{FieldKind::BIT, none, 0, 2, 12, 1}, {0xFF, 0xFF, 0xB5, 0x3C, 0x9A}, "1266", 4},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, BitFieldDefaultWidthsFollowTheDigitTable) {
  for (uint16_t length = 0; length <= 24; ++length) {
    SCOPED_TRACE(length);
    int16_t digits = length <= 3 ? 1 : length <= 6 ? 2 : length <= 9 ? 3 : length <= 13 ? 4 : 5;
    Written decimal = formatValue({FieldKind::BIT, Display::none, 0, 0, length, 7}, {0, 0, 0});
    EXPECT_EQ(decimal.text, std::string(static_cast<size_t>(digits), '0'));
    EXPECT_EQ(decimal.result, digits);
    int16_t hexDigits = length <= 8 ? 2 : 4;
    Written hex = formatValue({FieldKind::BIT, Display::hex, 0, 0, length, 7}, {0, 0, 0});
    EXPECT_EQ(hex.text, std::string(static_cast<size_t>(hexDigits), '0'));
    EXPECT_EQ(hex.result, hexDigits);
  }
}

TEST(FieldText, BitFieldOutOfRangeHasNoValueText) {
  const Bytes ones = {0xFF, 0xFF, 0xFF, 0xFF};
  const Case cases[] = {
      {{FieldKind::BIT, Display::none, 0, 0, 4, 8}, ones, "", 0},
      {{FieldKind::BIT, Display::hex, 0, 0, 4, 8}, ones, "", 0},
      {{FieldKind::BIT, Display::unsigned_, 3, 0, 25, 7}, ones, "", 0},
      {{FieldKind::BIT, Display::none, 0, 0, 0xFFFF, 0xFFFF}, ones, "", 0},
  };
  for (const Case& c : cases) expectFormatValue(c);
  expectFieldText({{FieldKind::BIT, Display::hex, 0, 0, 4, 8, 1}, ones, "\"\"", 2});
  expectFieldText({{FieldKind::BIT, Display::none, 0, 0, 25, 7, 1}, ones, "", 0});
}

TEST(FieldText, FloatHexShowsTheFirstByte) {
  const Bytes bytes = {0x42, 0x00, 0x00, 0x00};
  expectFormatValue({{FieldKind::FLOAT, Display::hex}, bytes, "00000042", 8});
  expectFormatValue({{FieldKind::FLOAT, Display::hex, 1}, bytes, "42", 2});
  expectFormatValue({{FieldKind::FLOAT, Display::hex, 2}, {0x00, 0x00, 0xC0, 0x3F}, "0000", 4});
  expectFormatValue({{FieldKind::FLOAT, Display::hex, 0, 1}, {0x00, 0xFE, 0xFF}, "000000FE", 8});
  expectFieldText({{FieldKind::FLOAT, Display::hex, 0, 0, 0, 0, 1}, bytes, "\"00000042\"", 10});
}

TEST(FieldText, FloatDecimalIsASinglePrecisionNumber) {
  using enum Display;
  // Four bytes least significant first: 3FC00000 is 1.5.
  const Case cases[] = {
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0xC0, 0x3F}, "1.500", 4},
      {{FieldKind::FLOAT, signed_}, {0x00, 0x00, 0xC0, 0x3F}, "1.500", 4},
      {{FieldKind::FLOAT, none, 6}, {0x00, 0x00, 0xC0, 0x3F}, "1.50000", 6},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0x10, 0xC0}, "-2.250", 4},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0x00, 0x00}, "0.000", 4},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0x00, 0x80}, "-0.000", 4},
      {{FieldKind::FLOAT, none, 0, 2}, {0xEE, 0xEE, 0x00, 0x00, 0xC8, 0x42}, "100.000", 4},
      // Width 1 has precision 0: no point, ties rounded to even as printf rounds them.
      {{FieldKind::FLOAT, none, 1}, {0x00, 0x00, 0x20, 0x40}, "2", 1},
      {{FieldKind::FLOAT, none, 1}, {0x00, 0x00, 0x60, 0x40}, "4", 1},
      // 0.1f is 0.100000001490116...
      {{FieldKind::FLOAT, signed_, 10}, {0xCD, 0xCC, 0xCC, 0x3D}, "0.100000001", 10},
      // Denormals.
      {{FieldKind::FLOAT, none}, {0x01, 0x00, 0x00, 0x00}, "0.000", 4},
      {{FieldKind::FLOAT, none}, {0x01, 0x00, 0x00, 0x80}, "-0.000", 4},
      // NaN and infinities as the C library writes them, filled to the width.
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0xC0, 0x7F}, " nan", 4},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0xC0, 0xFF}, "-nan", 4},
      {{FieldKind::FLOAT, signed_, 6}, {0x01, 0x00, 0x80, 0x7F}, "   nan", 6},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0x80, 0x7F}, " inf", 4},
      {{FieldKind::FLOAT, none}, {0x00, 0x00, 0x80, 0xFF}, "-inf", 4},
      {{FieldKind::FLOAT, none, 2}, {0x00, 0x00, 0x80, 0xFF}, "-inf", 2},
      // The largest float: 39 digits before the point.
      {{FieldKind::FLOAT, none, 1},
       {0xFF, 0xFF, 0x7F, 0x7F},
       "340282346638528859811704183484516925440",
       1},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, CombinationsWithoutValueTextAreEmpty) {
  const Bytes record = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48};
  struct Empty {
    FieldKind kind;
    Display display;
    uint16_t length;
    int16_t result;
  };
  std::vector<Empty> empties;
  for (FieldKind kind : {FieldKind::none, FieldKind::DOUBLE, FieldKind::LDOUBLE, FieldKind::BCD}) {
    for (Display display : kAllDisplays) empties.push_back({kind, display, 4, -1});
  }
  for (FieldKind kind : {FieldKind::INT8, FieldKind::INT16, FieldKind::INT32, FieldKind::FLOAT}) {
    empties.push_back({kind, Display::chars, 4, 0});
  }
  empties.push_back({FieldKind::FLOAT, Display::unsigned_, 4, 0});
  for (Display display : kAllDisplays) empties.push_back({FieldKind::CHAR, display, 0, 0});

  for (const Empty& e : empties) {
    for (uint8_t width : {0, 3}) {
      if (e.kind == FieldKind::CHAR && width != 0) continue;  // a width gives CHAR a length
      Layout layout{e.kind, e.display, width, 0, e.length};
      // The value text is empty, not what the buffer held before.
      expectFormatValue({layout, record, "", e.result});
      // In CSV mode it is "" where the field is quoted, nothing where it is not.
      layout.csv = 1;
      bool quoted = e.kind == FieldKind::CHAR || e.display == Display::hex;
      expectFieldText({layout, record, quoted ? "\"\"" : "",
                       static_cast<int16_t>(e.result + (quoted ? 2 : 0))});
    }
  }
}

TEST(FieldText, CsvQuotesCharFieldsAndTheHexDisplay) {
  using enum FieldKind;
  const Bytes a001 = {'A', '0', '0', '1'};
  const Bytes int16 = {0x34, 0x12};
  const Case cases[] = {
      {{CHAR, Display::chars, 0, 0, 4, 0, 1}, a001, "\"A001\"", 6},
      {{CHAR, Display::none, 0, 0, 3, 0, 1}, {0x41, 0x0A, 0x00}, "\"41 A 0\"", 8},
      {{CHAR, Display::signed_, 0, 0, 1, 0, 1}, a001, "\"41\"", 4},
      {{CHAR, Display::unsigned_, 0, 0, 1, 0, 1}, a001, "\"41\"", 4},
      {{INT16, Display::hex, 0, 0, 0, 0, 1}, int16, "\"1234\"", 6},
      {{INT16, Display::hex, 1, 0, 0, 0, 1}, int16, "\"1234\"", 4},
      {{INT16, Display::unsigned_, 0, 0, 0, 0, 1}, int16, "04660", 5},
      {{INT16, Display::none, 0, 0, 0, 0, 1}, int16, " 04660", 6},
      {{INT16, Display::signed_, 0, 0, 0, 0, 1}, int16, " 04660", 6},
      {{INT8, Display::hex, 0, 0, 0, 0, 1}, {0x0A}, "\"0A\"", 4},
      {{INT8, Display::signed_, 0, 0, 0, 0, 1}, {0xFF}, " 255", 4},
      {{INT32, Display::hex, 0, 0, 0, 0, 1}, {1, 0, 0, 0}, "\"00000001\"", 10},
      {{INT32, Display::unsigned_, 0, 0, 0, 0, 1}, {1, 0, 0, 0}, "0000000001", 10},
      {{BIT, Display::hex, 0, 0, 4, 5, 1}, {0xB5}, "\"0D\"", 4},
      {{BIT, Display::unsigned_, 0, 0, 4, 5, 1}, {0xB5}, "13", 2},
      {{BIT, Display::chars, 0, 0, 4, 5, 1}, {0xB5}, "13", 2},
      {{FLOAT, Display::none, 0, 0, 0, 0, 1}, {0x00, 0x00, 0xC0, 0x3F}, "1.500", 4},
      // Quotes and commas inside a CHAR field are not escaped.
      {{CHAR, Display::chars, 0, 0, 5, 0, 1}, {'a', '"', 'b', ',', 'c'}, "\"a\"b,c\"", 7},
      {{CHAR, Display::chars, 0, 0, 2, 0, 1}, {'"', '"'}, "\"\"\"\"", 4},
      // In text mode nothing is quoted.
      {{CHAR, Display::chars, 0, 0, 4}, a001, "A001", 4},
      {{CHAR, Display::hex, 0, 0, 2}, a001, "4130", 4},
      {{INT16, Display::hex}, int16, "1234", 4},
      {{BIT, Display::hex, 0, 0, 4, 5}, {0xB5}, "0D", 2},
  };
  for (const Case& c : cases) expectFieldText(c);
}

TEST(FieldText, FieldsPastTheRecordEndReadZeros) {
  // A record of 8 bytes whose last two are 34 12; the fields reach beyond it.
  const Bytes record = {0, 0, 0, 0, 0, 0, 0x34, 0x12};
  using enum FieldKind;
  const Case cases[] = {
      {{INT16, Display::none, 0, 7}, record, " 00018", 6},
      {{INT16, Display::hex, 0, 8}, record, "0000", 4},
      {{INT32, Display::hex, 0, 6}, record, "00001234", 8},
      {{INT32, Display::signed_, 0, 0xFFFF}, record, " 0000000000", 11},
      {{INT8, Display::hex, 0, 8}, record, "00", 2},
      {{CHAR, Display::hex, 0, 6, 4}, record, "3412 0 0", 8},
      {{CHAR, Display::chars, 0, 6, 4}, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "GH  ", 4},
      {{CHAR, Display::chars, 0, 100, 3}, record, "   ", 3},
      {{CHAR, Display::hex, 2, 0xFFFF}, record, " 0 0", 4},
      {{BIT, Display::none, 0, 7, 16, 7}, record, "04608", 5},
      {{BIT, Display::hex, 0, 9, 8, 7}, record, "00", 2},
      {{FLOAT, Display::hex, 0, 8}, record, "00000000", 8},
      // 00 34 12 and then nothing: the float 0x00123400 is tiny.
      {{FLOAT, Display::none, 0, 5}, record, "0.000", 4},
      {{FLOAT, Display::none, 0, 0xFFFF}, record, "0.000", 4},
  };
  for (const Case& c : cases) expectFormatValue(c);
}

TEST(FieldText, LongTextsAreWrittenWhole) {
  // A record of 4 bytes, FLT_MAX as a float. A text area of 2 x 4 + 3 = 11 bytes, enough for the
  // whole record in quoted hexadecimal cells, is too small for every one of these texts.
  const Bytes record = {0xFF, 0xFF, 0x7F, 0x7F};
  const Bytes letters = {'A', 'B', 'C', 'D'};
  const std::string fltMax = "340282346638528859811704183484516925440";
  struct LongCase {
    Layout layout;
    Bytes record;
    size_t size;
    std::string head;
    std::string tail;
    int16_t result;
  };
  using enum FieldKind;
  const LongCase cases[] = {
      {{INT8, Display::none, 255}, record, 255, " 0", "000255", 255},
      {{INT8, Display::hex, 255}, record, 510, "00", "0000FF", 510},
      {{INT8, Display::unsigned_, 255}, record, 255, "00", "000255", 255},
      {{INT16, Display::signed_, 255}, record, 255, "-0", "000001", 255},
      {{INT32, Display::none, 255}, record, 255, " 0", "02139095039", 255},
      {{INT32, Display::unsigned_, 255}, record, 255, "00", "02139095039", 255},
      {{INT32, Display::hex, 255}, record, 510, "00", "007F7FFFFF", 510},
      // 11 characters: that text area would have no room left for the zero byte.
      {{INT32, Display::none}, {0xFF, 0xFF, 0xFF, 0xFF}, 11, "-0", "0000000001", 11},
      {{BIT, Display::unsigned_, 255, 0, 16, 7}, record, 255, "00", "065535", 255},
      {{BIT, Display::hex, 255, 0, 16, 7}, record, 510, "00", "00FFFF", 510},
      {{FLOAT, Display::hex, 255}, record, 510, "00", "0000FF", 510},
      // 39 digits, the point, 254 decimals.
      {{FLOAT, Display::none, 255}, record, 294, fltMax + ".0", "000000", 255},
      {{FLOAT, Display::signed_, 255},
       {0xFF, 0xFF, 0x7F, 0xFF},
       295,
       "-" + fltMax + ".0",
       "000000",
       255},
      {{FLOAT, Display::none, 255}, {0x00, 0x00, 0xC0, 0x7F}, 255, "   ", "   nan", 255},
      // A CHAR width beyond the record: the bytes beyond it read as 0.
      {{CHAR, Display::chars, 255, 0, 4}, letters, 255, "ABCD ", "     ", 255},
      {{CHAR, Display::hex, 255, 0, 4}, record, 510, "FFFF7F7F 0", " 0 0", 510},
      {{CHAR, Display::chars, 0, 0, 300}, letters, 300, "ABCD ", "     ", 300},
      // Quoted, two more.
      {{INT32, Display::hex, 255, 0, 0, 0, 1}, record, 512, "\"00", "7F7FFFFF\"", 512},
      {{CHAR, Display::hex, 255, 0, 4, 0, 1}, record, 512, "\"FFFF7F7F 0", " 0 0\"", 512},
      {{CHAR, Display::chars, 255, 0, 4, 0, 1}, letters, 257, "\"ABCD ", "    \"", 257},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(describe(c.layout));
    Written written = fieldText(c.layout, c.record);
    EXPECT_EQ(written.text.size(), c.size);
    EXPECT_TRUE(written.text.starts_with(c.head)) << written.text;
    EXPECT_TRUE(written.text.ends_with(c.tail)) << written.text;
    EXPECT_EQ(written.result, c.result);
  }
}

TEST(FieldText, EveryTextFitsMaxTextLength) {
  // A sweep over kinds, displays, widths and extreme records; run() checks the room and the
  // zero byte on each. A number's text is at least its nominal width, a CHAR text exactly it.
  const Bytes records[] = {
      {0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x0A, 0x0A, 0x0A, 0x0A},
      {0xFF, 0xFF, 0x7F, 0x7F}, {0xFF, 0xFF, 0x7F, 0xFF}, {0x01, 0x00, 0x80, 0xFF},
  };
  for (FieldKind kind : kAllKinds) {
    for (Display display : kAllDisplays) {
      for (uint8_t width : {0, 1, 2, 3, 7, 8, 16, 100, 254, 255}) {
        for (uint16_t length : {0, 1, 4, 16, 24, 300}) {
          for (uint16_t bitPosition : {0, 7}) {
            for (uint8_t csv : {0, 1}) {
              for (const Bytes& record : records) {
                Layout layout{kind, display, width, 0, length, bitPosition, csv};
                FieldDefinition field = makeField(layout);
                Written written = run(field, record, Call::fieldText);
                int quotes =
                    (csv != 0 && (kind == FieldKind::CHAR || display == Display::hex)) ? 2 : 0;
                if (kind == FieldKind::CHAR) {
                  EXPECT_EQ(written.text.size(), static_cast<size_t>(written.result));
                } else if (written.result - quotes > 0) {
                  EXPECT_GE(written.text.size(), static_cast<size_t>(written.result));
                }
                // The case is named only when it fails: naming each one costs more than the test.
                if (::testing::Test::HasFailure()) {
                  ADD_FAILURE() << describe(layout) << " record " << int{record[0]} << " "
                                << int{record[1]} << " " << int{record[2]} << " " << int{record[3]};
                  return;
                }
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace rowsplit
