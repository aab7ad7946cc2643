#include "fieldtext/value_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "fieldtext/number_text.h"

namespace rowsplit {

namespace {

// The most digits of a number of `bits` bits: in decimal, those of its largest value (255,
// 65535, 4294967295), which also bound a signed number's magnitude; in hexadecimal, one per four
// bits.
constexpr int decimalDigits(unsigned bits) {
  uint64_t largest = bits == 0 ? 0 : (uint64_t{1} << bits) - 1;
  int digits = 1;
  while (largest >= 10) {
    largest /= 10;
    ++digits;
  }
  return digits;
}
constexpr int hexDigits(unsigned bits) { return static_cast<int>(bits / 4); }

// One writer for each pair of source and conversion, so that the record loop makes no choice
// that the field's format has made once already.
template <ValueSource kSource, Conversion kConversion>
char* writeNumber(const ValueFormat& format, RecordBytes record, char* out) {
  uint32_t value = format.decoder.number<kSource>(record);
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
char* writeFixedLengthNumber(const ValueFormat& format, RecordBytes record, char* out) {
  uint32_t value = format.decoder.number<kSource>(record);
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

// The most digits of a number from `source` in `conversion`'s base; 0 for the fixed point,
// whose digits are not bounded so.
constexpr int maxDigitsOf(ValueSource source, Conversion conversion) {
  if (conversion == Conversion::fixedPoint) return 0;
  unsigned bits = sourceBits(source);
  return conversion == Conversion::hexadecimal ? hexDigits(bits) : decimalDigits(bits);
}

// The writer of a number and the most digits it can have.
struct NumberWriter {
  ValueWriter writer = nullptr;
  int maxDigits = 0;
};

// The writer of a number from `kSource` in `kConversion`, with width and precision.
template <ValueSource kSource, Conversion kConversion>
NumberWriter numberWriter(int width, int precision) {
  constexpr int kDigits = maxDigitsOf(kSource, kConversion);
  if constexpr (kConversion == Conversion::fixedPoint) {
    // A float is read from four bytes alone.
    if constexpr (kSource != ValueSource::word32) return {};
  } else {
    bool signedNumber = kConversion == Conversion::signedDecimal;
    if (precision == kDigits && width == precision + (signedNumber ? 1 : 0)) {
      return {&writeFixedLengthNumber<kSource, kConversion, kDigits>, kDigits};
    }
  }
  return {&writeNumber<kSource, kConversion>, kDigits};
}

template <Conversion kConversion>
NumberWriter numberWriter(ValueSource source, int width, int precision) {
  switch (source) {
    case ValueSource::byte:
      return numberWriter<ValueSource::byte, kConversion>(width, precision);
    case ValueSource::signedWord16:
      return numberWriter<ValueSource::signedWord16, kConversion>(width, precision);
    case ValueSource::word16:
      return numberWriter<ValueSource::word16, kConversion>(width, precision);
    case ValueSource::word32:
      return numberWriter<ValueSource::word32, kConversion>(width, precision);
    case ValueSource::bits:
      return numberWriter<ValueSource::bits, kConversion>(width, precision);
    case ValueSource::none:
    case ValueSource::bytes:
      break;
  }
  return {};
}

NumberWriter numberWriter(Conversion conversion, ValueSource source, int width, int precision) {
  switch (conversion) {
    case Conversion::signedDecimal:
      return numberWriter<Conversion::signedDecimal>(source, width, precision);
    case Conversion::unsignedDecimal:
      return numberWriter<Conversion::unsignedDecimal>(source, width, precision);
    case Conversion::hexadecimal:
      return numberWriter<Conversion::hexadecimal>(source, width, precision);
    case Conversion::fixedPoint:
      return numberWriter<Conversion::fixedPoint>(source, width, precision);
    case Conversion::nothing:
    case Conversion::characters:
    case Conversion::hexCells:
      break;
  }
  return {};
}

// "%-*.*s": the bytes up to the first zero byte, padded with blanks to the length.
char* writeCharacters(const ValueFormat& format, RecordBytes record, char* out) {
  RecordBytes bytes = format.decoder.bytes(record);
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

// "%2X" for each byte; those beyond the record are 0.
char* writeCells(const ValueFormat& format, RecordBytes record, char* out) {
  RecordBytes bytes = format.decoder.bytes(record);
  out = writeHexCells(out, bytes.data(), bytes.size());
  for (size_t i = bytes.size(); i < static_cast<size_t>(format.width); ++i) {
    out = writeHexCell(out, 0);
  }
  return out;
}

// A number's conversion: a decimal width counts characters, a hexadecimal one bytes (two digits
// each); the signed conversions keep one position for the sign out of their precision.
ValueFormat numberFormat(Conversion conversion, const FieldDecoder& decoder,
                         const FieldDefinition& field) {
  bool hex = conversion == Conversion::hexadecimal;
  int w = field.width == 0 ? defaultWidth(field.kind, field.display, field.length)
                           : (hex ? 2 : 1) * field.width;
  bool signPosition =
      conversion == Conversion::signedDecimal || conversion == Conversion::fixedPoint;
  int precision = signPosition ? w - 1 : w;
  NumberWriter writer = numberWriter(conversion, decoder.source(), w, precision);
  return {.conversion = conversion,
          .decoder = decoder,
          .width = w,
          .precision = precision,
          .nominalWidth = w,
          .maxDigits = writer.maxDigits,
          .writer = writer.writer};
}

}  // namespace

ValueFormat valueFormat(const FieldDefinition& field) {
  FieldDecoder decoder(field);
  if (decoder.kind() == ValueKind::none) {
    // The kinds that have no conversion in any display tell so by -1.
    bool noConversion = kindFacts(field.kind).storage == KindStorage::nothing;
    return {.decoder = decoder, .nominalWidth = noConversion ? -1 : 0};
  }
  Conversion conversion = displayFacts(field.kind, field.display).conversion;
  auto shown = static_cast<int>(decoder.length());
  switch (conversion) {
    case Conversion::characters:
      return {.conversion = conversion,
              .decoder = decoder,
              .width = shown,
              .nominalWidth = shown,
              .writer = &writeCharacters};
    case Conversion::hexCells:
      return {.conversion = conversion,
              .decoder = decoder,
              .width = shown,
              .nominalWidth = 2 * shown,
              .writer = &writeCells};
    case Conversion::signedDecimal:
    case Conversion::unsignedDecimal:
    case Conversion::hexadecimal:
    case Conversion::fixedPoint:
      return numberFormat(conversion, decoder, field);
    case Conversion::nothing:
      break;  // a value always has a conversion in the kind table
  }
  return {.decoder = decoder};
}

}  // namespace rowsplit
