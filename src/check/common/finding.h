// What the definition checker can find: each finding with its code, its severity, the named
// arguments its message uses and its texts, in one table. A code is never given to another
// finding, nor reused when a finding goes; a new finding takes the next free code of its group.
// A finding said in more than one way has a text for each reason that findings may give it
// (Reason): the report only fills the text in.
#ifndef ROWSPLIT_CHECK_COMMON_FINDING_H_
#define ROWSPLIT_CHECK_COMMON_FINDING_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "check/common/language.h"
#include "definitions/header_refusal.h"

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
  standardInputReadBefore,
  byteOrderMark,
  utf8Text,
  carriageReturnAlone,
  zeroBytes,
  textAfterCtrlZ,
  swappedFiles,
  utf16Text,
  definitionsAsData,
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
  numbersJoined,
  longLine,
  lineDefinesNothing,
  numberDefinedAgain,
  definedByLinePiece,
  fieldsWithoutLine,
  commentedFieldLine,
  unknownIgnoredCode,
  fullWidthLineStart,
  partsRunOn,
  partFromNumberedLine,
  readFailsPartway,
  fileEndsInFieldLine,
  nameCut,
  unknownKind,
  lengthBeyondKind,
  lengthShortOfKind,
  lowerCaseOption,
  optionBeyondText,
  widthDigitsCut,
  twoOptions,
  optionRepeated,
  widthWraps,
  optionLookAlike,
  widthFromComment,
  hexWidthInDigits,
  charWidthBeyondLength,
  widthInFullWidth,
  kindShowsNothing,
  displayShowsNothing,
  charLengthZero,
  bitShowsNothing,
  bitAlwaysZero,
  bitLow16Bits,
  pastRecordEnd,
  overlap,
  charDisplayUnused,
  bitRunsOn,
};

inline constexpr size_t kFindingCount = static_cast<size_t>(Finding::bitRunsOn) + 1;

// The names of a finding's arguments, one for each member of FindingArguments
// (check/findings/diagnostic.h).
enum class Argument : uint8_t {
  field,
  otherField,
  lastField,
  fieldCount,
  otherLine,
  partLine,
  partLines,
  part,
  value,
  wholeValue,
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
  byteOrder,
  id,
  reserved,
  hiddenLines,
  text,
  otherText,
};

inline constexpr size_t kArgumentCount = static_cast<size_t>(Argument::otherText) + 1;

// Each argument's name, as the texts' placeholders write it: "{field}".
inline constexpr std::array<std::string_view, kArgumentCount> kArgumentNames = {
    "field",     "otherField", "lastField",   "fieldCount", "otherLine",  "partLine",
    "partLines", "part",       "value",       "wholeValue", "count",      "byteCount",
    "keptBytes", "byteNumber", "firstByte",   "lastByte",   "recordSize", "record",
    "kind",      "display",    "bitPosition", "length",     "width",      "byteOrder",
    "id",        "reserved",   "hiddenLines", "text",       "otherText",
};

constexpr std::string_view argumentName(Argument argument) {
  return kArgumentNames[static_cast<size_t>(argument)];
}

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

// Why a finding is said as it is, for a finding said in more than one way: findings decides,
// and the finding's row holds a text for each reason it may give. A finding said in one way
// has Reason::none.
enum class Reason : uint8_t {
  none,
  // cannotOpen: why the file cannot be opened, as far as the system tells.
  openFailed,
  noSuchFile,
  isDirectory,
  noPermission,
  // readError: at once, or after byteCount bytes were read.
  readFailed,
  readFailedAfter,
  // noMemory: before anything was read, or while a line was read.
  memoryBeforeReading,
  memoryWhileReading,
  // utf8Text: a title or a name holds UTF-8, or only comments do.
  utf8InNames,
  utf8InCommentsOnly,
  // carriageReturnAlone: no line feed ends any line, or some do.
  wholeFileOneLine,
  linesJoined,
  // headerNumberUnread, headerRunsOn, and zeroBeforeDigit on the header line: the header's
  // fault leaves no field line defining nothing, or some.
  hidesNoLine,
  hidesLines,
  // headerNumberUnread, when the number holds full-width digits or a full-width sign: as
  // hidesNoLine and hidesLines.
  fullWidthHidesNoLine,
  fullWidthHidesLines,
  // zeroBeforeDigit: on a field line, where no value of the header line shifts.
  onFieldLine,
  // recordSizeBelowOne, recordSizeTooLarge: the record size was read as a number, or is what
  // was left when it could not be.
  valueRead,
  valueUnread,
  // lineDefinesNothing: a number that a leading 0 and an 8 or 9 cut short, beyond the field
  // count or 0; a 0; a negative number or one beyond the field count, written as its value or
  // otherwise ("+05").
  zeroLedBeyondCount,
  zeroLed,
  numberZero,
  negative,
  negativeWrittenOtherwise,
  beyondCount,
  beyondCountWrittenOtherwise,
  // fullWidthLineStart: the line begins with a full-width digit, or an ideographic space.
  fullWidthDigit,
  ideographicSpace,
  // fieldsWithoutLine: one field, or a run of them.
  oneField,
  fieldRun,
  // unknownKind: no keyword near, the keyword in other letter case, a keyword a letter or two
  // away.
  noKindNear,
  kindInOtherCase,
  kindNear,
  // lengthBeyondKind, lengthShortOfKind: the length is no integer kind's, or another integer
  // kind's.
  noKindMeant,
  kindMeant,
  // optionBeyondText: past the 49 bytes read, or past a zero byte that ends the options.
  pastLimit,
  pastZeroByte,
  // optionLookAlike: for no option, or for the option otherText.
  noOptionMeant,
  optionMeant,
  // bitShowsNothing: the bit position above 7, or the length above 24.
  bitPositionTooHigh,
  bitLengthTooLong,
  // bitRunsOn: the field's bits fit its byte from another bit position (the value), or not.
  bitPositionMeant,
  noBitPositionMeant,
  // readFailsPartway: bytes that are no number, or a number in full-width digits (otherText in
  // ASCII).
  notANumber,
  fullWidthNumber,
};

// One way a finding is said, and its severity when it is not the finding's own.
struct ReasonText {
  Reason reason = Reason::none;
  Texts text;
  std::optional<Severity> severity{};
};

// The ways a finding is said: one text, for Reason::none, or one for each reason findings may
// give it. Texts hold the arguments' names in braces, and a few forms the report makes of them
// (check/report/placeholders.h).
class FindingTexts {
 public:
  static constexpr size_t kMost = 7;

  constexpr FindingTexts(std::string_view ja, std::string_view en)
      : texts_{{{Reason::none, {ja, en}}}}, count_(1) {}
  constexpr FindingTexts(std::initializer_list<ReasonText> texts) {
    for (const ReasonText& text : texts) texts_[count_++] = text;
  }

  // The text for `reason`, or null when the finding is not said for it.
  constexpr const Texts* find(Reason reason) const {
    for (size_t i = 0; i < count_; ++i) {
      if (texts_[i].reason == reason) return &texts_[i].text;
    }
    return nullptr;
  }
  constexpr std::span<const ReasonText> all() const { return {texts_.data(), count_}; }

 private:
  std::array<ReasonText, kMost> texts_{};
  size_t count_ = 0;
};

// A second place a finding names, as a compiler's note at another line does: the argument that
// holds that line (otherLine or partLine), and the note's text; none when the text is empty.
struct RelatedText {
  Argument line = Argument::otherLine;
  Texts text{};
};

struct FindingRow {
  Finding finding;
  std::string_view code;
  Severity severity;
  ArgumentSet arguments;
  FindingTexts texts;
  RelatedText related{};
};

// Codes by group: RC1xx a file as a whole and its bytes before they are read as text, RC2xx the
// header line, RC3xx a number anywhere, RC4xx the lines the scan for field lines looks at,
// RC5xx the parts of a field's line, RC6xx the option text, RC7xx the field as read.
inline constexpr std::array<FindingRow, kFindingCount> kFindings = [] {
  using enum Argument;
  return std::array<FindingRow, kFindingCount>{{
      // The file cannot be opened, read to its end, or checked in the memory there is.
      {Finding::cannotOpen,
       "RC101",
       Severity::error,
       {},
       {{Reason::openFailed, {"ファイルを開けません。", "The file cannot be opened."}},
        {Reason::noSuchFile,
         {"ファイルを開けません。その名前のファイルはありません。",
          "The file cannot be opened. No file has that name."}},
        {Reason::isDirectory,
         {"ファイルを開けません。ディレクトリです。",
          "The file cannot be opened. It is a directory."}},
        {Reason::noPermission,
         {"ファイルを開けません。読む権限がありません。",
          "The file cannot be opened. There is no permission to read it."}}}},
      {Finding::readError,
       "RC102",
       Severity::error,
       {byteCount},
       {{Reason::readFailed,
         {"ファイルの読み込み中にエラーが発生しました。",
          "An error occurred while reading the file."}},
        {Reason::readFailedAfter,
         {"ファイルの読み込み中、最初の {byteCount} バイトを読んだ後でエラーが発生しました。",
          "An error occurred while reading the file, after its first {byteCount} bytes."}}}},
      // Memory ran out: before anything was read (line 0), or while `line` was read.
      {Finding::noMemory,
       "RC103",
       Severity::error,
       {},
       {{Reason::memoryBeforeReading,
         {"調べるためのメモリが足りません。", "There is not enough memory to check the file."}},
        {Reason::memoryWhileReading,
         {"{line} 行目を読んでいる途中でメモリが足りなくなりました。ここまでに分かったことだけを"
          "示します。",
          "Memory ran out while line {line} was read; only what was found up to there is "
          "shown."}}}},
      // Only the first byteCount bytes of the definition were checked.
      {Finding::fileTooLong,
       "RC104",
       Severity::error,
       {byteCount},
       {"定義ファイルとしては長すぎるので、最初の {byteCount} バイトだけを調べました。rowsplit "
        "が読むのはその手前までです。",
        "The file is too long for a definition file; only its first {byteCount} bytes were "
        "checked. rowsplit reads no further than that."}},
      // The data file's last record, number record, has byteCount bytes, less than recordSize.
      {Finding::shortLastRecord,
       "RC105",
       Severity::warning,
       {record, byteCount, recordSize},
       {"最後のレコード {record} は {byteCount} バイトしかありません (レコードサイズ "
        "{recordSize})。rowsplit はこのレコードの足りないバイトを前のレコードのバイト (最初のレ"
        "コードでは 0) で表示し、その後に警告の行を書きます。",
        "The last record, {record}, has only {byteCount} bytes (record size {recordSize}). "
        "rowsplit shows its missing bytes as those of the record before (0 for the first "
        "record), then writes a warning line."}},
      // The file is standard input, which an earlier file of the run read: a stream read once,
      // which is not read again.
      {Finding::standardInputReadBefore,
       "RC106",
       Severity::error,
       {},
       {"このファイルは調べられません。標準入力は、この実行の前のファイルとしてすでに読まれてい"
        "ます。",
        "The file cannot be checked: standard input was already read, as an earlier file of this "
        "run."}},
      // A UTF-8 byte-order mark before the header line's first number.
      {Finding::byteOrderMark,
       "RC111",
       Severity::warning,
       {},
       {"UTF-8 の BOM (EF BB BF) で始まっています。BOM のバイトは識別番号の前に付くので、識別"
        "番号が数として読めず、ヘッダ行のどの値も読まれません。",
        "The file begins with a UTF-8 byte-order mark (EF BB BF). Its bytes stand before the "
        "id, so that the id does not read as a number and no value of the header line is "
        "read."}},
      // count UTF-8 sequences, and no byte that is not part of one, in a Shift-JIS file: in a
      // title or a name, or only where the listing shows nothing of them.
      {Finding::utf8Text,
       "RC112",
       Severity::warning,
       {count},
       {{Reason::utf8InNames,
         {"UTF-8 の文字があります ({count} 個)。定義ファイルは Shift-JIS として読まれるので、見"
          "出しや名前は別の文字になります。iconv -f UTF-8 -t CP932 で Shift-JIS にしてください。",
          "The file holds UTF-8 characters ({count}). A definition file is read as Shift-JIS, so "
          "titles and names become other characters. Convert it with iconv -f UTF-8 -t CP932."}},
        {Reason::utf8InCommentsOnly,
         {"UTF-8 の文字があります ({count} 個)。見出しにも名前にもないので一覧は変わりませんが、"
          "定義ファイルは Shift-JIS として読まれます。iconv -f UTF-8 -t CP932 で Shift-JIS にし"
          "てください。",
          "The file holds UTF-8 characters ({count}), in no title or name, so the listing does "
          "not change; but a definition file is read as Shift-JIS. Convert it with iconv -f "
          "UTF-8 -t CP932."},
         Severity::note}}},
      // count carriage returns that end no line.
      {Finding::carriageReturnAlone,
       "RC113",
       Severity::warning,
       {count},
       {{Reason::wholeFileOneLine,
         {"LF の付かない CR があります ({count} 個)。CR は読み飛ばされるだけで行を終えないので、"
          "ファイル全体が 1 行につながって読まれます。",
          "The file holds carriage returns without a line feed ({count}). A CR is only skipped "
          "and ends no line, so the whole file is read as one line."}},
        {Reason::linesJoined,
         {"LF の付かない CR があります ({count} 個)。CR は読み飛ばされるだけで行を終えないので、"
          "その前の行と後の行がつながって読まれます。",
          "The file holds carriage returns without a line feed ({count}). A CR is only skipped "
          "and ends no line, so the lines before and after it are read as one."}}}},
      // count zero bytes.
      {Finding::zeroBytes,
       "RC114",
       Severity::warning,
       {count},
       {"0x00 のバイトがあります ({count} 個)。見出しや名前はそこで切れます。",
        "The file holds 0x00 bytes ({count}). Titles and names end there."}},
      // A Ctrl-Z ends the text, and byteCount bytes after it are not read.
      {Finding::textAfterCtrlZ,
       "RC115",
       Severity::warning,
       {byteCount},
       {"Ctrl-Z (0x1A) でファイルが終わり、その後の {byteCount} バイトは読まれません。",
        "A Ctrl-Z (0x1A) ends the file; the {byteCount} bytes after it are not read."}},
      // The definition file holds binary bytes, and the data file reads as a definition with
      // this id, recordSize and fieldCount.
      {Finding::swappedFiles,
       "RC117",
       Severity::warning,
       {id, recordSize, fieldCount},
       {"定義ファイルとデータファイルが逆ではありませんか。定義ファイルにはバイナリのバイトがあり、"
        "データファイルのほうが定義ファイルとして読めます (識別番号 {id}、レコードサイズ "
        "{recordSize}、フィールドの数 {fieldCount})。",
        "Are the definition file and the data file the wrong way round? The definition file "
        "holds binary bytes, and the data file reads as a definition (id {id}, record size "
        "{recordSize}, field count {fieldCount})."}},
      // The file is UTF-16 in `byteOrder`, by its byte-order mark or its zero bytes.
      {Finding::utf16Text,
       "RC116",
       Severity::warning,
       {byteOrder},
       {"UTF-16 ({byteOrder}) で書かれています。定義ファイルは Shift-JIS として読まれるので、文字"
        "ごとの 0x00 のバイトで見出しも名前も切れ、数も読めません。iconv -f UTF-16 -t CP932 で "
        "Shift-JIS にしてください。",
        "The file is written in UTF-16 ({byteOrder}). A definition file is read as Shift-JIS, "
        "so the 0x00 byte of each character cuts titles and names, and no number reads. Convert "
        "it with iconv -f UTF-16 -t CP932."}},
      // The second of two definition files named holds binary bytes: most likely the data file
      // of the earlier form "rowsplit-check DEFINITIONFILE DATAFILE".
      {Finding::definitionsAsData,
       "RC118",
       Severity::note,
       {},
       {"このファイルにはデータファイルのようなバイナリのバイトがあり、定義ファイルとして調べまし"
        "た。「定義ファイル データファイル」の形はなくなりました。--data=ファイル のつもりです"
        "か?",
        "This file holds binary bytes, as a data file does, and was checked as a definition: "
        "the form with a definition file and a data file is gone; did you mean --data=FILE?"}},
      // Header part `part` does not read as a number (text is what stands there; otherText the
      // number it holds in full-width digits, in ASCII). The header is read as id, recordSize,
      // reserved and fieldCount, and hiddenLines field lines have a number above that count.
      {Finding::headerNumberUnread,
       "RC201",
       Severity::warning,
       {part, text, otherText, id, recordSize, reserved, fieldCount, hiddenLines},
       {{Reason::hidesNoLine,
         {"ヘッダ行の{part}が数として読めません ({text})。{laterUnread}{headerAsRead}",
          "The header line's {part} does not read as a number ({text}).{laterUnread}"
          "{headerAsRead}"}},
        {Reason::hidesLines,
         {"ヘッダ行の{part}が数として読めません ({text})。{laterUnread}{headerAsRead}"
          "{hiddenLinesNote}",
          "The header line's {part} does not read as a number ({text}).{laterUnread}"
          "{headerAsRead}{hiddenLinesNote}"}},
        {Reason::fullWidthHidesNoLine,
         {"ヘッダ行の{part}の{text}は全角の文字を含むので数として読めません。半角の数字で "
          "{meant} と書いてください。{laterUnread}{headerAsRead}",
          "The header line's {part}, {text}, holds full-width characters, so it does not read "
          "as a number. Write it in ASCII digits: {meant}.{laterUnread}{headerAsRead}"}},
        {Reason::fullWidthHidesLines,
         {"ヘッダ行の{part}の{text}は全角の文字を含むので数として読めません。半角の数字で "
          "{meant} と書いてください。{laterUnread}{headerAsRead}{hiddenLinesNote}",
          "The header line's {part}, {text}, holds full-width characters, so it does not read "
          "as a number. Write it in ASCII digits: {meant}.{laterUnread}{headerAsRead}"
          "{hiddenLinesNote}"}}}},
      // The file ends in the header line before part `part`.
      {Finding::headerEndsEarly,
       "RC202",
       Severity::warning,
       {part},
       {"ヘッダ行の途中でファイルが終わり、{partsOn}は読まれません。",
        "The file ends within the header line, and these are not read: {partsOn}."}},
      // The title text of byteCount bytes keeps its first keptBytes, otherText.
      {Finding::titleCut,
       "RC203",
       Severity::warning,
       {text, byteCount, keptBytes, otherText},
       {"見出し{text}は {byteCount} バイトで、最初の {keptBytes} バイトの{otherText}だけが使わ"
        "れます。",
        "The title {text} has {byteCount} bytes; only its first {keptBytes}, {otherText}, are "
        "used."}},
      // Header part `part` stands on line partLine, which the scan reads as a field line.
      {Finding::headerRunsOn,
       "RC204",
       Severity::warning,
       {part, partLine, text, id, recordSize, reserved, fieldCount, hiddenLines},
       {{Reason::hidesNoLine,
         {"ヘッダ行の{part}が {partLine} 行目にあります。フィールド行を探すときは 1 行目だけを"
          "ヘッダ行として読み飛ばすので、{partLine} 行目もフィールド行として調べられます。"
          "{headerAsRead}",
          "The header line's {part} stands on line {partLine}. The search for field lines skips "
          "line 1 alone as the header line, so line {partLine} is looked at as a field line "
          "too.{headerAsRead}"}},
        {Reason::hidesLines,
         {"ヘッダ行の{part}が {partLine} 行目にあります。フィールド行を探すときは 1 行目だけを"
          "ヘッダ行として読み飛ばすので、{partLine} 行目もフィールド行として調べられます。"
          "{headerAsRead}{hiddenLinesNote}",
          "The header line's {part} stands on line {partLine}. The search for field lines skips "
          "line 1 alone as the header line, so line {partLine} is looked at as a field line "
          "too.{headerAsRead}{hiddenLinesNote}"}}},
       {partLine,
        {"ヘッダ行の{part}は、ここにある{text}から読まれます。",
         "The header line's {part} is read from {text} here."}}},
      // A field count (value) rowsplit refuses.
      {Finding::fieldCountRefused,
       "RC205",
       Severity::error,
       {value},
       {"フィールドの数 {value} は rowsplit が使えない値です (-1 から 2620 まで)。",
        refusalText(HeaderRefusal::fieldCount)}},
      // A record size (value) rowsplit refuses.
      {Finding::recordSizeBelowOne,
       "RC206",
       Severity::error,
       {value},
       {{Reason::valueRead,
         {"レコードサイズ {value} は rowsplit が使えない値です (1 から 21844 まで)。",
          refusalText(HeaderRefusal::recordSizeBelowOne)}},
        {Reason::valueUnread,
         {"レコードサイズ {value} (読めなかったため) は rowsplit が使えない値です (1 から 21844 "
          "まで)。",
          "The record size {value} (as it could not be read) is a value rowsplit cannot use (1 "
          "to 21844)."}}}},
      {Finding::recordSizeTooLarge,
       "RC207",
       Severity::error,
       {value},
       {{Reason::valueRead,
         {"レコードサイズ {value} は rowsplit が使えない値です (1 から 21844 まで)。",
          refusalText(HeaderRefusal::recordSizeTooLarge)}},
        {Reason::valueUnread,
         {"レコードサイズ {value} (読めなかったため) は rowsplit が使えない値です (1 から 21844 "
          "まで)。",
          "The record size {value} (as it could not be read) is a value rowsplit cannot use (1 "
          "to 21844)."}}}},
      // A field count of 0, and hiddenLines field lines that it leaves defining nothing.
      {Finding::noFieldCount,
       "RC208",
       Severity::warning,
       {hiddenLines},
       {"フィールドの数が 0 なので、rowsplit はどのフィールドも一覧に出しません。フィールド行 "
        "{hiddenLines} 行は何も定義しません。",
        "The field count is 0, so rowsplit lists no field, and the field lines ({hiddenLines}) "
        "define nothing."}},
      // Number text of part `part` is read as octal, hexadecimal, a 0 before an 8 or 9, or
      // wholeValue cut to 16 bits; value is what rowsplit uses, otherText what was most likely
      // meant.
      {Finding::octalNumber,
       "RC301",
       Severity::warning,
       {part, text, value, otherText},
       {"{part}の{text}は 0 で始まるので 8 進数として読まれ、{value} になります。{writeItSo}",
        "The {part} {text} begins with 0, so it is read as octal: {value}.{writeItSo}"}},
      {Finding::hexadecimalNumber,
       "RC302",
       Severity::note,
       {part, text, value},
       {"{part}の{text}は 16 進数で、{value} です。",
        "The {part} {text} is hexadecimal: {value}."}},
      {Finding::zeroBeforeDigit,
       "RC303",
       Severity::warning,
       {part, text, value, keptBytes, otherText, id, recordSize, reserved, fieldCount, hiddenLines},
       {{Reason::onFieldLine,
         {"{part}の{text}は {value} と読まれ、{cutDigits} は次の値として読まれます。{writeItSo}",
          "The {part} {text} is read as {value}, and {cutDigits} as the next value."
          "{writeItSo}"}},
        {Reason::hidesNoLine,
         {"{part}の{text}は {value} と読まれ、{cutDigits} は次の値として読まれます。{writeItSo}"
          "ヘッダ行のこれより後の値はずれて読まれます。{headerAsRead}",
          "The {part} {text} is read as {value}, and {cutDigits} as the next value.{writeItSo} "
          "The values of the header line after it are read shifted.{headerAsRead}"}},
        {Reason::hidesLines,
         {"{part}の{text}は {value} と読まれ、{cutDigits} は次の値として読まれます。{writeItSo}"
          "ヘッダ行のこれより後の値はずれて読まれます。{headerAsRead}{hiddenLinesNote}",
          "The {part} {text} is read as {value}, and {cutDigits} as the next value.{writeItSo} "
          "The values of the header line after it are read shifted.{headerAsRead}"
          "{hiddenLinesNote}"}}}},
      {Finding::numberWraps,
       "RC304",
       Severity::warning,
       {part, text, value, wholeValue},
       {"{part}の{text}は 16 ビットに収まらず、{value} と読まれます。",
        "The {part} {text} does not fit in 16 bits and is read as {value}."}},
      // Number text of part `part` goes on at once with otherText, a sign and digits: it is read
      // as value, and otherText as the next value.
      {Finding::numbersJoined,
       "RC305",
       Severity::warning,
       {part, text, value, otherText},
       {"{part}の{text}は {value} と読まれ、{otherText}は次の値として読まれます。rowsplit は計算を"
        "しないので、値は 1 つの数で書いてください。",
        "The {part} {text} is read as {value}, and {otherText} as the next value: rowsplit does "
        "no arithmetic. Write the value as one number."}},
      // A line longer than the scan's 254 bytes, read on as a new line from byte byteNumber,
      // where a number stands.
      {Finding::longLine,
       "RC401",
       Severity::warning,
       {byteNumber},
       {"行が 254 バイトより長いので、フィールド行を探すときは {byteNumber} バイト目から後が新し"
        "い行として調べられます。",
        "The line is longer than 254 bytes, so the search for field lines looks at what follows "
        "from byte {byteNumber} on as a new line."}},
      // A line whose number `field` (written text) is no field of the fieldCount.
      {Finding::lineDefinesNothing,
       "RC402",
       Severity::warning,
       {field, fieldCount, text},
       {{Reason::zeroLedBeyondCount,
         {"番号{text}は {field} と読まれ、フィールドの数 {fieldCount} に入らないので、この行は"
          "何も定義しません。",
          "The number {text} is read as {field}, which is not within the field count "
          "{fieldCount}, so this line defines nothing."}},
        {Reason::zeroLed,
         {"番号{text}は 0 と読まれるので、この行は何も定義しません。",
          "The number {text} is read as 0, so this line defines nothing."}},
        {Reason::numberZero,
         {"番号 0 の行は何も定義しません。", "A line numbered 0 defines nothing."}},
        {Reason::negative,
         {"番号 {field} は負の数なので、この行は何も定義しません。",
          "Number {field} is negative, so this line defines nothing."}},
        {Reason::negativeWrittenOtherwise,
         {"番号{text} ({field}) は負の数なので、この行は何も定義しません。",
          "Number {text} ({field}) is negative, so this line defines nothing."}},
        {Reason::beyondCount,
         {"番号 {field} はフィールドの数 {fieldCount} より大きいので、この行は何も定義しません。",
          "Number {field} is greater than the field count {fieldCount}, so this line defines "
          "nothing."}},
        {Reason::beyondCountWrittenOtherwise,
         {"番号{text} ({field}) はフィールドの数 {fieldCount} より大きいので、この行は何も定義"
          "しません。",
          "Number {text} ({field}) is greater than the field count {fieldCount}, so this line "
          "defines nothing."}}}},
      // Number `field` was defined on line otherLine already.
      {Finding::numberDefinedAgain,
       "RC403",
       Severity::warning,
       {field, otherLine},
       {"フィールド {field} は {otherLine} 行目で定義されているので、この行は使われません。",
        "Field {field} is defined on line {otherLine}, so this line is not used."},
       {otherLine,
        {"フィールド {field} はここで定義されています。", "Field {field} is defined here."}}},
      // Field `field` is defined by what follows the cut of a long line.
      {Finding::definedByLinePiece,
       "RC404",
       Severity::warning,
       {field},
       {"長すぎる行の途中から始まる部分がフィールド {field} を定義しています。",
        "Field {field} is defined by what follows the cut of a line that is too long."}},
      // Fields `field` to lastField have no line.
      {Finding::fieldsWithoutLine,
       "RC405",
       Severity::warning,
       {field, lastField},
       {{Reason::oneField,
         {"フィールド {field} を定義する行がないので、このフィールドは一覧に出ません。",
          "No line defines field {field}, so the listing does not show it."}},
        {Reason::fieldRun,
         {"フィールド {field} から {lastField} を定義する行がないので、これらのフィールドは一覧"
          "に出ません。",
          "No line defines fields {field} to {lastField}, so the listing does not show "
          "them."}}}},
      // A comment line that would define field `field` (name text), which no other line
      // defines, without its comment mark.
      {Finding::commentedFieldLine,
       "RC407",
       Severity::note,
       {field, text},
       {"この行はコメントで、コメントの印を取るとフィールド {field} {text}を定義します。フィール"
        "ド {field} を定義する行はほかにないので、このフィールドは一覧に出ません。",
        "This line is a comment that would define field {field} {text} without its comment "
        "mark. No other line defines field {field}, so it is not listed."}},
      // A comment that silences findings names a code (text) that no finding has.
      {Finding::unknownIgnoredCode,
       "RC406",
       Severity::warning,
       {text},
       {"{text}というコードはないので、無視するコードになりません。",
        "There is no code {text}, so it silences nothing."}},
      // A line whose first byte is a full-width digit (text) or an ideographic space, where the
      // scan looks for a number: without them it would be the line of field `field` (name
      // otherText).
      {Finding::fullWidthLineStart,
       "RC408",
       Severity::warning,
       {field, text, otherText},
       {{Reason::fullWidthDigit,
         {"行の最初の{text}は全角の数字なので番号として読まれず、この行は何も定義しません。半角の"
          "数字で書けば、フィールド {field} {otherText}の行になります。",
          "The line begins with the full-width digit {text}, which does not read as a number, so "
          "the line defines nothing. Written in ASCII digits, it is the line of field {field} "
          "{otherText}."}},
        {Reason::ideographicSpace,
         {"行の最初の全角の空白は空白として読まれないので番号が読めず、この行は何も定義しません。"
          "全角の空白を取れば、フィールド {field} {otherText}の行になります。",
          "The line begins with an ideographic space (U+3000), which is no blank to rowsplit, so "
          "the line's number does not read and the line defines nothing. Without it, it is the "
          "line of field {field} {otherText}."}}}},
      // The parts of field `field`'s line stand on the lines partLines; for the second, part
      // `part` is the first word (text) of a line the scan reads as a field line too.
      {Finding::partsRunOn,
       "RC501",
       Severity::note,
       {field, partLines},
       {"フィールド {field} の行は次の行に続いています: {runOnParts}。",
        "The line of field {field} runs on into the next lines: {runOnParts}."}},
      {Finding::partFromNumberedLine,
       "RC502",
       Severity::warning,
       {field, partLines, part, text, partLine},
       {"フィールド {field} の行は次の行に続いています: {runOnParts}。{part}は {partLine} 行目の"
        "最初の語{text}で、この行もフィールド行として調べられます (値が 1 つ書かれていないのか"
        "もしれません)。",
        "The line of field {field} runs on into the next lines: {runOnParts}. Its {part} is "
        "the first word {text} of line {partLine}, which is looked at as a field line too "
        "(perhaps a value is missing)."},
       {partLine,
        {"フィールド {field} の{part}は、ここにある{text}から読まれます。",
         "The {part} of field {field} is read from {text} here."}}},
      // Part `part` of field `field`'s line does not read (text stands there; otherText the
      // number it holds in full-width digits, in ASCII), or the file ends before it.
      {Finding::readFailsPartway,
       "RC503",
       Severity::warning,
       {field, part, text, otherText},
       {{Reason::notANumber,
         {"フィールド {field} の{part}が数として読めません ({text})。{partsAfter}は読まれません。",
          "The {part} of field {field} does not read as a number ({text}), and these are not "
          "read: {partsAfter}."}},
        {Reason::fullWidthNumber,
         {"フィールド {field} の{part}の{text}は全角の文字を含むので数として読めず、{partsAfter}"
          "も読まれません。半角の数字で {meant} と書いてください。",
          "The {part} of field {field}, {text}, holds full-width characters, so it does not read "
          "as a number, and these are not read: {partsAfter}. Write it in ASCII digits: "
          "{meant}."}}}},
      {Finding::fileEndsInFieldLine,
       "RC504",
       Severity::warning,
       {field, part},
       {"フィールド {field} の行の途中でファイルが終わり、{partsOn}は読まれません。",
        "The file ends within the line of field {field}, and these are not read: {partsOn}."}},
      // The name text of byteCount bytes keeps its first keptBytes, otherText.
      {Finding::nameCut,
       "RC505",
       Severity::warning,
       {field, text, byteCount, keptBytes, otherText},
       {"名前{text}は {byteCount} バイトで、最初の {keptBytes} バイトの{otherText}だけが使われま"
        "す。",
        "The name {text} has {byteCount} bytes; only its first {keptBytes}, {otherText}, are "
        "used."}},
      // The kind word text is no kind; `kind` is the keyword it most likely meant (in other
      // letter case, or a letter or two away), or none.
      {Finding::unknownKind,
       "RC506",
       Severity::warning,
       {field, text, kind},
       {{Reason::noKindNear,
         {"{text}は型の名前ではないので、フィールド {field} は何も表示しません。",
          "{text} is not the name of a kind, so field {field} shows nothing."}},
        {Reason::kindInOtherCase,
         {"{text}は型の名前ではないので、フィールド {field} は何も表示しません。型は大文字で "
          "{kind} と書きます。",
          "{text} is not the name of a kind, so field {field} shows nothing. Kinds are written "
          "in capitals: {kind}."}},
        {Reason::kindNear,
         {"{text}は型の名前ではないので、フィールド {field} は何も表示しません。{kind} のことか"
          "もしれません。",
          "{text} is not the name of a kind, so field {field} shows nothing. Perhaps {kind} is "
          "meant."}}}},
      // An integer `kind`, which reads byteCount bytes, with a `length` of more bytes than
      // that; otherText is the integer kind of that length.
      {Finding::lengthBeyondKind,
       "RC507",
       Severity::warning,
       {field, kind, length, byteCount, otherText},
       {{Reason::noKindMeant,
         {"{kind} は {byteCount} バイトを読むので、長さ {length} は使われません。",
          "The length {length} is more bytes than {kind} reads ({byteCount}), so it is not "
          "used."}},
        {Reason::kindMeant,
         {"{kind} は {byteCount} バイトを読むので、長さ {length} は使われません。{length} バイト"
          "の整数なら {meant} と書いてください。",
          "The length {length} is more bytes than {kind} reads ({byteCount}), so it is not "
          "used. For an integer of {length} bytes, write {meant}."}}}},
      // An integer `kind`, which reads byteCount bytes, with a `length` of fewer bytes than that,
      // but 0; otherText is the integer kind of that length.
      {Finding::lengthShortOfKind,
       "RC508",
       Severity::warning,
       {field, kind, length, byteCount, otherText},
       {{Reason::noKindMeant,
         {"{kind} は {byteCount} バイトを読むので、長さ {length} は使われず、このフィールドは "
          "{byteCount} バイトを読みます。",
          "The length {length} is fewer bytes than {kind} reads ({byteCount}), so it is not "
          "used: the field reads {byteCount} bytes."}},
        {Reason::kindMeant,
         {"{kind} は {byteCount} バイトを読むので、長さ {length} は使われず、このフィールドは "
          "{byteCount} バイトを読みます。{length} バイトの整数なら {meant} と書いてください。",
          "The length {length} is fewer bytes than {kind} reads ({byteCount}), so it is not "
          "used: the field reads {byteCount} bytes. For a {length}-byte integer, write "
          "{meant}."}}}},
      // Option look-alike text in lower case, or at byte byteNumber past the 49 bytes read, or
      // past the zero byte that follows the first keptBytes bytes.
      {Finding::lowerCaseOption,
       "RC601",
       Severity::warning,
       {field, text},
       {"{text}は表示オプションではありません。表示オプションは大文字の /U, /S, /X, /C だけで"
        "す。",
        "{text} is not a display option. The display options are /U, /S, /X and /C, in "
        "capitals."}},
      {Finding::optionBeyondText,
       "RC602",
       Severity::warning,
       {field, text, byteNumber, keptBytes},
       {{Reason::pastLimit,
         {"{text}はオプションの最初の 49 バイトより後 ({byteNumber} バイト目) にあるので働きませ"
          "ん。",
          "{text} stands past the first 49 bytes of the options (at byte {byteNumber}), so it "
          "has no effect."}},
        {Reason::pastZeroByte,
         {"{text}はオプションの {zeroByteNumber} バイト目の 0x00 のバイトより後 ({byteNumber} "
          "バイト目) にあるので働きません。オプションは 0x00 のバイトで終わります。",
          "{text} stands past the 0x00 byte at byte {zeroByteNumber} of the options (at byte "
          "{byteNumber}), so it has no effect: the options end at a 0x00 byte."}}}},
      // The width of option text is cut at the 49th byte to `width`.
      {Finding::widthDigitsCut,
       "RC603",
       Severity::warning,
       {field, text, width},
       {"{text}の幅の数字はオプションの 49 バイト目までしか読まれないので、幅は {width} になり"
        "ます。",
        "The width digits of {text} are read only up to byte 49 of the options, so the width "
        "is {width}."}},
      // count options (text) where otherText decides, with `width`.
      {Finding::twoOptions,
       "RC604",
       Severity::warning,
       {field, count, text, otherText, width},
       {"表示オプションが {count} つあります ({text})。/U, /S, /X, /C の順に探して最後に見つ"
        "かった{otherText}が使われ、幅は {width} です。",
        "There are {count} display options ({text}). They are looked for in the order /U, /S, "
        "/X, /C, and the last one found, {otherText}, is used, with width {width}."}},
      // Option otherText repeats option text with another width; the first, with `width`, holds.
      {Finding::optionRepeated,
       "RC605",
       Severity::warning,
       {field, text, otherText, width},
       {"{otherText}は使われません。同じオプションは最初の{text}だけが使われ、幅は {width} です。",
        "{otherText} is not used. Of the same option only the first, {text}, is used, with "
        "width {width}."}},
      // Option text's width as written (otherText) is cut to its low 8 bits, `width`.
      {Finding::widthWraps,
       "RC606",
       Severity::warning,
       {field, text, otherText, width},
       {"{text}の幅 {writtenWidth} は 0 から 255 に収まらず、下位 8 ビットの {width} になります。",
        "The width {writtenWidth} of {text} is not within 0 to 255 and becomes its low 8 bits, "
        "{width}."}},
      // Option look-alike text (a backslash, a full-width form, a capital that is no option)
      // for the option otherText, or for none when otherText is empty.
      {Finding::optionLookAlike,
       "RC607",
       Severity::warning,
       {field, text, otherText},
       {{Reason::noOptionMeant,
         {"{text}は表示オプションではありません。表示オプションは大文字の /U, /S, /X, /C だけで"
          "す。",
          "{text} is not a display option. The display options are /U, /S, /X and /C, in "
          "capitals."}},
        {Reason::optionMeant,
         {"{text}は表示オプションではありません。{meant} のつもりなら、半角のスラッシュと大文字"
          "で {meant} と書いてください。",
          "{text} is not a display option. For {meant}, write an ASCII slash and a capital: "
          "{meant}."}}}},
      // The width `width` of option text comes from the digits that begin a comment's word,
      // otherText.
      {Finding::widthFromComment,
       "RC608",
       Severity::warning,
       {field, text, otherText, width},
       {"{text}の幅 {width} は、後のコメントの語{otherText}の数字から読まれます。幅を付けないな"
        "ら、オプションの直後に 0 を書くか、コメントを数字で始めないでください。",
        "The width {width} of {text} is read from the digits of the comment's word "
        "{otherText}. For no width, write 0 right after the option, or begin the comment with "
        "something other than a digit."}},
      // Option text, a hexadecimal display of `width`, shows count digits of a `kind` whose
      // values have `width` digits: the width was most likely meant in digits, as otherText
      // writes it.
      {Finding::hexWidthInDigits,
       "RC609",
       Severity::warning,
       {field, kind, text, width, count, otherText},
       {"{text}の幅は 16 進の桁数ではなくバイト数なので、この {kind} は {count} 桁で表示されます。"
        "{width} 桁のつもりなら {meant} と書いてください。",
        "The width of {text} counts bytes, two hexadecimal digits each, so this {kind} is shown "
        "in {count} digits. For {width} digits, write {meant}."}},
      // Option text's width `width` replaces the CHAR's `length`, which is less: the field reads
      // bytes firstByte to lastByte.
      {Finding::charWidthBeyondLength,
       "RC610",
       Severity::warning,
       {field, text, width, length, firstByte, lastByte},
       {"{text}の幅 {width} は CHAR の長さ {length} の代わりになるので、このフィールドは {width} "
        "バイト ({bytes}) を読みます。列の幅ではありません。",
        "The width {width} of {text} replaces the CHAR's length {length}, so the field reads "
        "{width} bytes ({bytes}): it is no column width."}},
      // The width of option text, which rowsplit takes as `width`, goes on in full-width digits;
      // otherText is the option with the width in ASCII.
      {Finding::widthInFullWidth,
       "RC611",
       Severity::warning,
       {field, text, otherText, width},
       {"{text}の幅には全角の文字があり、rowsplit はそれを数字として読まないので、幅は {width} "
        "になります。半角の数字で {meant} と書いてください。",
        "The width of {text} holds full-width characters, which rowsplit does not read as "
        "digits, so the width is {width}. Write it in ASCII digits: {meant}."}},
      // `kind`, or `kind` with `display`, shows nothing.
      {Finding::kindShowsNothing,
       "RC701",
       Severity::warning,
       {field, kind},
       {"{kind} は何も表示しません (一覧のこのフィールドの列は空です)。",
        "{kind} shows nothing (this field's column in the listing is empty)."}},
      {Finding::displayShowsNothing,
       "RC702",
       Severity::warning,
       {field, kind, display},
       {"{kind} に {display} を付けると何も表示しません (一覧のこのフィールドの列は空です)。",
        "{kind} with {display} shows nothing (this field's column in the listing is empty)."}},
      // A CHAR of length 0 shows nothing.
      {Finding::charLengthZero,
       "RC703",
       Severity::warning,
       {field},
       {"長さ 0 の CHAR は何も表示しません。", "A CHAR of length 0 shows nothing."}},
      // A BIT at bitPosition of `length` shows nothing, always 0, or only the low 16 bits.
      {Finding::bitShowsNothing,
       "RC704",
       Severity::warning,
       {field, bitPosition, length},
       {{Reason::bitPositionTooHigh,
         {"ビット位置 {bitPosition} は 7 より大きいので、この BIT は何も表示しません。",
          "The bit position {bitPosition} is greater than 7, so this BIT shows nothing."}},
        {Reason::bitLengthTooLong,
         {"長さ {length} は 24 より大きいので、この BIT は何も表示しません。",
          "The length {length} is greater than 24, so this BIT shows nothing."}}}},
      {Finding::bitAlwaysZero,
       "RC705",
       Severity::warning,
       {field},
       {"長さ 0 の BIT はいつも 0 を表示します。", "A BIT of length 0 always shows 0."}},
      {Finding::bitLow16Bits,
       "RC706",
       Severity::warning,
       {field, length},
       {"長さ {length} の BIT は値の下位 16 ビットだけを表示します。",
        "A BIT of length {length} shows only the low 16 bits of its value."}},
      // The field reads bytes firstByte to lastByte of a record of recordSize bytes.
      {Finding::pastRecordEnd,
       "RC707",
       Severity::warning,
       {field, firstByte, lastByte, recordSize},
       {"{bytes} を読みますが、レコードは {recordSize} バイトなので、{bytesPast} は 0 として表"
        "示されます。",
        "The field reads {bytes}, but the record has {recordSize} bytes, so 0 is shown for "
        "{bytesPast}."}},
      // Field `field` (name text) reads bytes firstByte to lastByte that otherField (name
      // otherText, on line otherLine) reads too.
      {Finding::overlap,
       "RC708",
       Severity::note,
       {field, text, otherField, otherText, otherLine, firstByte, lastByte},
       {"フィールド {field} {text}とフィールド {otherField} {otherText} ({otherLine} 行目) は同じ"
        "{bytes} を読みます。",
        "Field {field} {text} and field {otherField} {otherText} (line {otherLine}) read the "
        "same {bytes}."},
       {otherLine,
        {"フィールド {otherField} はここで定義されています。",
         "Field {otherField} is defined here."}}},
      // A CHAR with `display`, /U or /S, which shows its bytes in hexadecimal as no option does.
      {Finding::charDisplayUnused,
       "RC709",
       Severity::warning,
       {field, display},
       {"CHAR に {display} を付けても、表示はオプションがないときと同じ 16 進のバイトです。文字"
        "で表示するなら /C と書いてください。",
        "{display} does nothing on a CHAR: its bytes are shown in hexadecimal, as with no "
        "option. For characters, write /C."}},
      // A BIT of `length` bits from bitPosition of byte firstByte runs on to byte lastByte, into
      // bits that field otherField (name otherText, on line otherLine) reads; value is the bit
      // position from which its bits would end at bitPosition, where there is one.
      {Finding::bitRunsOn,
       "RC710",
       Severity::warning,
       {field, bitPosition, length, firstByte, lastByte, otherField, otherText, otherLine, value},
       {{Reason::bitPositionMeant,
         {"ビット位置 {bitPosition} から {length} ビットを読むので、このフィールドはバイト "
          "{firstByte} のビット 0 を越えて{bytes} を読み、フィールド {otherField} {otherText} "
          "({otherLine} 行目) と同じビットを読みます。ビット位置はフィールドの最上位のビット"
          "で、7 から 0 へ数えます。ビット {value} から {bitPosition} のつもりなら、ビット位置は "
          "{value} です。",
          "From bit position {bitPosition}, its {length} bits run on past bit 0 of byte "
          "{firstByte}: the field reads {bytes}, the same bits as field {otherField} {otherText} "
          "(line {otherLine}). The bit position is the field's most significant bit, counted "
          "from 7 down to 0. For bits {value} to {bitPosition}, write the bit position "
          "{value}."}},
        {Reason::noBitPositionMeant,
         {"ビット位置 {bitPosition} から {length} ビットを読むので、このフィールドはバイト "
          "{firstByte} のビット 0 を越えて{bytes} を読み、フィールド {otherField} {otherText} "
          "({otherLine} 行目) と同じビットを読みます。ビット位置はフィールドの最上位のビット"
          "で、7 から 0 へ数えます。",
          "From bit position {bitPosition}, its {length} bits run on past bit 0 of byte "
          "{firstByte}: the field reads {bytes}, the same bits as field {otherField} {otherText} "
          "(line {otherLine}). The bit position is the field's most significant bit, counted "
          "from 7 down to 0."}}},
       {otherLine,
        {"フィールド {otherField} はここで定義されています。",
         "Field {otherField} is defined here."}}},
  }};
}();

constexpr bool rowsInFindingOrder() {
  for (size_t i = 0; i < kFindings.size(); ++i) {
    if (static_cast<size_t>(kFindings[i].finding) != i) return false;
  }
  return true;
}
static_assert(rowsInFindingOrder(), "one row for each finding, in the enum's order");

// Each row's reasons are its own, and a finding said in more than one way names a reason for
// every text.
constexpr bool reasonsWellFormed() {
  for (const FindingRow& row : kFindings) {
    std::span<const ReasonText> texts = row.texts.all();
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts.size() > 1 && texts[i].reason == Reason::none) return false;
      for (size_t j = 0; j < i; ++j) {
        if (texts[j].reason == texts[i].reason) return false;
      }
    }
  }
  return true;
}
static_assert(reasonsWellFormed(), "a finding's reasons are its own and name every text");

constexpr const FindingRow& rowOf(Finding finding) {
  return kFindings[static_cast<size_t>(finding)];
}
constexpr Severity severityOf(Finding finding) { return rowOf(finding).severity; }
// The severity of `finding` said for `reason`.
constexpr Severity severityOf(Finding finding, Reason reason) {
  const FindingRow& row = rowOf(finding);
  for (const ReasonText& text : row.texts.all()) {
    if (text.reason == reason && text.severity) return *text.severity;
  }
  return row.severity;
}
constexpr std::string_view codeOf(Finding finding) { return rowOf(finding).code; }

// The finding whose code is `code`, or nothing.
constexpr std::optional<Finding> findingOfCode(std::string_view code) {
  for (const FindingRow& row : kFindings) {
    if (row.code == code) return row.finding;
  }
  return std::nullopt;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_FINDING_H_
