// The definition of one field of a record, as one line of the definition file gives it, and the
// operations on it. They live by subsystem: reading the line in definitions/field_line.cpp, bit
// extraction in fieldvalue/bit_field.cpp, the field's text in fieldtext/field_text.cpp. What each
// kind is, is in definitions/kind_table.h.
#ifndef ROWSPLIT_DEFINITIONS_FIELD_DEFINITION_H_
#define ROWSPLIT_DEFINITIONS_FIELD_DEFINITION_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "definitions/definition_reader.h"
#include "definitions/token_read.h"

namespace rowsplit {

// How a field's bytes are read and shown; one value per kind keyword, `none` for any other word.
enum class FieldKind : uint8_t { none, CHAR, INT8, INT16, INT32, BIT, FLOAT, DOUBLE, LDOUBLE, BCD };

// The keyword of `kind` ("CHAR" to "BCD"); empty for `none`.
std::string_view kindKeyword(FieldKind kind);

// The kind whose keyword `word` is, up to its first zero byte (matched exactly, with case), or
// `none`.
FieldKind kindOfKeyword(std::string_view word);

// The display option: none, "/U", "/X", "/C" or "/S". (`unsigned_` and `signed_` carry a trailing
// underscore because their plain names are C++ keywords.)
enum class Display : uint8_t { none, unsigned_, hex, chars, signed_ };

// The bytes of one record. Bytes a field would read beyond its end count as 0.
using RecordBytes = std::span<const uint8_t>;

class FieldDefinition {
 public:
  // Areas of the definition file's words: a name keeps at most 5 bytes, and every word of a
  // field line at most 49 (the rest of a longer word is read and dropped).
  static constexpr size_t kNameArea = 6;
  static constexpr size_t kWordArea = 50;
  static_assert(kWordArea == TokenRead::kKept + 1);

  // An entry with no definition: `number` 0 (left out of the listing), no name, kind and
  // display `none`, width, csv, offset, length and bit position 0.
  FieldDefinition() = default;

  // Reads into `value` the BIT field's bits out of `record`: `length` bits from bit
  // `bitPosition` (7 is the most significant) of the byte at `offset` on, first bit most
  // significant, taken modulo 65536; bits beyond the third byte, or beyond the record, count as
  // 0. Nothing beyond the record is read. A `bitPosition` above 7 or a `length` above 24 gives
  // 0. Returns 0.
  virtual int16_t extractBits(RecordBytes record, uint16_t& value) const;

  // The element `index` places after this one in a contiguous table of objects of the class
  // whose elementAt runs. Not checked against the table's size.
  virtual FieldDefinition* elementAt(int16_t index);

  // Searches the file `file` reads, from its start, for the first field line numbered `wanted`
  // (1 or more) and fills this entry from it; without such a line `number` stays 0. Returns 0.
  // This is the search of one number on its own; a run reads every field line in one pass
  // (definitions/definition_pass.h), with the same results.
  int16_t readFieldLine(DefinitionReader file, int16_t wanted);

  // Fills this entry from the tokens after the number `wanted` of its field line: name, kind
  // word, offset, length, bit position, options. `reader` stands right after the number.
  void readFieldTokens(DefinitionReader& reader, int16_t wanted);

  // Stores the field line's token `index` (see kFieldTokens) as `read` gives it.
  void takeFieldToken(size_t index, const TokenRead& read);

  // Sets `kind` from the kind keyword `word` (matched exactly, with case) and returns it.
  FieldKind lookupKind(std::string_view word);

  // Sets `display` and `width` from the options "/U", "/S", "/X", "/C" in `optionText` (the
  // latest found in that order wins); leaves both as they are when there is none. Returns 0.
  int16_t parseDisplayOptions(std::string_view optionText);

  // Writes the value text for `record` at `text`, ended by a zero byte, and returns the nominal
  // width. REQUIRES: `text` has room for maxTextLength() + 1 bytes.
  int16_t formatValue(RecordBytes record, char* text);

  // Writes the field's text at `text`, ended by a zero byte: the value text, enclosed in double
  // quotes in CSV mode for CHAR fields and the hex display. Returns the nominal width, plus 2
  // when quoted. REQUIRES: `text` has room for maxTextLength() + 1 bytes.
  int16_t fieldText(RecordBytes record, char* text);

  // Writes the same text as fieldText at `out`, without the zero byte, and returns its end. A
  // CHAR field with a width takes the width as its length, for good.
  // REQUIRES: `out` has room for maxTextLength() bytes.
  char* appendText(RecordBytes record, char* out);

  // An upper bound on the length of the field's text, quotes included, and room besides for
  // every line feed among a CHAR field's characters to become CR LF.
  size_t maxTextLength() const;

  // True when the field's text may hold line feeds: the characters of a CHAR field.
  bool mayHoldLineFeeds() const { return kind == FieldKind::CHAR && display == Display::chars; }

  // True when the field's text is its value text in double quotes: in CSV mode, for CHAR fields
  // and the hex display.
  bool isQuoted() const;

  // A CHAR field's nonzero width replaces its length, for good; the formatter applies this
  // before it shows the field. Other kinds are left as they are.
  void takeWidthAsLength();

  int16_t number = 0;
  std::array<char, kNameArea> name{};
  FieldKind kind = FieldKind::none;
  Display display = Display::none;
  uint8_t width = 0;
  uint8_t csv = 0;
  uint16_t length = 0;
  uint16_t offset = 0;
  uint16_t bitPosition = 0;
};

// The element type of the field table. It adds nothing but an elementAt that steps by its own
// size, so that code holding the table through a FieldDefinition still reaches every element.
class FieldEntry : public FieldDefinition {
 public:
  FieldDefinition* elementAt(int16_t index) override;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_FIELD_DEFINITION_H_
