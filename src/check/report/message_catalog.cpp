/*
 * Keeps the checker's words in constant tables and puts values into them. A phrase is found by
 * using its enum value as an index, its text is chosen by language, and filled then asks the
 * caller's function for each name in braces. The order of the rows is therefore part of the code:
 * a row out of place would give the wrong words without any error at run time. placeholdersOf runs
 * on filled as well, so the two agree on what a placeholder is.
 */
#include "check/report/message_catalog.h"

#include <array>

namespace rowsplit {

namespace {

// A lookup goes by position and does not read `phrase`; the member is there for phrasesInOrder to
// compare with the row's index. In `texts` the Japanese stands first, then the English.
struct PhraseRow {
  Phrase phrase;
  Texts texts;
};

// A new phrase goes at the same place here as in the enum. Placeholders are found by name, so each
// language can order them as its grammar asks: valueFromHere has field, part, text in Japanese and
// part, field, text in English. A leading space is part of the text and parts the phrase from what
// it is put after, which Japanese sentences do without. Literals on following lines are joined
// with nothing between them, so an English text broken over two lines must carry the space itself,
// as in "defines " and "nothing."
constexpr std::array<PhraseRow, kPhraseCount> kPhrases = {{
    {Phrase::joinedWholeFile,
     {"ファイル全体が 1 行につながって読まれます。", "the whole file is read as one line."}},
    {Phrase::joinedTwoLines,
     {"その前の行と後の行がつながって読まれます。",
      "the lines before and after it are read as one."}},
    {Phrase::laterUnread,
     {"これより後の値 ({laterParts}) も読まれません。",
      " The values after it ({laterParts}) are not read either."}},
    {Phrase::unreadNote, {" (読めなかったため)", " (as it could not be read)"}},
    {Phrase::nothingZeroLed,
     {"番号{text}は 0 と読まれるので、この行は何も定義しません。",
      "The number {text} is read as 0, so this line defines nothing."}},
    {Phrase::nothingZero,
     {"番号 0 の行は何も定義しません。", "A line numbered 0 defines nothing."}},
    {Phrase::nothingNegative,
     {"{lineNumber} は負の数なので、この行は何も定義しません。",
      "{lineNumber} is negative, so this line defines nothing."}},
    {Phrase::nothingBeyondCount,
     {"{lineNumber} はフィールドの数 {fieldCount} より大きいので、この行は何も定義しません。",
      "{lineNumber} is greater than the field count {fieldCount}, so this line defines "
      "nothing."}},
    {Phrase::numberPlain, {"番号 {field}", "Number {field}"}},
    {Phrase::numberWritten, {"番号{text} ({field})", "Number {text} ({field})"}},
    {Phrase::oneWithoutLine,
     {"フィールド {field} を定義する行がないので、このフィールドは一覧に出ません。",
      "No line defines field {field}, so the listing does not show it."}},
    {Phrase::runWithoutLine,
     {"フィールド {field} から {lastField} を定義する行がないので、これらのフィールドは一覧に出"
      "ません。",
      "No line defines fields {field} to {lastField}, so the listing does not show them."}},
    {Phrase::partOnLine, {"{part} ({partLine} 行目)", "{part} (line {partLine})"}},
    {Phrase::kindSuggestion,
     {"型は大文字で {kind} と書きます。", " Kinds are written in capitals: {kind}."}},
    {Phrase::kindGuess, {"{kind} のことかもしれません。", " Perhaps {kind} is meant."}},
    {Phrase::nothingCutBeyondCount,
     {"番号{text}は {field} と読まれ、フィールドの数 {fieldCount} に入らないので、この行は何も"
      "定義しません。",
      "The number {text} is read as {field}, which is not within the field count "
      "{fieldCount}, so this line defines nothing."}},
    {Phrase::headerAsRead,
     {"rowsplit はヘッダ行を識別番号 {id}、レコードサイズ {recordSize}、予備 {reserved}、フィー"
      "ルドの数 {fieldCount} と読みます。",
      " rowsplit reads the header line as id {id}, record size {recordSize}, reserved "
      "{reserved} and field count {fieldCount}."}},
    {Phrase::hiddenLines,
     {"このため、番号がフィールドの数より大きいフィールド行 {hiddenLines} 行は何も定義しません。",
      " So the field lines numbered above the field count ({hiddenLines}) define nothing."}},
    {Phrase::writeItSo,
     {"{meant} のつもりなら {meant} と書いてください。", " For {meant}, write {meant}."}},
    {Phrase::headerShifted,
     {"ヘッダ行のこれより後の値はずれて読まれます。",
      " The values of the header line after it are read shifted."}},
    {Phrase::noSuchFile, {"その名前のファイルはありません。", " No file has that name."}},
    {Phrase::isDirectory, {"ディレクトリです。", " It is a directory."}},
    {Phrase::noPermission, {"読む権限がありません。", " There is no permission to read it."}},
    {Phrase::littleEndian, {"リトルエンディアン", "little-endian"}},
    {Phrase::bigEndian, {"ビッグエンディアン", "big-endian"}},
    {Phrase::meantKind,
     {"{length} バイトの整数なら {meant} と書いてください。",
      " For an integer of {length} bytes, write {meant}."}},
    {Phrase::lookAlikeMeant,
     {"{meant} のつもりなら、半角のスラッシュと大文字で {meant} と書いてください。",
      " For {meant}, write an ASCII slash and a capital: {meant}."}},
    {Phrase::lookAlikeNone,
     {"表示オプションは大文字の /U, /S, /X, /C だけです。",
      " The display options are /U, /S, /X and /C, in capitals."}},
    {Phrase::bitPositionTooHigh,
     {"ビット位置 {bitPosition} は 7 より大きいので、この BIT は何も表示しません。",
      "The bit position {bitPosition} is greater than 7, so this BIT shows nothing."}},
    {Phrase::bitLengthTooLong,
     {"長さ {length} は 24 より大きいので、この BIT は何も表示しません。",
      "The length {length} is greater than 24, so this BIT shows nothing."}},
    {Phrase::oneByte, {"バイト {first}", "byte {first}"}},
    {Phrase::byteRange, {"バイト {first} から {last}", "bytes {first} to {last}"}},
    {Phrase::listSeparator, {"、", ", "}},
    {Phrase::quoted, {"「{text}」", "\"{text}\""}},
    {Phrase::noMemoryAtAll,
     {"調べるためのメモリが足りません。", "There is not enough memory to check the file."}},
    {Phrase::noMemoryOnLine,
     {"{line} 行目を読んでいる途中でメモリが足りなくなりました。ここまでに分かったことだけを示"
      "します。",
      "Memory ran out while line {line} was read; only what was found up to there is shown."}},
    {Phrase::optionPastLimit,
     {"{text}はオプションの最初の 49 バイトより後 ({byteNumber} バイト目) にあるので働きませ"
      "ん。",
      "{text} stands past the first 49 bytes of the options (at byte {byteNumber}), so it has "
      "no effect."}},
    {Phrase::optionPastZeroByte,
     {"{text}はオプションの {zeroByteNumber} バイト目の 0x00 のバイトより後 ({byteNumber} バイ"
      "ト目) にあるので働きません。オプションは 0x00 のバイトで終わります。",
      "{text} stands past the 0x00 byte at byte {zeroByteNumber} of the options (at byte "
      "{byteNumber}), so it has no effect: the options end at a 0x00 byte."}},
    {Phrase::definedFirstHere,
     {"フィールド {field} はここで定義されています。", "Field {field} is defined here."}},
    {Phrase::valueFromHere,
     {"フィールド {field} の{part}は、ここにある{text}から読まれます。",
      "The {part} of field {field} is read from {text} here."}},
    {Phrase::headerValueFromHere,
     {"ヘッダ行の{part}は、ここにある{text}から読まれます。",
      "The header line's {part} is read from {text} here."}},
    {Phrase::otherFieldHere,
     {"フィールド {otherField} はここで定義されています。", "Field {otherField} is defined here."}},
    {Phrase::error, {"エラー", "error"}},
    {Phrase::warning, {"警告", "warning"}},
    {Phrase::note, {"注意", "note"}},
    {Phrase::partId, {"識別番号", "id"}},
    {Phrase::partTitle, {"見出し", "title"}},
    {Phrase::partRecordSize, {"レコードサイズ", "record size"}},
    {Phrase::partReserved, {"予備", "reserved number"}},
    {Phrase::partFieldCount, {"フィールドの数", "field count"}},
    {Phrase::partFieldNumber, {"フィールド番号", "field number"}},
    {Phrase::partName, {"名前", "name"}},
    {Phrase::partKind, {"型", "kind"}},
    {Phrase::partOffset, {"オフセット", "offset"}},
    {Phrase::partLength, {"長さ", "length"}},
    {Phrase::partBitPosition, {"ビット位置", "bit position"}},
    {Phrase::partOptions, {"オプション", "options"}},
    {Phrase::definitionFile, {"定義ファイル {name}", "Definition file {name}"}},
    {Phrase::lists,
     {"  rowsplit はこの定義で一覧を書きます。", "  rowsplit lists by this definition."}},
    {Phrase::noMemoryToCheck,
     {"  この定義ファイルを調べるメモリが足りません。",
      "  There is not enough memory to check this definition file."}},
    {Phrase::cannotList,
     {"  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード {exitCode} で"
      "終わります:",
      "  rowsplit cannot list by this definition. It writes this message and ends with exit "
      "code {exitCode}:"}},
    {Phrase::noFields, {"フィールドはありません。", "There are no fields."}},
    {Phrase::stopsBeforeFields,
     {"rowsplit はフィールド行を読む前に止まります。次の表は、レコードサイズを直したときに使わ"
      "れる表です。",
      "rowsplit stops before it reads the field lines. The table below is the one it uses once "
      "the record size is put right."}},
    {Phrase::none, {"なし", "none"}},
    {Phrase::headingNumber, {"番号", "No."}},
    {Phrase::headingLine, {"行", "Line"}},
    {Phrase::headingName, {"名前", "Name"}},
    {Phrase::headingKind, {"型", "Kind"}},
    {Phrase::headingOffset, {"位置", "Offset"}},
    {Phrase::headingLength, {"長さ", "Length"}},
    {Phrase::headingBitPosition, {"ビット", "Bit"}},
    {Phrase::headingDisplay, {"表示", "Display"}},
    {Phrase::headingWidth, {"幅", "Width"}},
    {Phrase::headingBytes, {"読むバイト", "Bytes"}},
    {Phrase::headingColumnWidth, {"列の幅", "Columns"}},
    {Phrase::dataFile, {"データファイル {name}", "Data file {name}"}},
    {Phrase::dataCannotOpen, {"  開けません。", "  It cannot be opened."}},
    {Phrase::dataReadError,
     {"  読み込み中にエラーが発生しました。", "  An error occurred while reading it."}},
    {Phrase::dataBytes, {"  {size} バイト", "  {size} bytes"}},
    {Phrase::dataBytesAtLeast,
     {"  少なくとも {size} バイト (通常のファイルではないので、最初の {size} バイトまでを数えまし"
      "た)",
      "  at least {size} bytes (it is no regular file, so only its first {size} bytes were "
      "counted)"}},
    {Phrase::notInRecords,
     {" (レコードサイズが使えないので、レコードには分けません)",
      " (not divided into records, as the record size cannot be used)"}},
    {Phrase::records,
     {": {recordSize} バイトのレコード {whole} 個", ": {whole} records of {recordSize} bytes"}},
    {Phrase::shortRecord,
     {"と、{rest} バイトの短いレコード 1 個 (レコード {record})",
      " and one short record of {rest} bytes (record {record})"}},
    {Phrase::moreFindings,
     {"ほかに {dropped} 件あります (エラー {droppedErrors} 件、警告 {droppedWarnings} 件、注意 "
      "{droppedNotes} 件)。エラー、警告、注意の順に、その中ではファイルの中の順に {kept} 件だけ"
      "を示しました。",
      "{dropped} more are not shown (errors {droppedErrors}, warnings {droppedWarnings}, notes "
      "{droppedNotes}); the {kept} shown are the errors, then the warnings, then the notes, "
      "each in file order."}},
    {Phrase::summary,
     {"エラー {errors} 件、警告 {warnings} 件、注意 {notes} 件",
      "errors {errors}, warnings {warnings}, notes {notes}"}},
    {Phrase::noSuchOption,
     {"rowsplit-check: {option} というオプションはありません。",
      "rowsplit-check: there is no option {option}."}},
    {Phrase::wrongValue,
     {"rowsplit-check: {option} の値は使えません。", "rowsplit-check: {option}: no such value."}},
    {Phrase::helpHint,
     {"詳しくは rowsplit-check --help を見てください。", "See rowsplit-check --help for more."}},
    {Phrase::cannotWriteOutput,
     {"rowsplit-check: 標準出力に書き込めません。",
      "rowsplit-check: cannot write to standard output."}},
}};

// Compares each row's enumerator with its index. If the rows of oneByte and byteRange changed
// places, the first of them would hold a value one above its index and the result would be false.
// A row missing at the end is found too: the array fills the gap with a zero enumerator, which is
// joinedWholeFile and fits index 0 alone.
constexpr bool phrasesInOrder() {
  for (size_t i = 0; i < kPhrases.size(); ++i) {
    if (static_cast<size_t>(kPhrases[i].phrase) != i) return false;
  }
  return true;
}
// Evaluated while compiling, so a table out of order stops the build and textsOf needs no check of
// its own.
static_assert(phrasesInOrder(), "one row for each phrase, in the enum's order");

// Indexed by the value of an Argument, so the names must follow the order of that enum:
// "fieldCount" stands at index 3 and must belong to the enumerator with the value 3. A name too
// many does not compile, but one too few leaves an empty name at the end. The spelling matters as
// well, since these are the names that stand between the braces of a text.
constexpr std::array<std::string_view, kArgumentCount> kArgumentNames = {
    "field",       "otherField",    "lastField",  "fieldCount",  "otherLine", "partLine",
    "partLines",   "part",          "value",      "wholeValue",  "valueRead", "count",
    "byteCount",   "keptBytes",     "byteNumber", "firstByte",   "lastByte",  "recordSize",
    "record",      "kind",          "display",    "bitPosition", "length",    "width",
    "oneLine",     "zeroLed",       "bigEndian",  "openFailure", "id",        "reserved",
    "hiddenLines", "afterZeroByte", "text",       "otherText",
};

// The table is made in a lambda so that `using enum` reaches no further than its body. Short
// enumerators such as text, id and part can then be written bare in the rows without becoming
// names of the whole namespace. As the variable is constexpr, the lambda runs while compiling.
constexpr auto kDerived = [] {
  using enum Argument;
  // The 28 has to change with the rows: one row more does not compile, and one fewer leaves a last
  // row with an empty name. An empty set means that the form needs none of the finding's
  // arguments. A form that builds on another lists the other's arguments too: headerShifted needs
  // all that headerAsRead does, and part besides, as bytesPast adds recordSize to what bytes
  // needs.
  return std::array<DerivedPlaceholder, 28>{{
      {"line", {}},
      {"memoryShortage", {}},
      {"beyondText", {text, byteNumber, keptBytes, afterZeroByte}},
      {"zeroByteNumber", {keptBytes}},
      {"joinedLines", {oneLine}},
      {"laterUnread", {part}},
      {"partsOn", {part}},
      {"partsAfter", {part}},
      {"unreadNote", {valueRead}},
      {"definesNothing", {field, fieldCount, zeroLed, text}},
      {"withoutLine", {field, lastField}},
      {"runOnParts", {partLines}},
      {"kindSuggestion", {kind}},
      {"writtenWidth", {otherText}},
      {"bitNothing", {bitPosition, length}},
      {"bytes", {firstByte, lastByte}},
      {"bytesPast", {firstByte, lastByte, recordSize}},
      {"lineNumber", {field, text}},
      {"headerAsRead", {id, recordSize, reserved, fieldCount, hiddenLines}},
      {"headerShifted", {part, id, recordSize, reserved, fieldCount, hiddenLines}},
      {"writeItSo", {text}},
      {"cutDigits", {text, keptBytes}},
      {"byteOrder", {bigEndian}},
      {"kindBytes", {kind}},
      {"meantKind", {length}},
      {"lookAlikeAdvice", {otherText}},
      {"meant", {}},
      {"openReason", {openFailure}},
  }};
}();

// One element for each line, without a line break at its end; an empty string is a blank line. The
// descriptions are lined up by hand at column 23, counting from 0, with a Japanese character taken
// as two columns wide: "--data=ファイル" has 2 spaces before it, is 7 + 8 columns wide and has 6
// spaces after it, 23 in all. The --encoding option is wider than that, so its description starts
// on the next line.
constexpr std::string_view kHelpJa[] = {
    "使い方: rowsplit-check [オプション] 定義ファイル...",
    "rowsplit が定義ファイルをどう読むかを示し、思ったとおりに働かない行を知らせます。",
    "",
    "  定義ファイル         調べる定義ファイル。rowsplit と同じ読み方で読みます。",
    "                       - は標準入力です。",
    "  --data=ファイル      データファイル。その大きさをレコードサイズと比べます。",
    "  --format=形式        gcc (1 件を 1 行に)、json、sarif。なければいつもの報告です。",
    "  -q, --quiet          見つかったことと件数だけを書きます。",
    "  --ignore=コード,...  そのコードを知らせません (例: --ignore=RC302,RC708)。",
    "  --strict             注意を警告として扱います。",
    "  --lang=ja|en         日本語か英語で書きます (なければロケールに従います)。",
    "  --encoding=utf-8|cp932",
    "                       報告の文字コード。既定は UTF-8 (日本語の Windows では cp932)。",
    "  --help               この説明を書いて終わります。",
    "  --version            版を書いて終わります。",
    "  --                   これより後はオプションではありません。",
    "",
    "ヘッダ行の値、フィールドごとの表、見つかったことを 1 件ずつ",
    "「ファイル:行:桁: 警告: ... [コード]」の形で書きます (エラー、警告、注意)。",
    "定義ファイルの行「// rowsplit-check: ignore コード」は、次の行のそのコードを知らせません。",
    "終了コード: 0 警告なし、1 警告あり、2 エラー (rowsplit がこの定義を使えない、",
    "ファイルが開けない、コマンドラインが正しくない)。ファイルが複数あれば最も悪いもの。",
    "",
    "詳しくは rowsplit.doc の「rowsplit-check」の章と、man rowsplit-check を見てください。",
};

// Says the same as the Japanese screen, so an option added to one belongs in the other. The lines
// need not match one to one, as each array takes its length from its own rows. Descriptions start
// at column 21 here, two past the end of the --ignore option.
constexpr std::string_view kHelpEn[] = {
    "Usage: rowsplit-check [OPTIONS] DEFINITIONFILE...",
    "Shows how rowsplit reads a definition file, and tells of every line that will not do what",
    "it seems to.",
    "",
    "  DEFINITIONFILE     a definition file to check, read as rowsplit reads it; - is",
    "                     standard input.",
    "  --data=FILE        a data file, whose size is held against the record size.",
    "  --format=FORMAT    gcc (a line for each finding), json or sarif; else the report.",
    "  -q, --quiet        write the findings and their count alone.",
    "  --ignore=CODE,...  silence these codes (for example --ignore=RC302,RC708).",
    "  --strict           take notes as warnings.",
    "  --lang=ja|en       write Japanese or English (else as the locale says).",
    "  --encoding=utf-8|cp932",
    "                     the report's encoding; UTF-8 unless Windows' code page is 932.",
    "  --help             write this help and end.",
    "  --version          write the version and end.",
    "  --                 end the options.",
    "",
    "Writes the header line's values, a table of the fields, and each finding as a line",
    "\"FILE:LINE:COLUMN: warning: ... [CODE]\" (error, warning, note). A definition line",
    "\"// rowsplit-check: ignore CODE\" silences that code on the next line.",
    "Exit status: 0 no warnings, 1 warnings, 2 an error (rowsplit cannot use the definition,",
    "a file cannot be opened, the command line is wrong); for many files, the worst.",
    "",
    "See man rowsplit-check for more.",
};

}  // namespace

// The reference is into the constant table and stays valid for the whole run. `phrase` must be one
// of the enumerators, as the index is not checked.
const Texts& textsOf(Phrase phrase) { return kPhrases[static_cast<size_t>(phrase)].texts; }

// Goes through the text once from left to right. For "byte {first}" the braces are at 5 and 11:
// "byte " is copied, value("first") is added, and 12 characters are dropped, which leaves nothing
// and ends the loop. `value` is called for each occurrence, so a name that stands twice, like
// {meant} in writeItSo, is asked for twice. It must hold a function, since calling an empty
// std::function throws.
std::string filled(std::string_view text,
                   const std::function<std::string(std::string_view name)>& value) {
  std::string out;
  // Only a hint: with 32 bytes to spare, short values fit without a second allocation, and longer
  // ones make the string grow.
  out.reserve(text.size() + 32);
  while (!text.empty()) {
    size_t open = text.find('{');
    // The search starts at the opening brace, so a closing brace before it is plain text. When
    // there is no opening brace, npos is passed on, and the one test below covers both that case
    // and a brace that is never closed. Either way the rest of the text is copied as it stands: "a
    // {b" stays "a {b".
    size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out += text;
      break;
    }
    out += text.substr(0, open);
    // The name is all that lies between the braces, without them; for "{}" it is empty. There is
    // no way to escape a brace, so a text cannot hold a literal pair of them.
    out += value(text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  return out;
}

std::vector<std::string_view> placeholdersOf(std::string_view text) {
  std::vector<std::string_view> names;
  // Uses filled only to visit the names; the string it builds is thrown away. The names are views
  // into the characters of `text`, so they last only as long as those do. Repeated names are kept:
  // " For {meant}, write {meant}." gives meant twice.
  filled(text, [&](std::string_view name) {
    names.push_back(name);
    return std::string();
  });
  return names;
}

// The view is of a string literal, so it can be kept for as long as the program runs.
std::string_view argumentName(Argument argument) {
  return kArgumentNames[static_cast<size_t>(argument)];
}

// The span refers to the constant table and copies nothing, so it can be kept as well.
std::span<const DerivedPlaceholder> derivedPlaceholders() { return kDerived; }

// Any language but Japanese gets the English screen. The two arrays differ in length and so in
// type; a conditional expression would turn both into pointers and lose the lengths that a span
// needs, while each return converts its own array.
std::span<const std::string_view> helpLines(Language language) {
  if (language == Language::ja) return kHelpJa;
  return kHelpEn;
}

}  // namespace rowsplit
