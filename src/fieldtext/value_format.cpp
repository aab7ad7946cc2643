#include "fieldtext/value_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "fieldtext/number_text.h"

namespace rowsplit {

namespace {

// The kCount bytes of `record` from `at` on, least significant first, 0 beyond its end.
template <size_t kCount>
uint32_t littleEndian(RecordBytes record, size_t at) {
  if (at + kCount <= record.size()) {
    // Spelled out byte by byte, which compilers turn into one load.
    const uint8_t* bytes = record.data() + at;
    if constexpr (kCount == 1) {
      return bytes[0];
    } else if constexpr (kCount == 2) {
      return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8;
    } else {
      static_assert(kCount == 4);
      return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
             uint32_t{bytes[3]} << 24;
    }
  }
  uint32_t value = 0;
  for (size_t i = kCount; i-- > 0;) {
    value = value << 8 | (at + i < record.size() ? record[at + i] : 0u);
  }
  return value;
}

// The number a field takes from `kSource`.
template <ValueSource kSource>
uint32_t readNumber(const FieldDefinition& field, RecordBytes record) {
  if constexpr (kSource == ValueSource::byte) {
    return littleEndian<1>(record, field.offset);
  } else if constexpr (kSource == ValueSource::signedWord16) {
    auto word = static_cast<int16_t>(littleEndian<2>(record, field.offset));
    return static_cast<uint32_t>(static_cast<int32_t>(word));
  } else if constexpr (kSource == ValueSource::word16) {
    return littleEndian<2>(record, field.offset);
  } else if constexpr (kSource == ValueSource::word32) {
    return littleEndian<4>(record, field.offset);
  } else {
    static_assert(kSource == ValueSource::bits);
    uint16_t value;
    field.extractBits(record, value);
    return value;
  }
}

// One writer for each pair of source and conversion, so that the record loop makes no choice
// that the field's format has made once already.
template <ValueSource kSource, Conversion kConversion>
char* writeNumber(const ValueFormat& format, const FieldDefinition& field, RecordBytes record,
                  char* out) {
  uint32_t value = readNumber<kSource>(field, record);
  if constexpr (kConversion == Conversion::signedDecimal) {
    return writeSignedDecimal(out, static_cast<int32_t>(value), format.width, format.precision,
                              format.maxDigits);
  } else if constexpr (kConversion == Conversion::unsignedDecimal) {
    return writeUnsignedDecimal(out, value, format.width, format.precision, format.maxDigits);
  } else if constexpr (kConversion == Conversion::hexadecimal) {
    return writeHexadecimal(out, value, format.width, format.precision, format.maxDigits);
  } else {
    static_assert(kConversion == Conversion::fixedPoint);
    return writeFixedPoint(out, std::bit_cast<float>(value), format.width, format.precision);
  }
}

// The usual shape of a default width: the precision is the most digits that the source can
// hold, and the width adds only a sign position to signed numbers. The text then has a fixed
// length: the sign position, then every digit the source can hold, zero-padded.
template <ValueSource kSource, Conversion kConversion, int kDigits>
char* writeFixedLengthNumber(const ValueFormat&, const FieldDefinition& field, RecordBytes record,
                             char* out) {
  uint32_t value = readNumber<kSource>(field, record);
  if constexpr (kConversion == Conversion::hexadecimal) {
    return writeZeroPaddedHex<kDigits>(out, value);
  } else {
    if constexpr (kConversion == Conversion::signedDecimal) {
      bool negative = static_cast<int32_t>(value) < 0;
      *out++ = negative ? '-' : ' ';
      if (negative) value = 0u - value;
    }
    return writeZeroPaddedDecimal<kDigits>(out, value);
  }
}

template <ValueSource kSource, Conversion kConversion>
constexpr ValueWriter fixedLengthWriter() {
  constexpr bool kHex = kConversion == Conversion::hexadecimal;
  constexpr int kDigits = kSource == ValueSource::byte     ? (kHex ? 2 : 3)
                          : kSource == ValueSource::word32 ? (kHex ? 8 : 10)
                                                           : (kHex ? 4 : 5);
  return &writeFixedLengthNumber<kSource, kConversion, kDigits>;
}

// The writer of a number from `kSource` in `kConversion`, with width and precision.
template <ValueSource kSource, Conversion kConversion>
ValueWriter numberWriter(int width, int precision, int maxDigits) {
  bool signedNumber = kConversion == Conversion::signedDecimal;
  if (precision == maxDigits && width == precision + (signedNumber ? 1 : 0)) {
    return fixedLengthWriter<kSource, kConversion>();
  }
  return &writeNumber<kSource, kConversion>;
}

template <Conversion kConversion>
ValueWriter numberWriter(ValueSource source, int width, int precision, int maxDigits) {
  switch (source) {
    case ValueSource::byte:
      return numberWriter<ValueSource::byte, kConversion>(width, precision, maxDigits);
    case ValueSource::signedWord16:
      return numberWriter<ValueSource::signedWord16, kConversion>(width, precision, maxDigits);
    case ValueSource::word16:
      return numberWriter<ValueSource::word16, kConversion>(width, precision, maxDigits);
    case ValueSource::word32:
      return numberWriter<ValueSource::word32, kConversion>(width, precision, maxDigits);
    case ValueSource::bits:
      return numberWriter<ValueSource::bits, kConversion>(width, precision, maxDigits);
    case ValueSource::none:
      break;
  }
  return nullptr;
}

// A CHAR field's bytes from its offset on, as many as `format` shows, those beyond the record's
// end as 0.
RecordBytes charFieldBytes(const ValueFormat& format, const FieldDefinition& field,
                           RecordBytes record) {
  RecordBytes bytes = field.offset < record.size() ? record.subspan(field.offset) : RecordBytes();
  return bytes.first(std::min(static_cast<size_t>(format.width), bytes.size()));
}

// "%-*.*s": the bytes up to the first zero byte, padded with blanks to the length.
char* writeCharacters(const ValueFormat& format, const FieldDefinition& field, RecordBytes record,
                      char* out) {
  RecordBytes bytes = charFieldBytes(format, field, record);
  size_t shown = 0;
  // Eight bytes at a time while none of them is zero, then byte by byte.
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighBits = 0x8080808080808080;
  while (shown + 8 <= bytes.size()) {
    uint64_t eight;
    std::memcpy(&eight, bytes.data() + shown, 8);
    if (((eight - kOnes) & ~eight & kHighBits) != 0) break;  // a zero byte among them
    std::memcpy(out + shown, &eight, 8);
    shown += 8;
  }
  while (shown < bytes.size() && bytes[shown] != 0) {
    out[shown] = static_cast<char>(bytes[shown]);
    ++shown;
  }
  return std::fill_n(out + shown, static_cast<size_t>(format.width) - shown, ' ');
}

char* writeCells(const ValueFormat& format, const FieldDefinition& field, RecordBytes record,
                 char* out) {
  RecordBytes bytes = charFieldBytes(format, field, record);
  out = writeHexCells(out, bytes.data(), bytes.size());
  for (size_t i = bytes.size(); i < static_cast<size_t>(format.width); ++i) {
    out = writeHexCell(out, 0);
  }
  return out;
}

// The most decimal digits of a number from `source`: 255, 65535 (bit fields included) or
// 4294967295; hexadecimal numbers have two digits per byte.
constexpr int decimalDigits(ValueSource source) {
  switch (source) {
    case ValueSource::byte:
      return 3;
    case ValueSource::word32:
      return 10;
    default:
      return 5;
  }
}
constexpr int hexDigits(ValueSource source) {
  switch (source) {
    case ValueSource::byte:
      return 2;
    case ValueSource::word32:
      return 8;
    default:
      return 4;
  }
}

// The displays' conversions with their default width when the field gives none. A decimal
// width counts characters, a hexadecimal one bytes (two digits each).
ValueFormat signedFormat(ValueSource source, int defaultWidth, uint8_t width) {
  int w = width != 0 ? width : defaultWidth;
  int digits = decimalDigits(source);
  return {.conversion = Conversion::signedDecimal,
          .source = source,
          .width = w,
          .precision = w - 1,
          .nominalWidth = w,
          .maxDigits = digits,
          .writer = numberWriter<Conversion::signedDecimal>(source, w, w - 1, digits)};
}
ValueFormat unsignedFormat(ValueSource source, int defaultWidth, uint8_t width) {
  int w = width != 0 ? width : defaultWidth;
  int digits = decimalDigits(source);
  return {.conversion = Conversion::unsignedDecimal,
          .source = source,
          .width = w,
          .precision = w,
          .nominalWidth = w,
          .maxDigits = digits,
          .writer = numberWriter<Conversion::unsignedDecimal>(source, w, w, digits)};
}
ValueFormat hexFormat(ValueSource source, int defaultDigits, uint8_t width) {
  int w = width != 0 ? 2 * width : defaultDigits;
  int digits = hexDigits(source);
  return {.conversion = Conversion::hexadecimal,
          .source = source,
          .width = w,
          .precision = w,
          .nominalWidth = w,
          .maxDigits = digits,
          .writer = numberWriter<Conversion::hexadecimal>(source, w, w, digits)};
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

// The integer kinds: one test for the signed displays, one for hex, one for unsigned; the
// chars display has no conversion.
ValueFormat integerFormat(Display display, uint8_t width, ValueSource source,
                          ValueSource signedSource, int signedWidth, int hexDigits,
                          int unsignedWidth) {
  switch (display) {
    case Display::none:
    case Display::signed_:
      return signedFormat(signedSource, signedWidth, width);
    case Display::hex:
      return hexFormat(source, hexDigits, width);
    case Display::unsigned_:
      return unsignedFormat(source, unsignedWidth, width);
    case Display::chars:
      break;
  }
  return {};
}

}  // namespace

ValueFormat valueFormat(const FieldDefinition& field) {
  switch (field.kind) {
    case FieldKind::CHAR: {
      int shown = field.width != 0 ? field.width : field.length;
      if (field.display == Display::chars) {
        return {.conversion = Conversion::characters,
                .width = shown,
                .nominalWidth = shown,
                .writer = &writeCharacters};
      }
      return {.conversion = Conversion::hexCells,
              .width = shown,
              .nominalWidth = 2 * shown,
              .writer = &writeCells};
    }
    case FieldKind::INT8:
      // A byte shows as 0 to 255 in the signed displays too.
      return integerFormat(field.display, field.width, ValueSource::byte, ValueSource::byte, 4, 2,
                           3);
    case FieldKind::INT16:
      return integerFormat(field.display, field.width, ValueSource::word16,
                           ValueSource::signedWord16, 6, 4, 5);
    case FieldKind::INT32:
      return integerFormat(field.display, field.width, ValueSource::word32, ValueSource::word32, 11,
                           8, 10);
    case FieldKind::BIT:
      if (field.bitPosition > 7 || field.length > 24) return {};
      if (field.display == Display::hex) {
        return hexFormat(ValueSource::bits, field.length <= 8 ? 2 : 4, field.width);
      }
      return unsignedFormat(ValueSource::bits, bitFieldDigits(field.length), field.width);
    case FieldKind::FLOAT:
      // The hex display shows the first byte alone; the signed ones the IEEE-754 single.
      if (field.display == Display::hex) return hexFormat(ValueSource::byte, 8, field.width);
      if (field.display == Display::none || field.display == Display::signed_) {
        int w = field.width != 0 ? field.width : 4;
        return {.conversion = Conversion::fixedPoint,
                .source = ValueSource::word32,
                .width = w,
                .precision = w - 1,
                .nominalWidth = w,
                .writer = &writeNumber<ValueSource::word32, Conversion::fixedPoint>};
      }
      return {};
    case FieldKind::none:
    case FieldKind::DOUBLE:
    case FieldKind::LDOUBLE:
    case FieldKind::BCD:
      break;
  }
  return {.nominalWidth = -1};
}

}  // namespace rowsplit
