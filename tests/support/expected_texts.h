// Texts that the driver's tests and the end-to-end tests both expect, written in UTF-8 with plain
// line feeds; rowsplit::testing::dosOutput turns them into the program's Shift-JIS bytes and
// CR LF line ends.
#ifndef ROWSPLIT_TESTS_SUPPORT_EXPECTED_TEXTS_H_
#define ROWSPLIT_TESTS_SUPPORT_EXPECTED_TEXTS_H_

#include <string>
#include <string_view>

namespace rowsplit::testing {

// The twelve lines of the usage screen.
inline constexpr std::string_view kUsageScreen =
    "Rowsplit : $Revision: 1.4 $May  4 1995  02:39:33\n"
    "Rowspilt:  ファイルをレコード単位でフィールド毎に区切りダンプする。\n"
    "Ex.\n"
    "書式:rowsplit  ﾊﾞｲﾅﾘﾌｧｲﾙ 定義ﾌｧｲﾙ\n"
    "Ex.\n"
    "rowsplit 186.dat 186.cfg\n"
    "上の場合、186.dat(バイナリイメージ)\n"
    "186.cfg  ファイル/フィールド定義ファイル\n"
    "出力したくないフィールドはフィールド定義先頭を// などでコメントアウトしてください。\n"
    "詳細な使用方法については、rowsplit.docを参照してください。\n"
    "\n"
    "本プログラムはPC-DOS,互換ＯＳ(MS-DOS,DR-DOS),OS/2のMVDM等で動作します。\n";

// The sample record set: title SAMPLE, id 186, records of 8 bytes, fields CODE, QTY and FLG,
// and a field 3 whose line is commented out.
inline constexpr std::string_view kSampleDefinition =
    "186 SAMPLE 8 0 4\n"
    "1 CODE CHAR  0 4 0 /C   product code\n"
    "2 QTY  INT16 4 2 0      quantity\n"
    "//3 NOTE CHAR 0 8 0 /C  left out of the listing\n"
    "4 FLG  INT8  6 1 0 /X   flags\n";

// Two records of 8 bytes and a last one of 7.
inline constexpr std::string_view kSampleData{
    "A001\xD2\x04\x0A\x00"
    "B002\x2E\xFB\xFF\x00"
    "C003\x07\x00\x01",
    23};

inline constexpr std::string_view kSampleListing =
    "SAMPLE(186)recordsize:8\n"
    "-----------------------------------------------------------------------\n"
    "field:CODE QTY FLG \n"
    "-----------------------------------------------------------------------\n"
    "   1 A001  01234 0A\n"
    "   2 B002 -01234 FF\n"
    "   3 C003  00007 01\n"
    "警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n";

inline constexpr std::string_view kSampleCsvListing =
    "\"SAMPLE\",\"186\",\"rec_size=\",8\n"
    "\"field:\",\"CODE\",\"QTY\",\"FLG\"\n"
    "   1,\"A001\", 01234,\"0A\"\n"
    "   2,\"B002\",-01234,\"FF\"\n"
    "   3,\"C003\", 00007,\"01\"\n"
    "警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n";

// A definition in Japanese, to be written in Shift-JIS: the title 漢字, records of 4 bytes and
// one CHAR field, 名前, of all 4.
inline constexpr std::string_view kJapaneseDefinition = "1 漢字 4 0 1\n1 名前 CHAR 0 4 0 /C\n";

inline constexpr std::string_view kTooManyFieldsMessage =
    "フィールド定義数が多すぎるために、メモリ不足が発生し動作できません。"
    "空きメモリを増やすか、不要なフィールド定義をコンフィグレーションファイルから削除して下さい。"
    "\n";

inline constexpr std::string_view kRecordSizeTooLargeMessage =
    "レコードサイズが異常に大きいため、メモリ不足が発生し動作できません。"
    "コンフィグレーションファイルの内容を確認してください。\n";

inline constexpr std::string_view kRecordSizeInvalidMessage =
    "レコードサイズが正しくありません。コンフィグレーションファイルの内容を確認してください。\n";

inline constexpr std::string_view kCannotWriteOutputMessage = "標準出力に書き込めません。\n";

// The rule line of text mode.
inline constexpr std::string_view kRuleLine =
    "-----------------------------------------------------------------------\n";

// The two header blocks of text mode: the record-set line `recordSetLine` and the names line of
// `names`, each with its rule line.
inline std::string headerBlocks(std::string_view recordSetLine, std::string_view names) {
  std::string blocks(recordSetLine);
  blocks.append("\n").append(kRuleLine).append("field:").append(names).append("\n");
  return blocks.append(kRuleLine);
}

// The sample's listing up to its first record: its header blocks.
inline std::string sampleHeader() {
  return headerBlocks("SAMPLE(186)recordsize:8", "CODE QTY FLG ");
}

// The messages that name a file; `name` is put in as it is, bytes unchanged.
inline std::string definitionCannotOpenMessage(std::string_view name) {
  return "定義ファイル " + std::string(name) + " を開けません。\n";
}
inline std::string dataCannotOpenMessage(std::string_view name) {
  return "データファイル " + std::string(name) + " を開けません。\n";
}
inline std::string dataIsStandardOutputMessage(std::string_view name) {
  return "データファイル " + std::string(name) + " は標準出力と同じファイルです。\n";
}
inline std::string dataReadErrorMessage(std::string_view name) {
  return "データファイル " + std::string(name) + " の読み込み中にエラーが発生しました。\n";
}

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_EXPECTED_TEXTS_H_
