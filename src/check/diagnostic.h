// One finding of the definition checker: what it found, where, and the numbers and bytes its
// message names. The message itself is made only when the finding is shown
// (check/diagnostic_text.h), so that a list of findings stays small.
#ifndef ROWSPLIT_CHECK_DIAGNOSTIC_H_
#define ROWSPLIT_CHECK_DIAGNOSTIC_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace rowsplit {

// An error: rowsplit would refuse the definition, or a file cannot be read. A warning: a line
// will not do what it seems to. A note: worth knowing, and often meant.
enum class Severity : uint8_t { error, warning, note };

enum class Finding : uint8_t {
  // A file as a whole.
  cannotOpen,
  readError,
  noMemory,
  fileTooLong,
  shortLastRecord,  // of the data file
  // The file's bytes before they are read as text.
  byteOrderMark,
  utf8Text,
  carriageReturnAlone,
  zeroBytes,
  textAfterCtrlZ,
  // The header line.
  headerNumberUnread,
  headerEndsEarly,
  titleCut,
  headerRunsOn,
  fieldCountRefused,
  recordSizeBelowOne,
  recordSizeTooLarge,
  // A number anywhere.
  octalNumber,
  hexadecimalNumber,
  zeroBeforeDigit,
  numberWraps,
  // The lines the scan for field lines looks at.
  longLine,
  lineDefinesNothing,
  numberDefinedAgain,
  definedByLinePiece,
  fieldsWithoutLine,
  // The parts of a field's line.
  partsRunOn,
  partFromNumberedLine,
  readFailsPartway,
  fileEndsInFieldLine,
  nameCut,
  unknownKind,
  // The option text.
  lowerCaseOption,
  optionBeyondText,
  widthDigitsCut,
  twoOptions,
  optionRepeated,
  widthWraps,
  // The field as read.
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

Severity severityOf(Finding finding);

struct Diagnostic {
  Finding finding = Finding::cannotOpen;
  // About the data file rather than the definition file.
  bool dataFile = false;
  // The line and column it points to, from 1; line 0 for the file as a whole.
  uint64_t line = 0;
  uint64_t column = 0;
  // What the message names, by finding (see check/diagnostic_text.cpp).
  std::array<int64_t, 8> values{};
  // Bytes of the file the message quotes, as they are (Shift-JIS).
  std::string text;
  std::string otherText;

  Severity severity() const { return severityOf(finding); }
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_DIAGNOSTIC_H_
