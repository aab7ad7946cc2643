// What the definition checker can find: each finding with its code, its severity and the named
// arguments its message uses, in one table. A code is never given to another finding, nor
// reused when a finding goes; a new finding takes the next free code of its group.
#ifndef ROWSPLIT_CHECK_COMMON_FINDING_H_
#define ROWSPLIT_CHECK_COMMON_FINDING_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "check/common/language.h"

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
  swappedFiles,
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
  unknownIgnoredCode,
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
  openFailure,
  id,
  reserved,
  hiddenLines,
  afterZeroByte,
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
  // The message, with the arguments' names and a few forms made of them (see
  // check/report/message_catalog.h) in braces.
  Texts text;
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
       {openFailure},
       {"ファイルを開けません。{openReason}", "The file cannot be opened.{openReason}"}},
      {Finding::readError,
       "RC102",
       Severity::error,
       {},
       {"ファイルの読み込み中にエラーが発生しました。",
        "An error occurred while reading the file."}},
      // Memory ran out: before anything was read (line 0), or while `line` was read.
      {Finding::noMemory, "RC103", Severity::error, {}, {"{memoryShortage}", "{memoryShortage}"}},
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
      // count UTF-8 sequences, and no byte that is not part of one, in a Shift-JIS file.
      {Finding::utf8Text,
       "RC112",
       Severity::warning,
       {count},
       {"UTF-8 の文字があります ({count} 個)。定義ファイルは Shift-JIS として読まれるので、見"
        "出しや名前は別の文字になります。iconv -f UTF-8 -t CP932 で Shift-JIS にしてください。",
        "The file holds UTF-8 characters ({count}). A definition file is read as Shift-JIS, so "
        "titles and names become other characters. Convert it with iconv -f UTF-8 -t CP932."}},
      // count carriage returns that end no line; oneLine when no line feed ends any line either.
      {Finding::carriageReturnAlone,
       "RC113",
       Severity::warning,
       {count, oneLine},
       {"LF の付かない CR があります ({count} 個)。CR は読み飛ばされるだけで行を終えないので、"
        "{joinedLines}",
        "The file holds carriage returns without a line feed ({count}). A CR is only skipped "
        "and ends no line, so {joinedLines}"}},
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
      // The file is UTF-16 (bigEndian, or little-endian), by its byte-order mark or its zero
      // bytes.
      {Finding::utf16Text,
       "RC116",
       Severity::warning,
       {bigEndian},
       {"UTF-16 ({byteOrder}) で書かれています。定義ファイルは Shift-JIS として読まれるので、文字"
        "ごとの 0x00 のバイトで見出しも名前も切れ、数も読めません。iconv -f UTF-16 -t CP932 で "
        "Shift-JIS にしてください。",
        "The file is written in UTF-16 ({byteOrder}). A definition file is read as Shift-JIS, "
        "so the 0x00 byte of each character cuts titles and names, and no number reads. Convert "
        "it with iconv -f UTF-16 -t CP932."}},
      // Header part `part` does not read as a number (text is what stands there). The header is
      // read as id, recordSize, reserved and fieldCount, and hiddenLines field lines have a
      // number above that count.
      {Finding::headerNumberUnread,
       "RC201",
       Severity::warning,
       {part, text, id, recordSize, reserved, fieldCount, hiddenLines},
       {"ヘッダ行の{part}が数として読めません ({text})。{laterUnread}{headerAsRead}",
        "The header line's {part} does not read as a number ({text}).{laterUnread}"
        "{headerAsRead}"}},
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
       {"ヘッダ行の{part}が {partLine} 行目にあります。フィールド行を探すときは 1 行目だけをヘッ"
        "ダ行として読み飛ばすので、{partLine} 行目もフィールド行として調べられます。{headerAsRead}",
        "The header line's {part} stands on line {partLine}. The search for field lines skips "
        "line 1 alone as the header line, so line {partLine} is looked at as a field line "
        "too.{headerAsRead}"}},
      // A field count (value) rowsplit refuses.
      {Finding::fieldCountRefused,
       "RC205",
       Severity::error,
       {value},
       {"フィールドの数 {value} は rowsplit が使えない値です (-1 から 2620 まで)。",
        "The field count {value} is a value rowsplit cannot use (-1 to 2620)."}},
      // A record size (value) rowsplit refuses; valueRead when it was read as a number.
      {Finding::recordSizeBelowOne,
       "RC206",
       Severity::error,
       {value, valueRead},
       {"レコードサイズ {value}{unreadNote} は rowsplit が使えない値です (1 から 21844 まで)。",
        "The record size {value}{unreadNote} is a value rowsplit cannot use (1 to 21844)."}},
      {Finding::recordSizeTooLarge,
       "RC207",
       Severity::error,
       {value, valueRead},
       {"レコードサイズ {value}{unreadNote} は rowsplit が使えない値です (1 から 21844 まで)。",
        "The record size {value}{unreadNote} is a value rowsplit cannot use (1 to 21844)."}},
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
      // wholeValue cut to 16 bits; value is what rowsplit uses.
      {Finding::octalNumber,
       "RC301",
       Severity::warning,
       {part, text, value},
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
       {part, text, value, keptBytes, id, recordSize, reserved, fieldCount, hiddenLines},
       {"{part}の{text}は {value} と読まれ、{cutDigits} は次の値として読まれます。{writeItSo}"
        "{headerShifted}",
        "The {part} {text} is read as {value}, and {cutDigits} as the next value.{writeItSo}"
        "{headerShifted}"}},
      {Finding::numberWraps,
       "RC304",
       Severity::warning,
       {part, text, value, wholeValue},
       {"{part}の{text}は 16 ビットに収まらず、{value} と読まれます。",
        "The {part} {text} does not fit in 16 bits and is read as {value}."}},
      // A line longer than the scan's 254 bytes, read on as a new line from byte byteNumber.
      {Finding::longLine,
       "RC401",
       Severity::warning,
       {byteNumber},
       {"行が 254 バイトより長いので、フィールド行を探すときは {byteNumber} バイト目から後が新し"
        "い行として調べられます。",
        "The line is longer than 254 bytes, so the search for field lines looks at what follows "
        "from byte {byteNumber} on as a new line."}},
      // A line whose number `field` (written text) is no field of the fieldCount; zeroLed when it
      // is a 0 that an 8 or 9 follows.
      {Finding::lineDefinesNothing,
       "RC402",
       Severity::warning,
       {field, fieldCount, zeroLed, text},
       {"{definesNothing}", "{definesNothing}"}},
      // Number `field` was defined on line otherLine already.
      {Finding::numberDefinedAgain,
       "RC403",
       Severity::warning,
       {field, otherLine},
       {"フィールド {field} は {otherLine} 行目で定義されているので、この行は使われません。",
        "Field {field} is defined on line {otherLine}, so this line is not used."}},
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
       {"{withoutLine}", "{withoutLine}"}},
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
        "(perhaps a value is missing)."}},
      // Part `part` of field `field`'s line does not read (text stands there), or the file ends
      // before it.
      {Finding::readFailsPartway,
       "RC503",
       Severity::warning,
       {field, part, text},
       {"フィールド {field} の{part}が数として読めません ({text})。{partsAfter}は読まれません。",
        "The {part} of field {field} does not read as a number ({text}), and these are not "
        "read: {partsAfter}."}},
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
       {"{text}は型の名前ではないので、フィールド {field} は何も表示しません。{kindSuggestion}",
        "{text} is not the name of a kind, so field {field} shows nothing.{kindSuggestion}"}},
      // An integer `kind` with a `length` of more bytes than it reads.
      {Finding::lengthBeyondKind,
       "RC507",
       Severity::warning,
       {field, kind, length},
       {"{kind} は {kindBytes} バイトを読むので、長さ {length} は使われません。{meantKind}",
        "The length {length} is more bytes than {kind} reads ({kindBytes}), so it is not "
        "used.{meantKind}"}},
      // Option look-alike text in lower case, or at byte byteNumber past the 49 bytes read; or,
      // afterZeroByte, past the zero byte that follows the first keptBytes bytes.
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
       {field, text, byteNumber, keptBytes, afterZeroByte},
       {"{beyondText}", "{beyondText}"}},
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
       {"{text}は表示オプションではありません。{lookAlikeAdvice}",
        "{text} is not a display option.{lookAlikeAdvice}"}},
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
       {"{bitNothing}", "{bitNothing}"}},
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
        "same {bytes}."}},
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

// The finding whose code is `code`, or nothing.
constexpr std::optional<Finding> findingOfCode(std::string_view code) {
  for (const FindingRow& row : kFindings) {
    if (row.code == code) return row.finding;
  }
  return std::nullopt;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_FINDING_H_
