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

constexpr std::array<PhraseRow, kPhraseCount> kPhrases = {{
    {Phrase::laterUnread,
     {"これより後の値 ({laterParts}) も読まれません。",
      " The values after it ({laterParts}) are not read either."}},
    {Phrase::partOnLine, {"{part} ({partLine} 行目)", "{part} (line {partLine})"}},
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
    {Phrase::littleEndian, {"リトルエンディアン", "little-endian"}},
    {Phrase::bigEndian, {"ビッグエンディアン", "big-endian"}},
    {Phrase::oneByte, {"バイト {first}", "byte {first}"}},
    {Phrase::byteRange, {"バイト {first} から {last}", "bytes {first} to {last}"}},
    {Phrase::listSeparator, {"、", ", "}},
    {Phrase::quoted, {"「{text}」", "\"{text}\""}},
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
    {Phrase::readBefore,
     {"  標準入力は、この実行の前のファイルとしてすでに読まれているので、読みません。",
      "  Standard input was already read, as an earlier file of this run: it is not read "
      "again."}},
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
    {Phrase::dataReadErrorAfter,
     {"  最初の {size} バイトを読んだ後、読み込み中にエラーが発生しました。",
      "  An error occurred while reading it, after its first {size} bytes."}},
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
    {Phrase::summarySilenced,
     {"、無視したエラー {silenced} 件 (rowsplit は一覧を書けないので、終了コードは 2 です)",
      ", silenced errors {silenced} (rowsplit still cannot list, so the exit status is 2)"}},
    {Phrase::total, {"合計 ({files} ファイル): ", "total ({files} files): "}},
    {Phrase::silencedErrors,
     {"無視したエラーが {silenced} 件あります。rowsplit は一覧を書けないので、終了コードは 2 で"
      "す。",
      "Silenced errors: {silenced}. rowsplit still cannot list, so the exit status is 2."}},
    {Phrase::codeExample, {"例: {example}", "Example: {example}."}},
    {Phrase::codeFix, {"直し方: {fix}", "Fix: {fix}"}},
    {Phrase::fixedFindings, {"{file}: {count} 件を直しました。", "{file}: {count} fixed."}},
    {Phrase::notFixed,
     {"rowsplit-check: {file} は直せません。{why}", "rowsplit-check: {file} is not fixed: {why}"}},
    {Phrase::fixStandardInput,
     {"標準入力は書き換えられません。", "standard input cannot be rewritten."}},
    {Phrase::fixCannotOpen, {"開けません。", "it cannot be opened."}},
    {Phrase::fixNotRegular, {"通常のファイルではありません。", "it is not a regular file."}},
    {Phrase::fixHardLinks,
     {"ほかのハードリンクがあります。書き換えると、ほかの名前のファイルと分かれてしまいます。",
      "it has other hard links, which a rewrite would part from it."}},
    {Phrase::fixTooLong,
     {"定義ファイルとしては長すぎます。", "it is too long for a definition file."}},
    {Phrase::fixCannotRead,
     {"読み込み中にエラーが発生しました。", "an error occurred while reading it."}},
    {Phrase::fixChanged,
     {"調べている間にほかのプログラムが書き換えました。もう一度試してください。",
      "another program changed it while it was checked; try again."}},
    {Phrase::fixCannotWrite,
     {"同じディレクトリに新しいファイルを書けません。ファイルは元のままです。",
      "no new file can be written in its directory; the file is as it was."}},
    {Phrase::fixCannotRename,
     {"新しいファイルを元のファイルの場所に置けません。ファイルは元のままです。",
      "the new file cannot take its place; the file is as it was."}},
    {Phrase::diffAndFix,
     {"rowsplit-check: --diff と --fix は一緒に使えません。",
      "rowsplit-check: --diff and --fix cannot be given together."}},
    {Phrase::noSuchOption,
     {"rowsplit-check: {option} というオプションはありません。",
      "rowsplit-check: there is no option {option}."}},
    {Phrase::wrongValue,
     {"rowsplit-check: {option} の値は使えません。", "rowsplit-check: {option}: no such value."}},
    {Phrase::wrongValueOf,
     {"rowsplit-check: {option} の値は使えません。{values} のどれかを書いてください。",
      "rowsplit-check: {option}: no such value; write one of {values}."}},
    {Phrase::wrongCode,
     {"rowsplit-check: {option} にそのコードはありません。コードの一覧は rowsplit-check "
      "--list-codes で見られます。",
      "rowsplit-check: {option}: no such code; rowsplit-check --list-codes lists them."}},
    {Phrase::noValue,
     {"rowsplit-check: {option} には値が要ります。", "rowsplit-check: {option} needs a value."}},
    {Phrase::helpHint,
     {"詳しくは rowsplit-check --help を見てください。", "See rowsplit-check --help for more."}},
    {Phrase::codeHeading, {"{code} ({name}、{severity})", "{code} ({name}, {severity})"}},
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

// The help, in lines of at most 79 columns as a terminal shows them (two for a wide character),
// so that it fits a terminal of 80 columns.
constexpr std::string_view kHelpJa[] = {
    "使い方: rowsplit-check [オプション] 定義ファイル...",
    "rowsplit が定義ファイルをどう読むかを示し、思ったとおりに働かない行を知らせ",
    "ます。",
    "",
    "  定義ファイル         調べる定義ファイル。rowsplit と同じ読み方で読みます。",
    "                       - は標準入力です。",
    "  --data=ファイル      データファイル。その大きさをレコードサイズと比べます。",
    "  --format=形式        gcc (1 件を 1 行に)、json、sarif。なければ報告です。",
    "  --column-unit=display|byte|char",
    "                       桁の数え方。既定は display (画面の桁)。",
    "  -q, --quiet          見つかったことと件数だけを書きます。",
    "  --ignore=コード,...  そのコードを知らせません (例: --ignore=RC302,RC708)。",
    "  --strict             注意を警告として扱います。",
    "  --diff               直し方を diff で書きます (ファイルは変えません)。",
    "  --fix                直せるものをファイルの中で直し、直した後を調べます。",
    "  --lang=ja|en         日本語か英語で書きます (なければロケールに従います)。",
    "  --encoding=utf-8|cp932",
    "                       報告の文字コード。既定は UTF-8 (日本語の Windows では",
    "                       cp932)。",
    "  --explain=コード     コードの意味、例、直し方を書いて終わります。",
    "  --list-codes         コードの一覧を書いて終わります。",
    "  --help               この説明を書いて終わります。",
    "  --version            版を書いて終わります。",
    "  --                   これより後はオプションではありません。",
    "値は --format gcc のように次の引数にも書けます。",
    "",
    "ヘッダ行の値、フィールドごとの表、見つかったことを 1 件ずつ",
    "「ファイル:行:桁: 警告: ... [コード]」の形で書きます (エラー、警告、注意)。",
    "定義ファイルのコメント行「// rowsplit-check: ignore コード」は次の行の、",
    "「// rowsplit-check: ignore-file コード」はファイル全体のそのコードを知らせ",
    "ません。",
    "終了コード: 0 警告なし、1 警告あり、2 エラー (rowsplit がこの定義を使えない、",
    "ファイルが開けない、コマンドラインが正しくない)。ファイルが複数あれば最も悪",
    "いもの。",
    "",
    "詳しくは rowsplit.doc の「rowsplit-check」の章と、man rowsplit-check を見て",
    "ください。",
};

constexpr std::string_view kHelpEn[] = {
    "Usage: rowsplit-check [OPTIONS] DEFINITIONFILE...",
    "Shows how rowsplit reads a definition file, and tells of every line that will",
    "not do what it seems to.",
    "",
    "  DEFINITIONFILE     a definition file to check, read as rowsplit reads it;",
    "                     - is standard input.",
    "  --data=FILE        a data file, whose size is held against the record size.",
    "  --format=FORMAT    gcc (a line for each finding), json or sarif; else the",
    "                     report.",
    "  --column-unit=display|byte|char",
    "                     how columns count: display (a terminal's, the default).",
    "  -q, --quiet        write the findings and their count alone.",
    "  --ignore=CODE,...  silence these codes (for example --ignore=RC302,RC708).",
    "  --strict           take notes as warnings.",
    "  --diff             write the fixes as a diff, changing no file.",
    "  --fix              make the fixes in the files, then check them.",
    "  --lang=ja|en       write Japanese or English (else as the locale says).",
    "  --encoding=utf-8|cp932",
    "                     the report's encoding; UTF-8 unless Windows' code page is",
    "                     932.",
    "  --explain=CODE     write what a code means, an example and its fix, and end.",
    "  --list-codes       write the list of codes and end.",
    "  --help             write this help and end.",
    "  --version          write the version and end.",
    "  --                 end the options.",
    "A value may also come as the next argument, as in --format gcc.",
    "",
    "Writes the header line's values, a table of the fields, and each finding as a",
    "line \"FILE:LINE:COLUMN: warning: ... [CODE]\" (error, warning, note). A comment",
    "line \"// rowsplit-check: ignore CODE\" silences that code on the next line;",
    "\"// rowsplit-check: ignore-file CODE\" silences it in the whole file.",
    "Exit status: 0 no warnings, 1 warnings, 2 an error (rowsplit cannot use the",
    "definition, a file cannot be opened, the command line is wrong); for many",
    "files, the worst.",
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

std::string filled(std::string_view text, std::initializer_list<NamedValue> values) {
  return filled(text, [&](std::string_view name) {
    for (const auto& [key, value] : values) {
      if (key == name) return value;
    }
    return std::string();
  });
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

// Any language but Japanese gets the English screen. The two arrays differ in length and so in
// type; a conditional expression would turn both into pointers and lose the lengths that a span
// needs, while each return converts its own array.
std::span<const std::string_view> helpLines(Language language) {
  if (language == Language::ja) return kHelpJa;
  return kHelpEn;
}

}  // namespace rowsplit
