// Turning one field of one record into its text.
#include "definitions/field_definition.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "fieldtext/number_text.h"

namespace rowsplit {

namespace {

enum class Conversion : uint8_t {
  nothing,          // no value text at all
  signedDecimal,    // "%*.*d"
  unsignedDecimal,  // "%*.*u"
  hexadecimal,      // "%*.*X"
  fixedPoint,       // "%*.*f"
};

// A number's conversion with its minimum width w and precision.
struct NumberFormat {
  Conversion conversion = Conversion::nothing;
  int width = 0;
  int precision = 0;
};

// Default widths of the decimal displays: for `display`, the width when the field gives none.
constexpr NumberFormat signedFormat(int defaultWidth, uint8_t width) {
  int w = width != 0 ? width : defaultWidth;
  return {Conversion::signedDecimal, w, w - 1};
}
constexpr NumberFormat unsignedFormat(int defaultWidth, uint8_t width) {
  int w = width != 0 ? width : defaultWidth;
  return {Conversion::unsignedDecimal, w, w};
}
// A hexadecimal width counts bytes, two digits each.
constexpr NumberFormat hexFormat(int defaultDigits, uint8_t width) {
  int w = width != 0 ? 2 * width : defaultDigits;
  return {Conversion::hexadecimal, w, w};
}

// The decimal digits of the largest value of `bits` bits, the default width of a BIT field in
// the decimal displays. Fields of 17 to 24 bits show their low 16 bits, so they get 5 too.
constexpr int bitFieldDigits(unsigned bits) {
  if (bits <= 3) return 1;
  if (bits <= 6) return 2;
  if (bits <= 9) return 3;
  if (bits <= 13) return 4;
  return 5;
}

// How the integer kinds show in each display: a conversion by kind and display, with the
// default widths of the listing format.
NumberFormat integerFormat(Display display, uint8_t width, int signedWidth, int hexDigits,
                           int unsignedWidth) {
  switch (display) {
    case Display::none:
    case Display::signed_:
      return signedFormat(signedWidth, width);
    case Display::hex:
      return hexFormat(hexDigits, width);
    case Display::unsigned_:
      return unsignedFormat(unsignedWidth, width);
    case Display::chars:
      break;
  }
  return {};
}

// The bytes of `record` from `at` on, least significant first, 0 beyond its end.
uint32_t littleEndian(RecordBytes record, size_t at, size_t count) {
  uint32_t value = 0;
  if (at + count <= record.size()) {
    for (size_t i = count; i-- > 0;) value = value << 8 | record[at + i];
    return value;
  }
  for (size_t i = count; i-- > 0;) {
    value = value << 8 | (at + i < record.size() ? record[at + i] : 0u);
  }
  return value;
}

// The conversion of the number kinds; see the table of default widths in the listing format.
NumberFormat numberFormat(FieldKind kind, Display display, uint8_t width, uint16_t length,
                          uint16_t bitPosition) {
  switch (kind) {
    case FieldKind::INT8:
      return integerFormat(display, width, 4, 2, 3);
    case FieldKind::INT16:
      return integerFormat(display, width, 6, 4, 5);
    case FieldKind::INT32:
      return integerFormat(display, width, 11, 8, 10);
    case FieldKind::BIT:
      if (bitPosition > 7 || length > 24) return {};
      if (display == Display::hex) return hexFormat(length <= 8 ? 2 : 4, width);
      return unsignedFormat(bitFieldDigits(length), width);
    case FieldKind::FLOAT:
      if (display == Display::hex) return hexFormat(8, width);
      if (display == Display::none || display == Display::signed_) {
        int w = width != 0 ? width : 4;
        return {Conversion::fixedPoint, w, w - 1};
      }
      return {};
    default:
      return {};
  }
}

}  // namespace

int16_t FieldDefinition::formatValue(RecordBytes record, char* text) {
  *appendValue(record, text) = '\0';
  return nominalWidth();
}

int16_t FieldDefinition::fieldText(RecordBytes record, char* text) {
  *appendText(record, text) = '\0';
  return static_cast<int16_t>(nominalWidth() + (isQuoted() ? 2 : 0));
}

char* FieldDefinition::appendText(RecordBytes record, char* out) {
  if (!isQuoted()) return appendValue(record, out);
  *out++ = '"';
  out = appendValue(record, out);
  *out++ = '"';
  return out;
}

bool FieldDefinition::isQuoted() const {
  return csv != 0 && (kind == FieldKind::CHAR || display == Display::hex);
}

char* FieldDefinition::appendValue(RecordBytes record, char* out) {
  if (kind == FieldKind::CHAR) return appendCharField(record, out);
  return appendNumber(record, out);
}

char* FieldDefinition::appendCharField(RecordBytes record, char* out) {
  if (width != 0) length = width;
  // Bytes beyond the record's end read as 0.
  RecordBytes bytes = offset < record.size() ? record.subspan(offset) : RecordBytes();
  bytes = bytes.first(std::min<size_t>(length, bytes.size()));
  if (display == Display::chars) {
    // "%-*.*s": up to the first zero byte, padded with blanks to the length.
    size_t shown = static_cast<size_t>(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin());
    std::copy_n(bytes.begin(), shown, out);
    std::memset(out + shown, ' ', length - shown);
    return out + length;
  }
  size_t available = bytes.size();
  for (size_t i = 0; i < available; ++i) out = writeHexCell(out, bytes[i]);
  for (size_t i = available; i < length; ++i) out = writeHexCell(out, 0);
  return out;
}

char* FieldDefinition::appendNumber(RecordBytes record, char* out) const {
  NumberFormat format = numberFormat(kind, display, width, length, bitPosition);
  uint32_t value = 0;
  switch (kind) {
    case FieldKind::INT8:
      value = littleEndian(record, offset, 1);
      break;
    case FieldKind::INT16:
      value = littleEndian(record, offset, 2);
      // The signed displays take the two bytes as a 16-bit signed number.
      if (format.conversion == Conversion::signedDecimal) {
        value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(value)));
      }
      break;
    case FieldKind::INT32:
      value = littleEndian(record, offset, 4);
      break;
    case FieldKind::BIT: {
      uint16_t bits;
      extractBits(record, bits);
      value = bits;
      break;
    }
    case FieldKind::FLOAT:
      // The hex display shows the first byte alone; the decimal ones the IEEE-754 single.
      value = littleEndian(record, offset, format.conversion == Conversion::hexadecimal ? 1 : 4);
      break;
    default:
      break;
  }
  switch (format.conversion) {
    case Conversion::signedDecimal:
      return writeSignedDecimal(out, static_cast<int32_t>(value), format.width, format.precision);
    case Conversion::unsignedDecimal:
      return writeUnsignedDecimal(out, value, format.width, format.precision);
    case Conversion::hexadecimal:
      return writeHexadecimal(out, value, format.width, format.precision);
    case Conversion::fixedPoint:
      return writeFixedPoint(out, std::bit_cast<float>(value), format.width, format.precision);
    case Conversion::nothing:
      break;
  }
  return out;
}

int16_t FieldDefinition::nominalWidth() const {
  if (kind == FieldKind::CHAR) {
    unsigned shown = width != 0 ? width : length;
    return static_cast<int16_t>(display == Display::chars ? shown : 2 * shown);
  }
  switch (kind) {
    case FieldKind::none:
    case FieldKind::DOUBLE:
    case FieldKind::LDOUBLE:
    case FieldKind::BCD:
      return -1;
    default:
      return static_cast<int16_t>(numberFormat(kind, display, width, length, bitPosition).width);
  }
}

size_t FieldDefinition::maxTextLength() const {
  constexpr size_t kQuotes = 2;
  if (kind == FieldKind::CHAR) {
    // Two bytes per byte shown: a hexadecimal cell, or a character that may be a line feed.
    size_t shown = width != 0 ? width : length;
    return 2 * shown + kQuotes;
  }
  // A number's text is its width, or longer by at most a float's 39 digits before the point,
  // its sign and the point (the precision stays below the width).
  constexpr size_t kBeyondWidth = 48;
  int w = numberFormat(kind, display, width, length, bitPosition).width;
  return static_cast<size_t>(w) + kBeyondWidth + kQuotes;
}

}  // namespace rowsplit
