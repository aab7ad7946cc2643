// What the definition checker can find: each finding with its code, its severity and the named
// arguments its message uses, in one table. A code is never given to another finding, nor
// reused when a finding goes; a new finding takes the next free code of its group.
#ifndef ROWSPLIT_CHECK_FINDING_H_
#define ROWSPLIT_CHECK_FINDING_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rowsplit {

// An error: rowsplit would refuse the definition, or a file cannot be read. A warning: a line
// will not do what it seems to. A note: worth knowing, and often meant.
enum class Severity : uint8_t { error, warning, note };

enum class Finding : uint8_t {
  cannotOpen,
  readError,
  noMemory,
  fileTooLong,
  shortLastRecord,
  byteOrderMark,
  utf8Text,
  carriageReturnAlone,
  zeroBytes,
  textAfterCtrlZ,
  utf16Text,
  headerNumberUnread,
  headerEndsEarly,
  titleCut,
  headerRunsOn,
  fieldCountRefused,
  recordSizeBelowOne,
  recordSizeTooLarge,
  noFieldCount,
  octalNumber,
  hexadecimalNumber,
  zeroBeforeDigit,
  numberWraps,
  longLine,
  lineDefinesNothing,
  numberDefinedAgain,
  definedByLinePiece,
  fieldsWithoutLine,
  commentedFieldLine,
  partsRunOn,
  partFromNumberedLine,
  readFailsPartway,
  fileEndsInFieldLine,
  nameCut,
  unknownKind,
  lengthBeyondKind,
  lowerCaseOption,
  optionBeyondText,
  widthDigitsCut,
  twoOptions,
  optionRepeated,
  widthWraps,
  optionLookAlike,
  widthFromComment,
  kindShowsNothing,
  displayShowsNothing,
  charLengthZero,
  bitShowsNothing,
  bitAlwaysZero,
  bitLow16Bits,
  pastRecordEnd,
  overlap,
};

inline constexpr size_t kFindingCount = static_cast<size_t>(Finding::overlap) + 1;

// The names of a finding's arguments, one for each member of FindingArguments
// (check/diagnostic.h).
enum class Argument : uint8_t {
  field,
  otherField,
  lastField,
  fieldCount,
  id,
  reserved,
  hiddenLines,
  otherLine,
  partLine,
  partLines,
  part,
  value,
  wholeValue,
  valueRead,
  count,
  byteCount,
  keptBytes,
  byteNumber,
  firstByte,
  lastByte,
  recordSize,
  record,
  kind,
  display,
  bitPosition,
  length,
  width,
  oneLine,
  zeroLed,
  bigEndian,
  text,
  otherText,
};

inline constexpr size_t kArgumentCount = static_cast<size_t>(Argument::otherText) + 1;

// The arguments one finding uses.
class ArgumentSet {
 public:
  constexpr ArgumentSet(std::initializer_list<Argument> arguments) {
    for (Argument argument : arguments) bits_ |= uint64_t{1} << static_cast<size_t>(argument);
  }
  constexpr bool has(Argument argument) const {
    return (bits_ >> static_cast<size_t>(argument) & 1) != 0;
  }

 private:
  static_assert(kArgumentCount <= 64);
  uint64_t bits_ = 0;
};

struct FindingRow {
  Finding finding;
  std::string_view code;
  Severity severity;
  ArgumentSet arguments;
};

// Codes by group: RC1xx a file as a whole and its bytes before they are read as text, RC2xx the
// header line, RC3xx a number anywhere, RC4xx the lines the scan for field lines looks at,
// RC5xx the parts of a field's line, RC6xx the option text, RC7xx the field as read.
inline constexpr std::array<FindingRow, kFindingCount> kFindings = [] {
  using enum Argument;
  return std::array<FindingRow, kFindingCount>{{
      // The file cannot be opened, read to its end, or checked in the memory there is.
      {Finding::cannotOpen, "RC101", Severity::error, {}},
      {Finding::readError, "RC102", Severity::error, {}},
      {Finding::noMemory, "RC103", Severity::error, {}},
      // Only the first byteCount bytes of the definition were checked.
      {Finding::fileTooLong, "RC104", Severity::error, {byteCount}},
      // The data file's last record, number record, has byteCount bytes, less than recordSize.
      {Finding::shortLastRecord, "RC105", Severity::warning, {record, byteCount, recordSize}},
      // A UTF-8 byte-order mark before the header line's first number.
      {Finding::byteOrderMark, "RC111", Severity::warning, {}},
      // count UTF-8 sequences, and no byte that is not part of one, in a Shift-JIS file.
      {Finding::utf8Text, "RC112", Severity::warning, {count}},
      // count carriage returns that end no line; oneLine when no line feed ends any line either.
      {Finding::carriageReturnAlone, "RC113", Severity::warning, {count, oneLine}},
      // count zero bytes.
      {Finding::zeroBytes, "RC114", Severity::warning, {count}},
      // A Ctrl-Z ends the text, and byteCount bytes after it are not read.
      {Finding::textAfterCtrlZ, "RC115", Severity::warning, {byteCount}},
      // The file is UTF-16 (bigEndian, or little-endian), by its byte-order mark or its zero
      // bytes.
      {Finding::utf16Text, "RC116", Severity::warning, {bigEndian}},
      // Header part `part` does not read as a number (text is what stands there). The header is
      // read as id, recordSize, reserved and fieldCount, and hiddenLines field lines have a
      // number above that count.
      {Finding::headerNumberUnread,
       "RC201",
       Severity::warning,
       {part, text, id, recordSize, reserved, fieldCount, hiddenLines}},
      // The file ends in the header line before part `part`.
      {Finding::headerEndsEarly, "RC202", Severity::warning, {part}},
      // The title text of byteCount bytes keeps its first keptBytes, otherText.
      {Finding::titleCut, "RC203", Severity::warning, {text, byteCount, keptBytes, otherText}},
      // Header part `part` stands on line partLine, which the scan reads as a field line; the
      // header as read and the lines hidden, as for RC201.
      {Finding::headerRunsOn,
       "RC204",
       Severity::warning,
       {part, partLine, text, id, recordSize, reserved, fieldCount, hiddenLines}},
      // A field count (value) rowsplit refuses.
      {Finding::fieldCountRefused, "RC205", Severity::error, {value}},
      // A record size (value) rowsplit refuses; valueRead when it was read as a number.
      {Finding::recordSizeBelowOne, "RC206", Severity::error, {value, valueRead}},
      {Finding::recordSizeTooLarge, "RC207", Severity::error, {value, valueRead}},
      // A field count of 0, and hiddenLines field lines that it leaves defining nothing.
      {Finding::noFieldCount, "RC208", Severity::warning, {hiddenLines}},
      // Number text of part `part` is read as octal, hexadecimal, cut in two by an 8 or 9 after
      // its first keptBytes, or wholeValue cut to 16 bits; value is what rowsplit uses. A cut
      // number of the header line shifts the values after it: the header as read and the
      // lines hidden, as for RC201.
      {Finding::octalNumber, "RC301", Severity::warning, {part, text, value}},
      {Finding::hexadecimalNumber, "RC302", Severity::note, {part, text, value}},
      {Finding::zeroBeforeDigit,
       "RC303",
       Severity::warning,
       {part, text, value, keptBytes, id, recordSize, reserved, fieldCount, hiddenLines}},
      {Finding::numberWraps, "RC304", Severity::warning, {part, text, value, wholeValue}},
      // A line longer than the scan's 254 bytes, read on as a new line from byte byteNumber.
      {Finding::longLine, "RC401", Severity::warning, {byteNumber}},
      // A line whose number `field` (written text) is no field of the fieldCount; zeroLed when it
      // is a 0 that an 8 or 9 follows.
      {Finding::lineDefinesNothing, "RC402", Severity::warning, {field, fieldCount, zeroLed, text}},
      // Number `field` was defined on line otherLine already.
      {Finding::numberDefinedAgain, "RC403", Severity::warning, {field, otherLine}},
      // Field `field` is defined by what follows the cut of a long line.
      {Finding::definedByLinePiece, "RC404", Severity::warning, {field}},
      // Fields `field` to lastField have no line.
      {Finding::fieldsWithoutLine, "RC405", Severity::warning, {field, lastField}},
      // A comment line that would define field `field` (name text), which no other line
      // defines, without its comment mark.
      {Finding::commentedFieldLine, "RC406", Severity::note, {field, text}},
      // The parts of field `field`'s line stand on the lines partLines; for the second, part
      // `part` is the first word (text) of a line the scan reads as a field line too.
      {Finding::partsRunOn, "RC501", Severity::note, {field, partLines}},
      {Finding::partFromNumberedLine,
       "RC502",
       Severity::warning,
       {field, partLines, part, text, partLine}},
      // Part `part` of field `field`'s line does not read (text stands there), or the file ends
      // before it.
      {Finding::readFailsPartway, "RC503", Severity::warning, {field, part, text}},
      {Finding::fileEndsInFieldLine, "RC504", Severity::warning, {field, part}},
      // The name text of byteCount bytes keeps its first keptBytes, otherText.
      {Finding::nameCut,
       "RC505",
       Severity::warning,
       {field, text, byteCount, keptBytes, otherText}},
      // The kind word text is no kind; `kind` is the keyword it most likely meant (in other
      // letter case, or a letter or two away), or none.
      {Finding::unknownKind, "RC506", Severity::warning, {field, text, kind}},
      // An integer `kind` with a `length` of more bytes than it reads.
      {Finding::lengthBeyondKind, "RC507", Severity::warning, {field, kind, length}},
      // Option look-alike text in lower case, or at byte byteNumber past the 49 bytes read.
      {Finding::lowerCaseOption, "RC601", Severity::warning, {field, text}},
      {Finding::optionBeyondText, "RC602", Severity::warning, {field, text, byteNumber}},
      // The width of option text is cut at the 49th byte to `width`.
      {Finding::widthDigitsCut, "RC603", Severity::warning, {field, text, width}},
      // count options (text) where otherText decides, with `width`.
      {Finding::twoOptions, "RC604", Severity::warning, {field, count, text, otherText, width}},
      // Option otherText repeats option text with another width; the first, with `width`, holds.
      {Finding::optionRepeated, "RC605", Severity::warning, {field, text, otherText, width}},
      // Option text's width as written (otherText) is cut to its low 8 bits, `width`.
      {Finding::widthWraps, "RC606", Severity::warning, {field, text, otherText, width}},
      // Option look-alike text (a backslash, a full-width form, a capital that is no option)
      // for the option otherText, or for none when otherText is empty.
      {Finding::optionLookAlike, "RC607", Severity::warning, {field, text, otherText}},
      // The width `width` of option text comes from the digits that begin a comment's word,
      // otherText.
      {Finding::widthFromComment, "RC608", Severity::warning, {field, text, otherText, width}},
      // `kind`, or `kind` with `display`, shows nothing.
      {Finding::kindShowsNothing, "RC701", Severity::warning, {field, kind}},
      {Finding::displayShowsNothing, "RC702", Severity::warning, {field, kind, display}},
      // A CHAR of length 0 shows nothing.
      {Finding::charLengthZero, "RC703", Severity::warning, {field}},
      // A BIT at bitPosition of `length` shows nothing, always 0, or only the low 16 bits.
      {Finding::bitShowsNothing, "RC704", Severity::warning, {field, bitPosition, length}},
      {Finding::bitAlwaysZero, "RC705", Severity::warning, {field}},
      {Finding::bitLow16Bits, "RC706", Severity::warning, {field, length}},
      // The field reads bytes firstByte to lastByte of a record of recordSize bytes.
      {Finding::pastRecordEnd,
       "RC707",
       Severity::warning,
       {field, firstByte, lastByte, recordSize}},
      // Field `field` (name text) reads bytes firstByte to lastByte that otherField (name
      // otherText, on line otherLine) reads too.
      {Finding::overlap,
       "RC708",
       Severity::note,
       {field, text, otherField, otherText, otherLine, firstByte, lastByte}},
  }};
}();

constexpr bool rowsInFindingOrder() {
  for (size_t i = 0; i < kFindings.size(); ++i) {
    if (static_cast<size_t>(kFindings[i].finding) != i) return false;
  }
  return true;
}
static_assert(rowsInFindingOrder(), "one row for each finding, in the enum's order");

constexpr const FindingRow& rowOf(Finding finding) {
  return kFindings[static_cast<size_t>(finding)];
}
constexpr Severity severityOf(Finding finding) { return rowOf(finding).severity; }
constexpr std::string_view codeOf(Finding finding) { return rowOf(finding).code; }

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDING_H_
