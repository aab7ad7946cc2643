// The checker's words in Japanese and English besides the findings' own texts (which are in the
// findings' table, check/common/finding.h): the phrases the report and the command line are
// made of, and those that the forms of check/report/placeholders.h put into findings' texts. A
// text's placeholders are names in braces, filled in when the text is shown.
#ifndef ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_
#define ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/common/language.h"

namespace rowsplit {

enum class Phrase : uint8_t {
  // What the forms of findings' texts are made of.
  laterUnread,
  partOnLine,
  headerAsRead,
  hiddenLines,
  writeItSo,
  littleEndian,
  bigEndian,
  oneByte,
  byteRange,
  listSeparator,
  quoted,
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
  readBefore,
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
  dataReadErrorAfter,
  dataBytes,
  dataBytesAtLeast,
  notInRecords,
  records,
  shortRecord,
  moreFindings,
  summary,
  summarySilenced,
  total,
  silencedErrors,
  // A code's example and its fix, from the catalog of codes.
  codeExample,
  codeFix,
  // Fixes: how many were made in a file, or why it is not rewritten.
  fixedFindings,
  notFixed,
  fixStandardInput,
  fixCannotOpen,
  fixNotRegular,
  fixHardLinks,
  fixTooLong,
  fixCannotRead,
  fixChanged,
  fixCannotWrite,
  fixCannotRename,
  diffAndFix,
  // The command line.
  noSuchOption,
  wrongValue,
  wrongValueOf,
  wrongCode,
  noValue,
  helpHint,
  // --list-codes and --explain.
  codeHeading,
  cannotWriteOutput,
};

inline constexpr size_t kPhraseCount = static_cast<size_t>(Phrase::cannotWriteOutput) + 1;

const Texts& textsOf(Phrase phrase);
inline std::string_view phrase(Phrase p, Language language) { return textsOf(p).in(language); }

// `text` with each placeholder "{name}" replaced by value(name); what a value holds is not
// looked at again.
std::string filled(std::string_view text,
                   const std::function<std::string(std::string_view name)>& value);

// A name and the text that fills its placeholders.
using NamedValue = std::pair<std::string_view, std::string>;

// `text` with each placeholder replaced by the value `values` give its name, or by nothing.
std::string filled(std::string_view text, std::initializer_list<NamedValue> values);

// The placeholders of `text`, in the order they stand.
std::vector<std::string_view> placeholdersOf(std::string_view text);

// The help screen, line by line.
std::span<const std::string_view> helpLines(Language language);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_MESSAGE_CATALOG_H_
