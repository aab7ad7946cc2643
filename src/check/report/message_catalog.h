// The checker's words in Japanese and English: the texts of the findings (in the finding table,
// check/common/finding.h), the phrases the report and the command line are made of, and the forms
// that finding texts name besides their arguments. A text's placeholders are names in braces,
// filled in when the text is shown.
#ifndef ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_
#define ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/common/finding.h"
#include "check/common/language.h"

namespace rowsplit {

enum class Phrase : uint8_t {
  // Forms that finding texts are made of.
  joinedWholeFile,
  joinedTwoLines,
  laterUnread,
  unreadNote,
  nothingZeroLed,
  nothingZero,
  nothingNegative,
  nothingBeyondCount,
  numberPlain,
  numberWritten,
  oneWithoutLine,
  runWithoutLine,
  partOnLine,
  kindSuggestion,
  kindGuess,
  nothingCutBeyondCount,
  headerAsRead,
  hiddenLines,
  writeItSo,
  headerShifted,
  noSuchFile,
  isDirectory,
  noPermission,
  littleEndian,
  bigEndian,
  meantKind,
  lookAlikeMeant,
  lookAlikeNone,
  bitPositionTooHigh,
  bitLengthTooLong,
  oneByte,
  byteRange,
  listSeparator,
  quoted,
  noMemoryAtAll,
  noMemoryOnLine,
  optionPastLimit,
  optionPastZeroByte,
  // Related places.
  definedFirstHere,
  valueFromHere,
  headerValueFromHere,
  otherFieldHere,
  // Severities.
  error,
  warning,
  note,
  // The parts of a line (see LinePart).
  partId,
  partTitle,
  partRecordSize,
  partReserved,
  partFieldCount,
  partFieldNumber,
  partName,
  partKind,
  partOffset,
  partLength,
  partBitPosition,
  partOptions,
  // The report.
  definitionFile,
  lists,
  noMemoryToCheck,
  cannotList,
  noFields,
  stopsBeforeFields,
  none,
  headingNumber,
  headingLine,
  headingName,
  headingKind,
  headingOffset,
  headingLength,
  headingBitPosition,
  headingDisplay,
  headingWidth,
  headingBytes,
  headingColumnWidth,
  dataFile,
  dataCannotOpen,
  dataReadError,
  dataBytes,
  dataBytesAtLeast,
  notInRecords,
  records,
  shortRecord,
  moreFindings,
  summary,
  // The command line.
  noSuchOption,
  wrongValue,
  helpHint,
  cannotWriteOutput,
};

inline constexpr size_t kPhraseCount = static_cast<size_t>(Phrase::cannotWriteOutput) + 1;

const Texts& textsOf(Phrase phrase);
inline std::string_view phrase(Phrase p, Language language) { return textsOf(p).in(language); }

// `text` with each placeholder "{name}" replaced by value(name); what a value holds is not
// looked at again.
std::string filled(std::string_view text,
                   const std::function<std::string(std::string_view name)>& value);

// The placeholders of `text`, in the order they stand.
std::vector<std::string_view> placeholdersOf(std::string_view text);

// The name of `argument` as a placeholder.
std::string_view argumentName(Argument argument);

// A placeholder that finding texts may hold besides their arguments' names, and the arguments
// it is made of ("line", the finding's own line, needs none).
struct DerivedPlaceholder {
  std::string_view name;
  ArgumentSet needs;
};
std::span<const DerivedPlaceholder> derivedPlaceholders();

// The help screen, line by line.
std::span<const std::string_view> helpLines(Language language);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_
