// What each kind of field is: its keyword, the bytes it reads, and for each display how the value
// is taken and shown and how wide it is shown when the field gives no width. One row per
// FieldKind, in the enum's order; everything that knows a kind's facts reads them here.
#ifndef ROWSPLIT_DEFINITIONS_KIND_TABLE_H_
#define ROWSPLIT_DEFINITIONS_KIND_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/field_definition.h"

namespace rowsplit {

// True for the last kind of FieldKind, false for the others. The switch names every kind, so
// that -Wswitch tells of a kind added to the enum: it is counted here, and the static_asserts
// below then ask for its row.
constexpr bool isLastKind(FieldKind kind) {
  switch (kind) {
    case FieldKind::none:
    case FieldKind::CHAR:
    case FieldKind::INT8:
    case FieldKind::INT16:
    case FieldKind::INT32:
    case FieldKind::BIT:
    case FieldKind::FLOAT:
    case FieldKind::DOUBLE:
    case FieldKind::LDOUBLE:
      return false;
    case FieldKind::BCD:
      return true;
  }
  return false;
}

// The same for Display.
constexpr bool isLastDisplay(Display display) {
  switch (display) {
    case Display::none:
    case Display::unsigned_:
    case Display::hex:
    case Display::chars:
      return false;
    case Display::signed_:
      return true;
  }
  return false;
}

namespace detail {
template <typename Enum, typename IsLast>
constexpr size_t countUpTo(IsLast isLast) {
  size_t count = 1;
  while (!isLast(static_cast<Enum>(count - 1))) ++count;
  return count;
}
}  // namespace detail

inline constexpr size_t kKindCount = detail::countUpTo<FieldKind>(isLastKind);
inline constexpr size_t kDisplayCount = detail::countUpTo<Display>(isLastDisplay);

// What a field's value is, as its kind and display take it.
enum class ValueKind : uint8_t {
  none,        // no value: the field shows no value text
  unsigned8,   // 0 to 255
  unsigned16,  // 0 to 65535
  signed16,    // -32768 to 32767
  unsigned32,  // 0 to 4294967295
  signed32,    // -2147483648 to 2147483647
  float32,     // an IEEE-754 binary32
  bytes,       // a CHAR field's bytes, every one of them
  text,        // a CHAR field's bytes as characters, which end at the first zero byte
};

// The bits of a number of `kind`: 8, 16 or 32; 0 for a kind that is no number.
constexpr unsigned valueBits(ValueKind kind) {
  switch (kind) {
    case ValueKind::unsigned8:
      return 8;
    case ValueKind::unsigned16:
    case ValueKind::signed16:
      return 16;
    case ValueKind::unsigned32:
    case ValueKind::signed32:
    case ValueKind::float32:
      return 32;
    case ValueKind::none:
    case ValueKind::bytes:
    case ValueKind::text:
      break;
  }
  return 0;
}

// How a value text is written, as the C library's printf would write it.
enum class Conversion : uint8_t {
  nothing,          // no value text at all
  signedDecimal,    // "%*.*d"
  unsignedDecimal,  // "%*.*u"
  hexadecimal,      // "%*.*X"
  fixedPoint,       // "%*.*f" of an IEEE-754 single
  characters,       // "%-*.*s" of a CHAR field's bytes, up to a zero byte
  hexCells,         // "%2X" for each of a CHAR field's bytes
};

// How a kind's bytes lie in the record.
enum class KindStorage : uint8_t {
  nothing,     // none are read: the kind shows no value in any display
  characters,  // `length` bytes from the offset (the width, when given), as they are
  integer,     // `bytes` bytes from the offset, least significant first
  ieeeSingle,  // `bytes` bytes from the offset, least significant first, an IEEE-754 binary32
  bits,        // `length` bits from bit `bitPosition` of the byte at the offset, first bit most
               // significant, within three bytes (extractBits)
};

struct DisplayFacts {
  // The value the display takes. A number of fewer bits than the kind's takes its low bytes,
  // which are its first ones.
  ValueKind value = ValueKind::none;
  Conversion conversion = Conversion::nothing;
  // The minimum width when the field gives none: characters for the decimal conversions,
  // digits for the hexadecimal one. 0 where the field's length decides: see defaultWidth.
  uint8_t defaultWidth = 0;
};

struct KindFacts {
  FieldKind kind = FieldKind::none;
  std::string_view keyword;  // as the definition file spells it; empty for `none`
  KindStorage storage = KindStorage::nothing;
  uint8_t bytes = 0;  // an integer's or a float's bytes; 0 for the other storages
  std::array<DisplayFacts, kDisplayCount> displays{};  // indexed by Display
};

namespace detail {
constexpr DisplayFacts kNoValue{};
constexpr DisplayFacts kCells{ValueKind::bytes, Conversion::hexCells, 0};
constexpr DisplayFacts kCharacters{ValueKind::text, Conversion::characters, 0};
}  // namespace detail

// Displays in Display's order: none, unsigned_ ("/U"), hex ("/X"), chars ("/C"), signed_ ("/S").
// An INT8 is never negative, in the signed displays neither; FLOAT's hex display shows its
// first byte alone; every display of a BIT field but hex is unsigned decimal, of the 16 bits
// extractBits delivers (FieldDecoder gives a field of at most 8 bits as a byte).
inline constexpr std::array<KindFacts, kKindCount> kKindTable = {{
    {FieldKind::none, "", KindStorage::nothing, 0, {}},
    {FieldKind::CHAR,
     "CHAR",
     KindStorage::characters,
     0,
     {detail::kCells, detail::kCells, detail::kCells, detail::kCharacters, detail::kCells}},
    {FieldKind::INT8,
     "INT8",
     KindStorage::integer,
     1,
     {{{ValueKind::unsigned8, Conversion::signedDecimal, 4},
       {ValueKind::unsigned8, Conversion::unsignedDecimal, 3},
       {ValueKind::unsigned8, Conversion::hexadecimal, 2},
       detail::kNoValue,
       {ValueKind::unsigned8, Conversion::signedDecimal, 4}}}},
    {FieldKind::INT16,
     "INT16",
     KindStorage::integer,
     2,
     {{{ValueKind::signed16, Conversion::signedDecimal, 6},
       {ValueKind::unsigned16, Conversion::unsignedDecimal, 5},
       {ValueKind::unsigned16, Conversion::hexadecimal, 4},
       detail::kNoValue,
       {ValueKind::signed16, Conversion::signedDecimal, 6}}}},
    {FieldKind::INT32,
     "INT32",
     KindStorage::integer,
     4,
     {{{ValueKind::signed32, Conversion::signedDecimal, 11},
       {ValueKind::unsigned32, Conversion::unsignedDecimal, 10},
       {ValueKind::unsigned32, Conversion::hexadecimal, 8},
       detail::kNoValue,
       {ValueKind::signed32, Conversion::signedDecimal, 11}}}},
    {FieldKind::BIT,
     "BIT",
     KindStorage::bits,
     0,
     {{{ValueKind::unsigned16, Conversion::unsignedDecimal, 0},
       {ValueKind::unsigned16, Conversion::unsignedDecimal, 0},
       {ValueKind::unsigned16, Conversion::hexadecimal, 0},
       {ValueKind::unsigned16, Conversion::unsignedDecimal, 0},
       {ValueKind::unsigned16, Conversion::unsignedDecimal, 0}}}},
    {FieldKind::FLOAT,
     "FLOAT",
     KindStorage::ieeeSingle,
     4,
     {{{ValueKind::float32, Conversion::fixedPoint, 4},
       detail::kNoValue,
       {ValueKind::unsigned8, Conversion::hexadecimal, 8},
       detail::kNoValue,
       {ValueKind::float32, Conversion::fixedPoint, 4}}}},
    {FieldKind::DOUBLE, "DOUBLE", KindStorage::nothing, 0, {}},
    {FieldKind::LDOUBLE, "LDOUBLE", KindStorage::nothing, 0, {}},
    {FieldKind::BCD, "BCD", KindStorage::nothing, 0, {}},
}};

constexpr const KindFacts& kindFacts(FieldKind kind) {
  return kKindTable[static_cast<size_t>(kind)];
}

constexpr const DisplayFacts& displayFacts(FieldKind kind, Display display) {
  return kindFacts(kind).displays[static_cast<size_t>(display)];
}

// The decimal digits of the largest value of a BIT field of `length` bits, its default width in
// the decimal displays. Fields of 17 to 24 bits show their low 16 bits, so they get 5 too.
constexpr int bitFieldDigits(unsigned length) {
  if (length <= 3) return 1;
  if (length <= 6) return 2;
  if (length <= 9) return 3;
  if (length <= 13) return 4;
  return 5;
}

// The minimum width of a number of `kind` in `display` when the field gives no width, in the
// units of DisplayFacts::defaultWidth; `length` is the field's. A BIT field in hex gets 2 digits
// up to 8 bits, else 4.
constexpr int defaultWidth(FieldKind kind, Display display, unsigned length) {
  const DisplayFacts& shown = displayFacts(kind, display);
  if (shown.defaultWidth != 0) return shown.defaultWidth;
  if (kindFacts(kind).storage != KindStorage::bits) return 0;
  if (shown.conversion == Conversion::hexadecimal) return length <= 8 ? 2 : 4;
  return bitFieldDigits(length);
}

namespace detail {

// The value each conversion writes.
constexpr bool conversionTakes(Conversion conversion, ValueKind value) {
  switch (conversion) {
    case Conversion::nothing:
      return value == ValueKind::none;
    case Conversion::signedDecimal:
    case Conversion::unsignedDecimal:
    case Conversion::hexadecimal:
      return value != ValueKind::float32 && valueBits(value) != 0;
    case Conversion::fixedPoint:
      return value == ValueKind::float32;
    case Conversion::characters:
      return value == ValueKind::text;
    case Conversion::hexCells:
      return value == ValueKind::bytes;
  }
  return false;
}

// The row's displays agree with its storage, its conversions with their values, and a number
// needs no more bytes than the kind has.
constexpr bool rowHolds(const KindFacts& row) {
  for (const DisplayFacts& shown : row.displays) {
    if (!conversionTakes(shown.conversion, shown.value)) return false;
    bool fits = true;
    switch (row.storage) {
      case KindStorage::nothing:
        fits = shown.value == ValueKind::none;
        break;
      case KindStorage::characters:
        fits = shown.value == ValueKind::bytes || shown.value == ValueKind::text;
        break;
      case KindStorage::integer:
      case KindStorage::ieeeSingle:
        fits = row.bytes > 0 &&
               (shown.value == ValueKind::none ||
                (valueBits(shown.value) != 0 && valueBits(shown.value) <= 8u * row.bytes));
        break;
      case KindStorage::bits:
        // extractBits delivers 16 bits.
        fits = shown.value == ValueKind::unsigned16;
        break;
    }
    if (!fits) return false;
  }
  return (row.bytes != 0) ==
         (row.storage == KindStorage::integer || row.storage == KindStorage::ieeeSingle);
}

constexpr bool tableHolds() {
  for (size_t i = 0; i < kKindTable.size(); ++i) {
    const KindFacts& row = kKindTable[i];
    if (static_cast<size_t>(row.kind) != i || !rowHolds(row)) return false;
    if ((row.kind == FieldKind::none) != row.keyword.empty()) return false;
  }
  return true;
}

}  // namespace detail

static_assert(detail::tableHolds(), "a row for every kind, in FieldKind's order, each consistent");

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_KIND_TABLE_H_
