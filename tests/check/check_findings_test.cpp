// One small definition file for each finding, and a few that mix them, with the exact lines the
// checker writes and its exit status; and files where nothing is to be found. Every report must
// be the same whatever pieces the file arrives in.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/program/check_program.h"
#include "check/report/diagnostic_text.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {
namespace {

using namespace std::string_literals;

// Rows of the tables below fill this by position, so the order of the members is part of every
// table. The last two have default initializers and may be left off. A row that gives `related`
// without a data file must still write `{}` for `data` in between.
struct Case {
  std::string name;
  std::string definition;
  // Compared as a whole list: text, place, code and order all count, and an empty list demands
  // that no finding line is written at all.
  std::vector<std::string> findings;
  // In the tables 0 stands with no findings or notes (注意) alone, 1 with at least one warning (警告)
  // and no error, and 2 as soon as there is an error (エラー).
  int exitStatus;
  // No value means that the check is run without a data file. An empty string is a data file of 0
  // bytes, which is a different case and has its own row.
  std::optional<std::string> data{};
  // When given: the related places of the findings that have them, "RC502 -> 3" for a finding
  // with code RC502 whose related place is on line 3; in the order of the findings.
  std::vector<std::string> related{};
};

std::vector<std::string> relatedOf(const Case& c) {
  MemorySource definition(c.definition);
  std::optional<MemorySource> data;
  if (c.data) data.emplace(*c.data);
  CheckResult check = checkDefinition(definition, data ? &*data : nullptr);
  std::vector<std::string> related;
  for (const Diagnostic& d : check.diagnostics.sorted()) {
    for (const RelatedPlace& place : relatedPlaces(d, Language::ja)) {
      related.push_back(std::string(codeOf(d.finding)) + " -> " + std::to_string(place.line));
    }
  }
  return related;
}

// Sizes in which the bytes arrive besides whole: one at a time, and a few in between.
constexpr size_t kPieceSizes[] = {1, 2, 7, 64};

// Checks one row in two stages. The run on the whole file is held against the literal
// expectations, then the runs in pieces are held against that first run. A failure in the first
// stage means the findings are wrong, and one in the second alone means the result depends on how
// the input was divided. All checks are EXPECT, so one failure does not hide the later ones.
void expectFindings(const Case& c) {
  SCOPED_TRACE(c.name);
  CheckRun whole = runCheckOn(c.definition, c.data);
  // Just the finding lines are compared with the table. The full report is printed on failure,
  // since the lines around them help to see what happened.
  EXPECT_EQ(findingLines(whole.out), c.findings) << whole.out;
  EXPECT_EQ(whole.exitStatus, c.exitStatus);
  // This holds for rows with exit status 2 as well: a refused definition is a finding in the
  // report, not a message on the error output.
  EXPECT_EQ(whole.err, "");
  // An empty list is not compared, so a row without `related` says nothing about whether its
  // findings have related places.
  if (!c.related.empty()) {
    EXPECT_EQ(relatedOf(c), c.related);
  }
  // Size 1 puts a boundary between every two bytes, and so inside each CR LF, double-byte
  // character, number and option. The larger sizes mix boundaries inside tokens with tokens that
  // arrive complete.
  for (size_t pieceSize : kPieceSizes) {
    SCOPED_TRACE(pieceSize);
    CheckRun run = runCheckOn(c.definition, c.data, pieceSize);
    // Here the entire output is compared, not just the finding lines, so the rest of the report
    // must not vary with the pieces either.
    EXPECT_EQ(run.out, whole.out) << "the report depends on where the pieces end";
    EXPECT_EQ(run.exitStatus, whole.exitStatus);
  }
}

// Guards against false alarms. Several rows sit right beside a form that is reported in a later
// test, so a check made stricter there is likely to fail here.
TEST(CheckFindings, NothingIsFoundInAPlainDefinition) {
  // 07 and 01 mean the same in octal and in decimal, so they pass, while 010 further down does
  // not. The two BIT fields share byte 0 but no bit, so they are no overlap. The commented-out
  // line for field 2 is silent because a live line defines that field. ABCDEFGH is exactly two
  // records of 4 bytes, and an empty data file has no last record that could be short.
  const Case cases[] = {
      {"comments, blank lines, any order",
       "1 T 8 0 3\n// field lines\n\n3 C INT8 5 1 0 /X\n1 A CHAR 0 4 0 /C a comment\n"
       "//2 B INT8 4 1 0\n2 B INT8 4 1 0\n",
       {},
       0},
      {"CR LF line ends and a Ctrl-Z at the end", "1 T 8 0 1\r\n1 A CHAR 0 4 0\r\n\x1A", {}, 0},
      {"a Ctrl-Z followed by line ends and blanks",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n\x1A\r\n \x1A",
       {},
       0},
      {"octal numbers of one digit", "1 T 07 0 1\n01 A CHAR 0 4 0\n", {}, 0},
      {"bit fields side by side in one byte", "1 T 8 0 2\n1 A BIT 0 4 7\n2 B BIT 0 4 3\n", {}, 0},
      {"Shift-JIS names", "1 \x8C\xA9\x8F\x6F 8 0 1\n1 \x96\xBC CHAR 0 4 0\n", {}, 0},
      {"a field count of 0 and no field line", "1 T 8 0 0\n", {}, 0},
      {"a whole data file", "1 T 4 0 1\n1 A CHAR 0 4 0\n", {}, 0, "ABCDEFGH"},
      {"an empty data file", "1 T 4 0 1\n1 A CHAR 0 4 0\n", {}, 0, ""},
  };
  for (const Case& c : cases) expectFindings(c);
}

// `ascii` in UTF-16, the most significant byte first when `bigEndian`.
std::string utf16(std::string_view ascii, bool bigEndian) {
  // Each character becomes one two-byte unit whose high byte is zero, which is right for ASCII
  // input alone. "1" gives 31 00 with the least significant byte first and 00 31 the other way
  // round. No byte-order mark is added, so a row that wants one puts it in front itself.
  std::string text;
  for (char c : ascii) {
    // Appends a real zero byte. The string keeps its own length, so the text must be passed on as
    // a std::string, not as a C string that would end here.
    if (bigEndian) text += '\0';
    text += c;
    if (!bigEndian) text += '\0';
  }
  return text;
}

TEST(CheckFindings, TellTheFileBytesThatAreNotText) {
  const Case cases[] = {
      {"UTF-16 with its byte-order mark",
       "\xFF\xFE" + utf16("1 T 8 0 1\r\n", false),
       {"t.cfg:1:1: 警告: UTF-16 (リトルエンディアン) で書かれています。定義ファイルは Shift-JI"
        "S として読まれるので、文字ごとの 0x00 のバイトで見出しも名前も切れ、数も読めません。ic"
        "onv -f UTF-16 -t CP932 で Shift-JIS にしてください。 [RC116]",
        "t.cfg:1:1: 警告: ヘッダ行の識別番号が数として読めません (「\\xFF\\xFE1\\x00」)。これよ"
        "り後の値 (見出し、レコードサイズ、予備、フィールドの数) も読まれません。rowsplit はヘッ"
        "ダ行を識別番号 0、レコードサイズ 0、予備 0、フィールドの数 0 と読みます。 [RC201]",
        "t.cfg:1:1: エラー: レコードサイズ 0 (読めなかったため) は rowsplit が使えない値です (1"
        " から 21844 まで)。 [RC206]"},
       2},
      {"UTF-16 without one, most significant byte first",
       utf16("1 T 8 0 1\n1 A CHAR 0 4 0\n", true),
       {"t.cfg:1:1: 警告: UTF-16 (ビッグエンディアン) で書かれています。定義ファイルは Shift-JI"
        "S として読まれるので、文字ごとの 0x00 のバイトで見出しも名前も切れ、数も読めません。ic"
        "onv -f UTF-16 -t CP932 で Shift-JIS にしてください。 [RC116]",
        "t.cfg:1:1: 警告: ヘッダ行の識別番号が数として読めません (「\\x001\\x00」)。これより後の"
        "値 (見出し、レコードサイズ、予備、フィールドの数) も読まれません。rowsplit はヘッダ行を"
        "識別番号 0、レコードサイズ 0、予備 0、フィールドの数 0 と読みます。 [RC201]",
        "t.cfg:1:1: エラー: レコードサイズ 0 (読めなかったため) は rowsplit が使えない値です (1"
        " から 21844 まで)。 [RC206]"},
       2},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "1 T 8 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:1: 警告: UTF-8 の BOM (EF BB BF) で始まっています。BOM のバイトは識別番号の前に"
        "付くので、識別番号が数として読めず、ヘッダ行のどの値も読まれません。 [RC111]",
        "t.cfg:1:1: 警告: ヘッダ行の識別番号が数として読めません (「\\xEFｻｿ1」)。これより後の値 "
        "(見出し、レコードサイズ、予備、フィールドの数) も読まれません。rowsplit はヘッダ行を"
        "識別番号 0、レコードサイズ 0、予備 0、フィールドの数 0 と読みます。このため、番号が"
        "フィールドの数より大きいフィールド行 1 行は何も定義しません。 [RC201]",
        "t.cfg:1:1: エラー: レコードサイズ 0 (読めなかったため) は rowsplit が使えない値です (1 "
        "から 21844 まで)。 [RC206]"},
       2},
      {"UTF-8 text",
       "1 \xE8\xA6\x8B\xE5\x87\xBA 8 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:3: 警告: UTF-8 の文字があります (2 個)。定義ファイルは Shift-JIS として読まれる"
        "ので、見出しや名前は別の文字になります。iconv -f UTF-8 -t CP932 で Shift-JIS にしてく"
        "ださい。 [RC112]"},
       1},
      {"UTF-8 in comments alone, which the listing never shows",
       "1 T 8 0 1\n// \xE8\xA6\x8B\xE5\x87\xBA\n1 A CHAR 0 4 0\n",
       {"t.cfg:2:4: 注意: UTF-8 の文字があります (2 "
        "個)。見出しにも名前にもないので一覧は変わりませんが、定義ファイルは Shift-JIS "
        "として読まれます。iconv -f UTF-8 -t CP932 で Shift-JIS にしてください。 [RC112]"},
       0},
      {"a carriage return alone",
       "1 T 8 0 1\n1 A CHAR 0 4 0\r// comment\r\n",
       {"t.cfg:2:15: 警告: LF の付かない CR があります (1 個)。CR は読み飛ばされるだけで行を終えな"
        "いので、その前の行と後の行がつながって読まれます。 [RC113]"},
       1},
      {"carriage returns alone as every line end",
       "1 T 8 0 1\r1 A CHAR 0 4 0\r",
       // The field count 1 and the field line's number 1 read as 11.
       {"t.cfg:1:9: 警告: フィールド 1 から 11 を定義する行がないので、これらのフィールドは一覧に"
        "出ません。 [RC405]",
        "t.cfg:1:10: 警告: LF の付かない CR があります (2 個)。CR は読み飛ばされるだけで行を終えな"
        "いので、ファイル全体が 1 行につながって読まれます。 [RC113]"},
       1},
      {"a zero byte",
       "1 T 8 0 1\n1 A\0B CHAR 0 4 0\n"s,
       {"t.cfg:2:3: 警告: 名前「A\\x00B」は 3 バイトで、最初の 1 バイトの「A」だけが使われます。 "
        "[RC505]",
        "t.cfg:2:4: 警告: 0x00 のバイトがあります (1 個)。見出しや名前はそこで切れます。 [RC114]"},
       1},
      {"a Ctrl-Z before the last line",
       "1 T 8 0 2\n1 A CHAR 0 4 0\n\x1A"
       "2 B INT8 4 1 0\n",
       {"t.cfg:1:9: 警告: フィールド 2 を定義する行がないので、このフィールドは一覧に出ません。 "
        "[RC405]",
        "t.cfg:3:1: 警告: Ctrl-Z (0x1A) でファイルが終わり、その後の 15 バイトは読まれません。 "
        "[RC115]"},
       1},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellTheHeaderLineAsRead) {
  const Case cases[] = {
      {"a number that fails to read",
       "1 T x 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: 警告: ヘッダ行のレコードサイズが数として読めません (「x」)。これより後の値 (予"
        "備、フィールドの数) も読まれません。rowsplit はヘッダ行を識別番号 1、レコードサイズ 0、"
        "予備 0、フィールドの数 0 と読みます。このため、番号がフィールドの数より大きいフィールド"
        "行 1 行は何も定義しません。 [RC201]",
        "t.cfg:1:5: エラー: レコードサイズ 0 (読めなかったため) は rowsplit が使えない値です (1 "
        "から 21844 まで)。 [RC206]"},
       2},
      {"a record size in a full-width digit",
       "186 T \x82\x53 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:7: 警告: ヘッダ行のレコードサイズの「４」は全角の文字を含むので数として読めませ"
        "ん。半角の数字で 4 と書いてください。これより後の値 (予備、フィールドの数) も読まれませ"
        "ん。rowsplit はヘッダ行を識別番号 186、レコードサイズ 0、予備 0、フィールドの数 0 と読み"
        "ます。このため、番号がフィールドの数より大きいフィールド行 1 行は何も定義しません。 "
        "[RC201]",
        "t.cfg:1:7: エラー: レコードサイズ 0 (読めなかったため) は rowsplit が使えない値です (1 "
        "から 21844 まで)。 [RC206]"},
       2},
      {"a field count in a full-width digit, hiding no line",
       "1 T 8 0 \x82\x50\n",
       {"t.cfg:1:9: 警告: ヘッダ行のフィールドの数の「１」は全角の文字を含むので数として読めません"
        "。半角の数字で 1 と書いてください。rowsplit はヘッダ行を識別番号 1、レコードサイズ 8、予"
        "備 0、フィールドの数 0 と読みます。 [RC201]"},
       1},
      {"the file ends in the header line",
       "1 T 8",
       {"t.cfg:1:6: 警告: ヘッダ行の途中でファイルが終わり、予備、フィールドの数は読まれません。 "
        "[RC202]"},
       1},
      {"a title that is cut",
       "1 ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 8 0 0\n",
       {"t.cfg:1:3: 警告: 見出し「ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvw」は 52 バイト"
        "で、最初の 38 バイトの「ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijkl」だけが使われます。 "
        "[RC203]"},
       1},
      {"a title cut before a double-byte character",
       "1 " + std::string(37, 'T') + "\x82\xA0 8 0 0\n",
       {"t.cfg:1:3: 警告: 見出し「" + std::string(37, 'T') +
        "あ」は 39 バイトで、最初の 37 バイトの「" + std::string(37, 'T') +
        "」だけが使われます。 [RC203]"},
       1},
      {"a header line that runs on, reported at its first line with the lines it hides",
       "1 T\n8 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:4: 警告: ヘッダ行のレコードサイズが 2 行目にあります。フィールド行を探すときは 1 "
        "行目だけをヘッダ行として読み飛ばすので、2 行目もフィールド行として調べられます。rowsplit "
        "はヘッダ行を識別番号 1、レコードサイズ 8、予備 0、フィールドの数 1 と読みます。このた"
        "め、番号がフィールドの数より大きいフィールド行 1 行は何も定義しません。 [RC204]"},
       1,
       {},
       {"RC204 -> 2"}},
      {"a header line without its reserved number",
       "1 T 8 3\n1 A CHAR 0 4 0\n2 B INT8 4 1 0\n3 C INT8 5 1 0\n",
       {"t.cfg:1:8: 警告: ヘッダ行のフィールドの数が 2 行目にあります。フィールド行を探すときは 1 "
        "行目だけをヘッダ行として読み飛ばすので、2 行目もフィールド行として調べられます。rowsplit "
        "はヘッダ行を識別番号 1、レコードサイズ 8、予備 3、フィールドの数 1 と読みます。このた"
        "め、番号がフィールドの数より大きいフィールド行 2 行は何も定義しません。 [RC204]"},
       1,
       {},
       {"RC204 -> 2"}},
      {"a field count of 0 with field lines, reported once",
       "1 T 8 0 0\n1 A CHAR 0 4 0\n2 B INT8 4 1 0\n",
       {"t.cfg:1:9: 警告: フィールドの数が 0 なので、rowsplit はどのフィールドも一覧に出しません。"
        "フィールド行 2 行は何も定義しません。 [RC208]"},
       1},
      {"a record size cut in two by an 8",
       "1 T 0018 0 4\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: 警告: レコードサイズの「0018」は 1 と読まれ、8 は次の値として読まれます。18 "
        "のつ"
        "もりなら 18 と書いてください。ヘッダ行のこれより後の値はずれて読まれます。rowsplit はヘ"
        "ッダ行を識別番号 1、レコードサイズ 1、予備 8、フィールドの数 0 と読みます。このため、番号"
        "がフィールドの数より大きいフィールド行 1 行は何も定義しません。 [RC303]"},
       1},
      {"a field count rowsplit refuses",
       "1 T 8 0 2621\n",
       {"t.cfg:1:9: エラー: フィールドの数 2621 は rowsplit が使えない値です (-1 から 2620 まで)。 "
        "[RC205]"},
       2},
      {"a negative field count rowsplit refuses, with its field lines unread",
       "1 T 8 0 -2\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:9: エラー: フィールドの数 -2 は rowsplit が使えない値です (-1 から 2620 まで)。 "
        "[RC205]"},
       2},
      {"a record size of 0",
       "1 T 0 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: エラー: レコードサイズ 0 は rowsplit が使えない値です (1 から 21844 まで)。 "
        "[RC206]"},
       2},
      {"a record size too large",
       "1 T 21845 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: エラー: レコードサイズ 21845 は rowsplit が使えない値です (1 から 21844 "
        "まで)。 [RC207]"},
       2},
      {"both refused, each reported",
       "1 T 30000 0 3000\n",
       {"t.cfg:1:5: エラー: レコードサイズ 30000 は rowsplit が使えない値です (1 から 21844 "
        "まで)。 [RC207]",
        "t.cfg:1:13: エラー: フィールドの数 3000 は rowsplit が使えない値です (-1 から 2620 "
        "まで)。 [RC205]"},
       2},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellNumbersWrittenInOtherForms) {
  const Case cases[] = {
      {"octal",
       "1 T 010 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: 警告: レコードサイズの「010」は 0 で始まるので 8 進数として読まれ、8 "
        "になります。10 のつもりなら 10 と書いてください。 [RC301]"},
       1},
      {"octal field number",
       "1 T 8 0 8\n010 A CHAR 0 4 0\n",
       {"t.cfg:1:9: 警告: フィールド 1 から 7 を定義する行がないので、これらのフィールドは一覧に"
        "出ません。 [RC405]",
        "t.cfg:2:1: 警告: フィールド番号の「010」は 0 で始まるので 8 進数として読まれ、8 になり"
        "ます。10 のつもりなら 10 と書いてください。 [RC301]"},
       1},
      {"hexadecimal",
       "1 T 0x8 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: 注意: レコードサイズの「0x8」は 16 進数で、8 です。 [RC302]"},
       0},
      {"a zero before an 8",
       "1 T 8 0 1\n1 A CHAR 0 08 0\n",
       {"t.cfg:2:12: 警告: 長さの「08」は 0 と読まれ、8 は次の値として読まれます。8 のつもりなら 8 "
        "と書いてください。 [RC303]",
        "t.cfg:2:12: 警告: 長さ 0 の CHAR は何も表示しません。 [RC703]"},
       1},
      {"an offset cut in two after octal digits",
       "1 T 8 0 1\n1 A INT8 018 1 0\n",
       {"t.cfg:2:10: 警告: オフセットの「018」は 1 と読まれ、8 は次の値として読まれます。18 "
        "のつもり"
        "なら 18 と書いてください。 [RC303]"},
       1},
      {"zeros before an 8, and digits after it",
       "1 T 8 0 2\n1 A INT8 008 1 0\n2 B INT8 0189 1 0\n",
       {"t.cfg:2:10: 警告: オフセットの「008」は 0 と読まれ、8 は次の値として読まれます。8 のつ"
        "もりなら 8 と書いてください。 [RC303]",
        "t.cfg:3:10: 警告: オフセットの「0189」は 1 と読まれ、89 は次の値として読まれます。189 "
        "のつもりなら 189 と書いてください。 [RC303]"},
       1},
      {"a field number cut in two",
       "1 T 8 0 2\n01 A INT8 0 1 0\n008 B INT8 1 1 0\n",
       {"t.cfg:1:9: 警告: フィールド 2 を定義する行がないので、このフィールドは一覧に出ません。 "
        "[RC405]",
        "t.cfg:3:1: 警告: 番号「008」は 0 と読まれるので、この行は何も定義しません。 [RC402]"},
       1},
      {"beyond 16 bits",
       "70000 T 8 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:1: 警告: 識別番号の「70000」は 16 ビットに収まらず、4464 と読まれます。 [RC304]"},
       1},
      {"a field number beyond 16 bits",
       "1 T 8 0 3\n65539 A CHAR 0 4 0\n",
       {"t.cfg:1:9: 警告: フィールド 1 から 2 を定義する行がないので、これらのフィールドは一覧に出"
        "ません。 [RC405]",
        "t.cfg:2:1: 警告: フィールド番号の「65539」は 16 ビットに収まらず、3 と読まれます。 "
        "[RC304]"},
       1},
      {"a negative offset",
       "1 T 8 0 1\n1 A CHAR -1 4 0\n",
       {"t.cfg:2:10: 警告: オフセットの「-1」は 16 ビットに収まらず、65535 と読まれます。 [RC304]",
        "t.cfg:2:10: 警告: バイト 65535 から 65538 を読みますが、レコードは 8 バイトなので、バイト "
        "65535 から 65538 は 0 として表示されます。 [RC707]"},
       1},
      {"a number and a sign with digits, read as two numbers",
       "1 T 16 0 2\n1 A INT8 12+2 1 0\n2 B INT16 0 1-1 0 /X\n",
       {"t.cfg:2:10: 警告: オフセットの「12+2」は 12 "
        "と読まれ、「+2」は次の値として読まれます。rowsplit は計算をしないので、値は 1 "
        "つの数で書いてください。 [RC305]",
        "t.cfg:3:13: 警告: INT16 は 2 バイトを読むので、長さ 1 は使われず、このフィールドは 2 "
        "バイトを読みます。1 バイトの整数なら INT8 と書いてください。 [RC508]",
        "t.cfg:3:13: 警告: 長さの「1-1」は 1 と読まれ、「-1」は次の値として読まれます。rowsplit "
        "は計算をしないので、値は 1 つの数で書いてください。 [RC305]"},
       1},
      {"the same in the header line, whose values after it shift",
       "1 T 8+0 0 1\n1 A INT8 0 1 0\n",
       {"t.cfg:1:5: 警告: レコードサイズの「8+0」は 8 "
        "と読まれ、「+0」は次の値として読まれます。rowsplit は計算をしないので、値は 1 "
        "つの数で書いてください。 [RC305]",
        "t.cfg:1:9: 警告: フィールドの数が 0 なので、rowsplit "
        "はどのフィールドも一覧に出しません。フィールド行 1 行は何も定義しません。 [RC208]"},
       1},
      {"signs apart from the numbers before them", "1 T 8 0 1\n1 A INT8 +0 +1 -0 /X\n", {}, 0},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellTheLinesTheScanPassesOver) {
  const Case cases[] = {
      {"a line too long, with a number after its cut",
       "1 T 8 0 1\n1 A CHAR 0 4 0 " + std::string(240, 'x') + " 5 and more\n",
       {"t.cfg:2:256: 警告: 行が 254 バイトより長いので、フィールド行を探すときは 256 "
        "バイト目から後"
        "が新しい行として調べられます。 [RC401]",
        "t.cfg:2:257: 警告: 番号 5 はフィールドの数 1 より大きいので、この行は何も定義しません。 "
        "[RC402]"},
       1},
      {"a separator line too long, with no number after its cuts",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n//" + std::string(300, '=') + "\n" + std::string(600, '-') +
           "\n",
       {},
       0},
      {"a number above the field count",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n2 B CHAR 0 4 0\n",
       {"t.cfg:3:1: 警告: 番号 2 はフィールドの数 1 より大きいので、この行は何も定義しません。 "
        "[RC402]"},
       1},
      {"a number 0",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n0 B CHAR 0 4 0\n",
       {"t.cfg:3:1: 警告: 番号 0 の行は何も定義しません。 [RC402]"},
       1},
      {"a negative number",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n-1 B CHAR 0 4 0\n",
       {"t.cfg:3:1: 警告: 番号 -1 は負の数なので、この行は何も定義しません。 [RC402]"},
       1},
      {"08 as a number",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n08 B CHAR 0 4 0\n",
       {"t.cfg:3:1: 警告: 番号「08」は 0 と読まれるので、この行は何も定義しません。 [RC402]"},
       1},
      {"an octal number out of range",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n010 B CHAR 0 4 0\n",
       {"t.cfg:3:1: 警告: 番号「010」 (8) はフィールドの数 1 より大きいので、この行は何も定義しませ"
        "ん。 [RC402]"},
       1},
      {"a number defined again",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n\n1 B CHAR 0 4 0\n",
       {"t.cfg:4:1: 警告: フィールド 1 は 2 行目で定義されているので、この行は使われません。 "
        "[RC403]"},
       1},
      {"a field defined by a piece of a long line",
       "1 T 8 0 1\n//" + std::string(252, 'x') + "1 A CHAR 0 4 0\n",
       {"t.cfg:2:255: 警告: 行が 254 バイトより長いので、フィールド行を探すときは 255 "
        "バイト目から後"
        "が新しい行として調べられます。 [RC401]",
        "t.cfg:2:255: 警告: 長すぎる行の途中から始まる部分がフィールド 1 を定義しています。 "
        "[RC404]"},
       1},
      {"a field left out by // before its line, as the usage screen advises",
       "186 SAMPLE 8 0 3\n1 CODE CHAR 0 4 0 /C\n  //2 QTY INT16 4 2 0   quantity\n"
       "3 FLG INT8 6 1 0 /X\n",
       {"t.cfg:3:3: 注意: この行はコメントで、コメントの印を取るとフィールド 2 「QTY」を定義しま"
        "す。フィールド 2 を定義する行はほかにないので、このフィールドは一覧に出ません。 [RC407"
        "]"},
       0},
      {"lines commented out with # and ////, one of them a field that another line defines",
       "1 T 8 0 3\n#1 A INT8 0 1 0\n1 A INT8 0 1 0\n////2 B INT8 1 1 0\n#3 C int8 2 1 0\n",
       {"t.cfg:1:9: 警告: フィールド 3 を定義する行がないので、このフィールドは一覧に出ません。"
        " [RC405]",
        "t.cfg:4:1: 注意: この行はコメントで、コメントの印を取るとフィールド 2 「B」を定義します"
        "。フィールド 2 を定義する行はほかにないので、このフィールドは一覧に出ません。 [RC407]"},
       1},
      {"comments that define no field",
       "1 T 8 0 2\n1 A INT8 0 1 0\n// 2 is left out for now\n/2 B INT8 1 1 0\n"
       "//7 G INT8 1 1 0\n",
       {"t.cfg:1:9: 警告: フィールド 2 を定義する行がないので、このフィールドは一覧に出ません。"
        " [RC405]"},
       1},
      {"numbers without a line",
       "1 T 8 0 4\n2 B CHAR 0 4 0\n",
       {"t.cfg:1:9: 警告: フィールド 1 を定義する行がないので、このフィールドは一覧に出ません。 "
        "[RC405]",
        "t.cfg:1:9: 警告: フィールド 3 から 4 を定義する行がないので、これらのフィールドは一覧に出"
        "ません。 [RC405]"},
       1},
      {"lines that begin with a full-width digit or an ideographic space",
       "1 T 8 0 4\n\x82\x50 A INT8 0 1 0\n\x81\x40"
       "2 B INT8 1 1 0\n\x82\x53\x82\x50 C INT8 2 1 0\n"
       "\x81\x40\x81\x40 just spaces\n\x82\x60 a letter\n3 C INT8 2 1 0\n",
       {"t.cfg:1:9: 警告: フィールド 4 を定義する行がないので、このフィールドは一覧に出ません。 "
        "[RC405]",
        "t.cfg:2:1: 警告: "
        "行の最初の「１」は全角の数字なので番号として読まれず、この行は何も定義しません。半角の数字"
        "で書けば、フィールド 1 「A」の行になります。 [RC408]",
        "t.cfg:3:1: 警告: "
        "行の最初の全角の空白は空白として読まれないので番号が読めず、この行は何も定義しません。全角"
        "の空白を取れば、フィールド 2 「B」の行になります。 [RC408]",
        "t.cfg:4:1: 警告: "
        "行の最初の「４」は全角の数字なので番号として読まれず、この行は何も定義しません。半角の数字"
        "で書けば、フィールド 41 「C」の行になります。 [RC408]"},
       1},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellTheParts) {
  const Case cases[] = {
      {"parts that run on",
       "1 T 8 0 1\n1 A\n  CHAR 0 4 0\n",
       {"t.cfg:2:1: 注意: フィールド 1 の行は次の行に続いています: 型 (3 行目)、オフセット (3 行"
        "目)、長さ (3 行目)、ビット位置 (3 行目)、オプション (3 行目)。 [RC501]"},
       0},
      {"a part taken from the next field line, reported at the line that lacks it",
       "1 T 8 0 2\n1 A CHAR 0 4\n2 B INT8 4 1 0\n",
       {"t.cfg:2:13: 警告: フィールド 1 の行は次の行に続いています: ビット位置 (3 "
        "行目)、オプション "
        "(3 行目)。ビット位置は 3 行目の最初の語「2」で、この行もフィールド行として調べられます "
        "(値が 1 つ書かれていないのかもしれません)。 [RC502]"},
       1,
       {},
       {"RC502 -> 3"}},
      {"two parts missing, the place of the first one reported",
       "1 T 8 0 2\n1 A INT8 0\n\n2 B INT8 4 1 0\n",
       {"t.cfg:2:11: 警告: フィールド 1 の行は次の行に続いています: 長さ (4 行目)、ビット位置 (4 行"
        "目)。長さは 4 行目の最初の語「2」で、この行もフィールド行として調べられます (値が 1 つ"
        "書かれていないのかもしれません)。 [RC502]",
        "t.cfg:4:3: 警告: フィールド 1 のビット位置が数として読めません (「B」)。オプションは読まれ"
        "ません。 [RC503]"},
       1,
       {},
       {"RC502 -> 4"}},
      {"a read that fails",
       "1 T 8 0 1\n1 A CHAR x 4 0\n",
       {"t.cfg:2:10: 警告: フィールド 1 のオフセットが数として読めません "
        "(「x」)。長さ、ビット位置、"
        "オプションは読まれません。 [RC503]",
        "t.cfg:2:10: 警告: 長さ 0 の CHAR は何も表示しません。 [RC703]"},
       1},
      {"a read that fails, quoted whole",
       "1 T 8 0 1\n1 A INT8 0 1 seven /X\n",
       {"t.cfg:2:14: 警告: フィールド 1 のビット位置が数として読めません (「seven」)。オプションは"
        "読まれません。 [RC503]"},
       1},
      {"a length in a full-width digit",
       "1 T 8 0 1\n1 A CHAR 0 \x82\x53 0\n",
       {"t.cfg:2:12: 警告: フィールド 1 の長さの「４」は全角の文字を含むので数として読めず、ビット"
        "位置、オプションも読まれません。半角の数字で 4 と書いてください。 [RC503]",
        "t.cfg:2:12: 警告: 長さ 0 の CHAR は何も表示しません。 [RC703]"},
       1},
      {"a full-width digit after ASCII ones, told from the first",
       "1 T 8 0 1\n1 A INT8 0 1\x82\x52 0\n",
       {"t.cfg:2:12: 警告: フィールド 1 の長さの「1３」は全角の文字を含むので数として読めず、ビッ"
        "ト位置、オプションも読まれません。半角の数字で 13 と書いてください。 [RC503]"},
       1},
      {"an offset with a full-width minus",
       "1 T 8 0 1\n1 A INT8 \x81\x7C\x82\x50 1 0\n",
       {"t.cfg:2:10: 警告: フィールド 1 のオフセットの「－１」は全角の文字を含むので数として読めず"
        "、長さ、ビット位置、オプションも読まれません。半角の数字で -1 と書いてください。 [RC503]"},
       1},
      {"a full-width digit and a letter, no number",
       "1 T 8 0 1\n1 A INT8 0 1 \x82\x50x\n",
       {"t.cfg:2:14: 警告: フィールド 1 のビット位置が数として読めません (「１x」)。オプションは読"
        "まれません。 [RC503]"},
       1},
      {"the file ends in a field line",
       "1 T 8 0 1\n1 A CHAR 0",
       {"t.cfg:2:11: 警告: フィールド 1 の行の途中でファイルが終わり、長さ、ビット位置、オプション"
        "は読まれません。 [RC504]",
        "t.cfg:2:11: 警告: 長さ 0 の CHAR は何も表示しません。 [RC703]"},
       1},
      {"a number as the file's last token",
       "1 T 8 0 1\n1",
       {"t.cfg:2:2: 警告: フィールド 1 の行の途中でファイルが終わり、名前、型、オフセット、長さ、"
        "ビット位置、オプションは読まれません。 [RC504]"},
       1},
      {"a name that is cut",
       "1 T 8 0 1\n1 ABCDEFG CHAR 0 4 0\n",
       {"t.cfg:2:3: 警告: 名前「ABCDEFG」は 7 バイトで、最初の 5 バイトの「ABCDE」だけが使われま"
        "す。 [RC505]"},
       1},
      {"kinds a letter or two away from a keyword",
       "1 T 8 0 5\n1 A INT61 0 2 0\n2 B CHR 2 1 0\n3 C INT 3 1 0\n4 D Flaot 4 4 0 /X\n"
       "5 E DUBBLE 0 8 0\n",
       {"t.cfg:2:5: 警告: 「INT61」は型の名前ではないので、フィールド 1 は何も表示しません。INT16 "
        "の"
        "ことかもしれません。 [RC506]",
        "t.cfg:3:5: 警告: 「CHR」は型の名前ではないので、フィールド 2 は何も表示しません。CHAR のこ"
        "とかもしれません。 [RC506]",
        "t.cfg:4:5: 警告: 「INT」は型の名前ではないので、フィールド 3 は何も表示しません。INT8 のこ"
        "とかもしれません。 [RC506]",
        "t.cfg:5:5: 警告: 「Flaot」は型の名前ではないので、フィールド 4 は何も表示しません。FLOAT "
        "の"
        "ことかもしれません。 [RC506]",
        "t.cfg:6:5: 警告: 「DUBBLE」は型の名前ではないので、フィールド 5 "
        "は何も表示しません。DOUBLE "
        "のことかもしれません。 [RC506]"},
       1},
      {"integer lengths beyond their kinds",
       "1 T 8 0 3\n1 A INT16 0 4 0\n2 B INT8 4 2 0\n3 C INT32 0 8 0\n",
       {"t.cfg:2:13: 警告: INT16 は 2 バイトを読むので、長さ 4 は使われません。4 バイトの整数なら "
        "INT32 と書いてください。 [RC507]",
        "t.cfg:3:12: 警告: INT8 は 1 バイトを読むので、長さ 2 は使われません。2 バイトの整数なら "
        "INT16 と書いてください。 [RC507]",
        "t.cfg:4:1: 注意: フィールド 3 「C」とフィールド 1 「A」 (2 行目) は同じバイト 0 から 1 を"
        "読みます。 [RC708]",
        "t.cfg:4:13: 警告: INT32 は 4 バイトを読むので、長さ 8 は使われません。 [RC507]"},
       1},
      {"integer lengths short of their kinds, and a length of 0, which says none",
       "1 T 16 0 4\n1 A INT32 0 2 0\n2 B INT32 4 3 0\n3 C INT16 8 1 0\n4 D INT32 12 0 0\n",
       {"t.cfg:2:13: 警告: INT32 は 4 バイトを読むので、長さ 2 は使われず、このフィールドは 4 "
        "バイトを読みます。2 バイトの整数なら INT16 と書いてください。 [RC508]",
        "t.cfg:3:13: 警告: INT32 は 4 バイトを読むので、長さ 3 は使われず、このフィールドは 4 "
        "バイトを読みます。 [RC508]",
        "t.cfg:4:13: 警告: INT16 は 2 バイトを読むので、長さ 1 は使われず、このフィールドは 2 "
        "バイトを読みます。1 バイトの整数なら INT8 と書いてください。 [RC508]"},
       1},
      {"unknown kinds",
       "1 T 8 0 2\n1 A int8 0 1 0\n2 B WORD 1 1 0\n",
       {"t.cfg:2:5: 警告: 「int8」は型の名前ではないので、フィールド 1 は何も表示しません。型は大文"
        "字で INT8 と書きます。 [RC506]",
        "t.cfg:3:5: 警告: 「WORD」は型の名前ではないので、フィールド 2 は何も表示しません。 "
        "[RC506]"},
       1},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellTheOptionText) {
  const std::string line = "1 T 8 0 1\n1 A INT8 0 1 0 ";
  const Case cases[] = {
      {"a lower-case look-alike",
       line + "/x\n",
       {"t.cfg:2:16: 警告: 「/x」は表示オプションではありません。表示オプションは大文字の /U, /S, "
        "/X, /C だけです。 [RC601]"},
       1},
      {"an option past the 49th byte",
       line + std::string(48, '.') + "/X\n",
       {"t.cfg:2:64: 警告: 「/X」はオプションの最初の 49 バイトより後 (50 バイト目) にあるので働き"
        "ません。 [RC602]"},
       1},
      {"an option after a zero byte",
       line + std::string("/X\0/C\n", 6),
       {"t.cfg:2:18: 警告: 0x00 のバイトがあります (1 個)。見出しや名前はそこで切れます。 [RC114]",
        "t.cfg:2:19: 警告: 「/C」はオプションの 4 バイト目の 0x00 のバイトより後 (5 バイト目) に"
        "あるので働きません。オプションは 0x00 のバイトで終わります。 [RC602]"},
       1},
      {"width digits past the 49th byte",
       line + std::string(46, '.') + "/U12\n",
       {"t.cfg:2:62: 警告: 「/U12」の幅の数字はオプションの 49 "
        "バイト目までしか読まれないので、幅は "
        "0 になります。 [RC603]"},
       1},
      {"two options",
       line + "/U4 /X\n",
       {"t.cfg:2:20: 警告: 表示オプションが 2 つあります (「/U4 /X」)。/U, /S, /X, /C の順に探して"
        "最後に見つかった「/X」が使われ、幅は 0 です。 [RC604]"},
       1},
      {"an option written twice",
       line + "/X2 /X7\n",
       {"t.cfg:2:16: 警告: 「/X2」の幅は 16 進の桁数ではなくバイト数なので、この INT8 は 4 桁で表示"
        "されます。2 桁のつもりなら /X1 と書いてください。 [RC609]",
        "t.cfg:2:20: 警告: 「/X7」は使われません。同じオプションは最初の「/X2」だけが使われ、幅は "
        "2 "
        "です。 [RC605]"},
       1},
      {"a width that wraps",
       line + "/U300\n",
       {"t.cfg:2:16: 警告: 「/U300」の幅 300 は 0 から 255 に収まらず、下位 8 ビットの 44 になりま"
        "す。 [RC606]"},
       1},
      {"a negative width",
       line + "/U-1\n",
       {"t.cfg:2:16: 警告: 「/U-1」の幅 -1 は 0 から 255 に収まらず、下位 8 ビットの 255 になりま"
        "す。 [RC606]"},
       1},
      {"a width in a full-width digit",
       line + "/U\x82\x53\n",
       {"t.cfg:2:16: 警告: 「/U４」の幅には全角の文字があり、rowsplit はそれを数字として読まないの"
        "で、幅は 0 になります。半角の数字で /U4 と書いてください。 [RC611]"},
       1},
      {"width digits that go on in full-width ones",
       line + "/U1\x82\x4F\n",
       {"t.cfg:2:16: 警告: 「/U1０」の幅には全角の文字があり、rowsplit はそれを数字として読まない"
        "ので、幅は 1 になります。半角の数字で /U10 と書いてください。 [RC611]"},
       1},
      // After a blank, or before a letter, they are a comment's.
      {"a full-width digit after a blank", line + "/U \x82\x53\n", {}, 0},
      {"width digits after a blank that go on in full-width ones",
       line + "/U 1\x82\x53\n",
       {"t.cfg:2:19: 警告: 「/U 1」の幅 1 は、後のコメントの語「1４」の数字から読まれます。幅を付け"
        "ないなら、オプションの直後に 0 を書くか、コメントを数字で始めないでください。 [RC608]"},
       1},
      {"a full-width digit before a letter", line + "/U\x82\x53th\n", {}, 0},
      {"an option in a double-byte character's second byte", line + "\x81/X\n", {}, 0},
      {"a backslash for the slash",
       line + "\\X\n",
       {"t.cfg:2:16: 警告: 「\\\\X」は表示オプションではありません。/X "
        "のつもりなら、半角のスラッシュ"
        "と大文字で /X と書いてください。 [RC607]"},
       1},
      {"full-width forms",
       line + "\x81\x5E\x82\x77 \x81\x5E"
              "C2 /\x82\x74\n",
       {"t.cfg:2:16: 警告: 「／Ｘ」は表示オプションではありません。/X "
        "のつもりなら、半角のスラッシュ"
        "と大文字で /X と書いてください。 [RC607]",
        "t.cfg:2:21: 警告: 「／C」は表示オプションではありません。/C "
        "のつもりなら、半角のスラッシュと"
        "大文字で /C と書いてください。 [RC607]",
        "t.cfg:2:26: 警告: 「/Ｕ」は表示オプションではありません。/U "
        "のつもりなら、半角のスラッシュと"
        "大文字で /U と書いてください。 [RC607]"},
       1},
      {"a capital that is no option",
       line + "/H\n",
       {"t.cfg:2:16: 警告: 「/H」は表示オプションではありません。表示オプションは大文字の /U, /S, "
        "/X, /C だけです。 [RC607]"},
       1},
      {"width digits from a comment",
       line + "/U 3rd byte\n",
       {"t.cfg:2:19: 警告: 「/U 3」の幅 3 は、後のコメントの語「3rd」の数字から読まれます。幅を付け"
        "ないなら、オプションの直後に 0 を書くか、コメントを数字で始めないでください。 [RC608]"},
       1},
      {"hexadecimal widths written as digits, and widths in bytes as meant",
       "1 T 16 0 7\n1 A INT8 0 1 0 /X2\n2 B INT32 1 4 0 /X8\n3 C BIT 5 4 7 /X2\n4 D BIT 6 12 7 "
       "/X4\n"
       "5 E INT16 8 2 0 /X3\n6 F INT8 10 1 0 /X1\n7 G INT16 11 2 0 /U4\n",
       {"t.cfg:2:16: 警告: 「/X2」の幅は 16 進の桁数ではなくバイト数なので、この INT8 は 4 "
        "桁で表示されます。2 桁のつもりなら /X1 と書いてください。 [RC609]",
        "t.cfg:3:17: 警告: 「/X8」の幅は 16 進の桁数ではなくバイト数なので、この INT32 は 16 "
        "桁で表示されます。8 桁のつもりなら /X4 と書いてください。 [RC609]",
        "t.cfg:4:15: 警告: 「/X2」の幅は 16 進の桁数ではなくバイト数なので、この BIT は 4 "
        "桁で表示されます。2 桁のつもりなら /X1 と書いてください。 [RC609]",
        "t.cfg:5:16: 警告: 「/X4」の幅は 16 進の桁数ではなくバイト数なので、この BIT は 8 "
        "桁で表示されます。4 桁のつもりなら /X2 と書いてください。 [RC609]"},
       1},
      {"a CHAR's width beyond its length, and widths within it",
       "1 T 24 0 3\n1 NAME CHAR 0 6 0 /C10\n2 CODE CHAR 10 6 0 /C4\n3 ZERO CHAR 16 0 0 /C4\n",
       {"t.cfg:2:19: 警告: 「/C10」の幅 10 は CHAR の長さ 6 の代わりになるので、このフィールドは "
        "10 バイト (バイト 0 から 9) を読みます。列の幅ではありません。 [RC610]"},
       1},
      {"displays that do nothing on a CHAR",
       "1 T 24 0 4\n1 A CHAR 0 4 0 /S\n2 B CHAR 4 4 0 /U\n3 C CHAR 8 4 0 /X\n4 D CHAR 12 4 0 /S "
       "/C\n",
       {"t.cfg:2:16: 警告: CHAR に /S を付けても、表示はオプションがないときと同じ 16 "
        "進のバイトです。文字で表示するなら /C と書いてください。 [RC709]",
        "t.cfg:3:16: 警告: CHAR に /U を付けても、表示はオプションがないときと同じ 16 "
        "進のバイトです。文字で表示するなら /C と書いてください。 [RC709]",
        "t.cfg:5:20: 警告: 表示オプションが 2 つあります (「/S /C」)。/U, /S, /X, /C "
        "の順に探して最後に見つかった「/C」が使われ、幅は 0 です。 [RC604]"},
       1},
      {"slashes, backslashes and digits that look like nothing",
       line + "/U 7 kg/H C:\\Users \\n /X0 2nd\n",
       {"t.cfg:2:38: 警告: 表示オプションが 2 つあります (「/U 7 /X0」)。/U, /S, /X, /C の順に探"
        "して最後に見つかった「/X」が使われ、幅は 0 です。 [RC604]"},
       1},
  };
  for (const Case& c : cases) expectFindings(c);
}

TEST(CheckFindings, TellWhatAFieldShows) {
  const Case cases[] = {
      {"a kind that shows nothing",
       "1 T 8 0 1\n1 A DOUBLE 0 8 0\n",
       {"t.cfg:2:5: 警告: DOUBLE は何も表示しません (一覧のこのフィールドの列は空です)。 [RC701]"},
       1},
      {"a display that shows nothing",
       "1 T 8 0 1\n1 A INT16 0 2 0 /C\n",
       {"t.cfg:2:5: 警告: INT16 に /C を付けると何も表示しません (一覧のこのフィールドの列は空で"
        "す)。 [RC702]"},
       1},
      {"a CHAR field of length 0",
       "1 T 8 0 1\n1 A CHAR 0 0 0\n",
       {"t.cfg:2:12: 警告: 長さ 0 の CHAR は何も表示しません。 [RC703]"},
       1},
      {"a CHAR field of length 0 with a width", "1 T 8 0 1\n1 A CHAR 0 0 0 /C4\n", {}, 0},
      {"BIT fields that show nothing",
       "1 T 8 0 2\n1 A BIT 0 4 8\n2 B BIT 0 30 7\n",
       {"t.cfg:2:13: 警告: ビット位置 8 は 7 より大きいので、この BIT は何も表示しません。 [RC704]",
        "t.cfg:3:11: 警告: 長さ 30 は 24 より大きいので、この BIT は何も表示しません。 [RC704]"},
       1},
      {"a BIT field of length 0",
       "1 T 8 0 1\n1 A BIT 0 0 7\n",
       {"t.cfg:2:11: 警告: 長さ 0 の BIT はいつも 0 を表示します。 [RC705]"},
       1},
      {"a BIT field over 16 bits",
       "1 T 8 0 1\n1 A BIT 0 20 7\n",
       {"t.cfg:2:11: 警告: 長さ 20 の BIT は値の下位 16 ビットだけを表示します。 [RC706]"},
       1},
      {"a field past the record",
       "1 T 8 0 1\n1 A INT32 6 4 0\n",
       {"t.cfg:2:11: 警告: バイト 6 から 9 を読みますが、レコードは 8 バイトなので、バイト 8 から "
        "9 "
        "は 0 として表示されます。 [RC707]"},
       1},
      {"a CHAR field whose width takes it past the record",
       "1 T 8 0 1\n1 A CHAR 7 1 0 /C2\n",
       {"t.cfg:2:10: 警告: バイト 7 から 8 を読みますが、レコードは 8 バイトなので、バイト 8 は 0 "
        "と"
        "して表示されます。 [RC707]",
        "t.cfg:2:16: 警告: 「/C2」の幅 2 は CHAR の長さ 1 の代わりになるので、このフィールドは 2 "
        "バイト (バイト 7 から 8) を読みます。列の幅ではありません。 [RC610]"},
       1},
      {"fields that overlap",
       "1 T 8 0 2\n1 A INT16 0 2 0\n2 B INT8 1 1 0\n",
       {"t.cfg:3:1: 注意: フィールド 2 「B」とフィールド 1 「A」 (2 行目) は同じバイト 1 を読みま"
        "す。 [RC708]"},
       0},
      {"BIT fields that run on past their byte into a later field",
       "1 T 4 0 5\n1 LO BIT 0 4 3\n2 HI BIT 0 4 0\n3 N INT8 1 1 0\n4 M BIT 2 6 3\n5 P INT8 3 1 0\n",
       {"t.cfg:3:1: 注意: フィールド 2 「HI」とフィールド 1 「LO」 (2 行目) は同じバイト 0 "
        "を読みます。 [RC708]",
        "t.cfg:3:14: 警告: ビット位置 0 から 4 ビットを読むので、このフィールドはバイト 0 のビット "
        "0 を越えてバイト 0 から 1 を読み、フィールド 3 「N」 (4 行目) "
        "と同じビットを読みます。ビット位置はフィールドの最上位のビットで、7 から 0 "
        "へ数えます。ビット 3 から 0 のつもりなら、ビット位置は 3 です。 [RC710]",
        "t.cfg:5:13: 警告: ビット位置 3 から 6 ビットを読むので、このフィールドはバイト 2 のビット "
        "0 を越えてバイト 2 から 3 を読み、フィールド 5 「P」 (6 行目) "
        "と同じビットを読みます。ビット位置はフィールドの最上位のビットで、7 から 0 へ数えます。 "
        "[RC710]"},
       1,
       {},
       {"RC708 -> 2", "RC710 -> 4", "RC710 -> 6"}},
      {"a BIT field longer than a byte, which runs on by its length",
       "1 T 4 0 2\n1 M BIT 0 12 7\n2 P INT8 1 1 0\n",
       {"t.cfg:3:1: 注意: フィールド 2 「P」とフィールド 1 「M」 (2 行目) は同じバイト 1 "
        "を読みます。 [RC708]"},
       0},
      {"a flags byte shown whole and bit by bit, which read the same bits",
       "1 T 4 0 5\n1 FLAGS INT8 0 1 0 /X\n2 F7 BIT 0 1 7\n3 F6 BIT 0 1 6\n4 F5T0 BIT 0 6 5\n"
       "5 WORD INT16 1 2 0\n",
       {"t.cfg:3:1: 注意: フィールド 2 「F7」とフィールド 1 「FLAGS」 (2 行目) は同じバイト 0 "
        "を読みます。 [RC708]",
        "t.cfg:4:1: 注意: フィールド 3 「F6」とフィールド 1 「FLAGS」 (2 行目) は同じバイト 0 "
        "を読みます。 [RC708]",
        "t.cfg:5:1: 注意: フィールド 4 「F5T0」とフィールド 1 「FLAGS」 (2 行目) は同じバイト 0 "
        "を読みます。 [RC708]"},
       0},
      {"BIT fields of a byte that share bits, and those that share the byte alone",
       "1 T 4 0 4\n1 A BIT 0 2 7\n2 B BIT 0 2 6\n3 C BIT 0 3 4\n4 D BIT 0 2 1\n",
       {"t.cfg:3:1: 注意: フィールド 2 「B」とフィールド 1 「A」 (2 行目) は同じバイト 0 "
        "を読みます。 [RC708]"},
       0},
      {"overlapping bits of BIT fields",
       "1 T 8 0 2\n2 B BIT 0 4 4\n1 A BIT 0 8 7\n",
       {"t.cfg:3:1: 注意: フィールド 1 「A」とフィールド 2 「B」 (2 行目) は同じバイト 0 を読みま"
        "す。 [RC708]"},
       0},
  };
  for (const Case& c : cases) expectFindings(c);
}

// The data file can be judged only by a record size that is usable. Its findings name the file
// without line and column.
TEST(CheckFindings, TellTheDataFileAgainstTheRecordSize) {
  // Ten bytes in records of 4 leave 2 bytes for record 3. With record size 0 there is nothing to
  // divide by, so the 3 bytes of data bring no finding beside the error in the header.
  const Case cases[] = {
      {"a short last record",
       "1 T 4 0 1\n1 A CHAR 0 4 0\n",
       {"t.dat: 警告: 最後のレコード 3 は 2 バイトしかありません (レコードサイズ 4)。rowsplit は"
        "このレコードの足りないバイトを前のレコードのバイト (最初のレコードでは 0) で表示し、そ"
        "の後に警告の行を書きます。 [RC105]"},
       1,
       "ABCDEFGHIJ"},
      {"a record size refused, the data file not cut",
       "1 T 0 0 1\n1 A CHAR 0 4 0\n",
       {"t.cfg:1:5: エラー: レコードサイズ 0 は rowsplit が使えない値です (1 から 21844 まで)。 "
        "[RC206]"},
       2,
       "ABC"},
  };
  for (const Case& c : cases) expectFindings(c);
}

// Findings are made by different parts of the check but must come out ordered by line and column,
// with those of the data file after those of the definition. Each single finding here has its own
// row above, so a failure in this test alone points to the order or to findings that affect each
// other.
TEST(CheckFindings, MixedFindingsComeInFileOrder) {
  const Case cases[] = {
      {"the worked example, with a field commented out and a short record",
       "186 SAMPLE 8 0 4\n1 CODE CHAR  0 4 0 /C   product code\n2 QTY  INT16 4 2 0      quantity\n"
       "//3 NOTE CHAR 0 8 0 /C  left out of the listing\n4 FLG  INT8  6 1 0 /X   flags\n",
       {"t.cfg:4:1: 注意: この行はコメントで、コメントの印を取るとフィールド 3 「NOTE」を定義し"
        "ます。フィールド 3 を定義する行はほかにないので、このフィールドは一覧に出ません。 [RC4"
        "07]",
        "t.dat: 警告: 最後のレコード 3 は 7 バイトしかありません (レコードサイズ 8)。rowsplit は"
        "このレコードの足りないバイトを前のレコードのバイト (最初のレコードでは 0) で表示し、そ"
        "の後に警告の行を書きます。 [RC105]"},
       1,
       std::string(23, 'x')},
      {"a typo in a field line",
       "1 T 8 0 3\n1 A CHAR 0 4 0\n2 B INT8 4 1\n3 C INT16 6 2 0 /x\n",
       {"t.cfg:3:13: 警告: フィールド 2 の行は次の行に続いています: ビット位置 (4 行目)、オプシ"
        "ョン (4 行目)。ビット位置は 4 行目の最初の語「3」で、この行もフィールド行として調べられ"
        "ます (値が 1 つ書かれていないのかもしれません)。 [RC502]",
        "t.cfg:4:17: 警告: 「/x」は表示オプションではありません。表示オプションは大文字の /U, /"
        "S, /X, /C だけです。 [RC601]"},
       1},
      {"a file of many findings, each line in order",
       "1 T 4 0 3\r\n1 LONGNAME CHAR 2 4 0 /X /C\r\n2 B BCD 0 1 0\r\n9 C INT8 0 1 0\r\n"
       "2 D INT8 0 1 0\r\n",
       {"t.cfg:1:9: 警告: フィールド 3 を定義する行がないので、このフィールドは一覧に出ません。 "
        "[RC405]",
        "t.cfg:2:3: 警告: 名前「LONGNAME」は 8 バイトで、最初の 5 バイトの「LONGN」だけが使われま"
        "す。 [RC505]",
        "t.cfg:2:17: 警告: バイト 2 から 5 を読みますが、レコードは 4 バイトなので、バイト 4 から "
        "5 "
        "は 0 として表示されます。 [RC707]",
        "t.cfg:2:26: 警告: 表示オプションが 2 つあります (「/X /C」)。/U, /S, /X, /C の順に探して最"
        "後に見つかった「/C」が使われ、幅は 0 です。 [RC604]",
        "t.cfg:3:5: 警告: BCD は何も表示しません (一覧のこのフィールドの列は空です)。 [RC701]",
        "t.cfg:4:1: 警告: 番号 9 はフィールドの数 3 より大きいので、この行は何も定義しません。 "
        "[RC402]",
        "t.cfg:5:1: 警告: フィールド 2 は 3 行目で定義されているので、この行は使われません。 "
        "[RC403]"},
       1},
  };
  for (const Case& c : cases) expectFindings(c);
}

// Files that cannot be read, reported as errors of the file as a whole.
TEST(CheckFindings, TellADefinitionAndADataFileGivenTheWrongWayRound) {
  // The numbers 186, 8 and 4 are those the checker reads from the sample definition when it
  // arrives as the data file, so this text has to change together with the sample.
  const std::string hint =
      "t.cfg: 警告: 定義ファイルとデータファイルが逆ではありませんか。定義ファイルにはバイナリの"
      "バイトがあり、データファイルのほうが定義ファイルとして読めます (識別番号 186、レコードサ"
      "イズ 8、フィールドの数 4)。 [RC117]";
  const std::string definition(kSampleDefinition);
  struct SwapCase {
    const char* name;
    std::string definition;
    std::string data;
    // Whether the hint is expected. The other findings of a row are left open, since binary bytes
    // read as a definition bring several that are not the point here.
    bool hinted;
  };
  // The hint needs both halves: binary bytes in the definition file and a data file that reads as
  // a definition. The third and fourth rows lack a data file that does so. The last row has one,
  // but its zero bytes belong to UTF-16 text and do not count as binary. The `s` suffixes keep the
  // zero bytes in the strings.
  const SwapCase cases[] = {
      {"binary records as the definition",
       "\x01\x00\x02\x00"
       "ABCD\xFF\x00"s,
       definition, true},
      {"binary bytes after a Ctrl-Z",
       "\x7F\x1A"
       "12 \x03\x04"s,
       definition, true},
      {"a definition with a zero byte, and records", "1 T 8 0 1\n1 A\0B CHAR 0 4 0\n"s,
       "\x01\x02\x03\x04"s, false},
      {"the right way round", definition, "\x01\x00\x02\x00"s, false},
      {"UTF-16, whose zero bytes are its text", utf16("1 T 8 0 1\n", false), definition, false},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> findings = findingLines(runCheckOn(c.definition, c.data).out);
    // Counting, instead of searching, also fails when the hint is written twice.
    EXPECT_EQ(std::count(findings.begin(), findings.end(), hint), c.hinted ? 1 : 0);
  }
}

// Checks that the reason for a failed open reaches the report. Where no reason is known the
// sentence about it is left out, which the next test covers.
TEST(CheckFindings, TellWhyAFileCannotBeOpened) {
  struct ReasonCase {
    OpenFailure why;
    bool dataFile;
    std::string finding;
  };
  const ReasonCase cases[] = {
      {OpenFailure::noSuchFile, false,
       "t.cfg: エラー: ファイルを開けません。その名前のファイルはありません。 [RC101]"},
      {OpenFailure::isDirectory, true,
       "t.dat: エラー: ファイルを開けません。ディレクトリです。 [RC101]"},
      {OpenFailure::noPermission, false,
       "t.cfg: エラー: ファイルを開けません。読む権限がありません。 [RC101]"},
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.finding);
    // Both files are otherwise free of findings, the data being exactly one record, so the single
    // expected line can come from the refusal alone.
    MemorySource definitionSource("1 T 4 0 1\n1 A CHAR 0 4 0\n");
    MemorySource dataSource("ABCD");
    (c.dataFile ? dataSource : definitionSource).refuseToOpen(c.why);
    testing::StringSink out;
    testing::StringSink err;
    EXPECT_EQ(runCheck(kDefinitionName, definitionSource, kDataName, &dataSource, kJapaneseReport,
                       out, err),
              kCheckError);
    // The list must hold this one finding, so a definition that cannot be opened brings no
    // complaints about its empty contents or about the data file.
    EXPECT_EQ(findingLines(out.bytes), std::vector<std::string>{c.finding}) << out.bytes;
  }
}

TEST(CheckFindings, TellFilesThatCannotBeRead) {
  struct FileCase {
    const char* name;
    bool definitionOpens;
    size_t definitionFailsAfter;
    bool dataOpens;
    size_t dataFailsAfter;
    std::vector<std::string> findings;
  };
  const FileCase cases[] = {
      {"no definition file",
       false,
       SIZE_MAX,
       true,
       SIZE_MAX,
       {"t.cfg: エラー: ファイルを開けません。 [RC101]"}},
      {"a read error in the definition",
       true,
       20,
       true,
       SIZE_MAX,
       {"t.cfg: エラー: ファイルの読み込み中にエラーが発生しました。 [RC102]"}},
      {"no data file",
       true,
       SIZE_MAX,
       false,
       SIZE_MAX,
       {"t.dat: エラー: ファイルを開けません。 [RC101]"}},
      {"a read error at the data's start",
       true,
       SIZE_MAX,
       true,
       0,
       {"t.dat: エラー: ファイルの読み込み中にエラーが発生しました。 [RC102]"}},
      // What was read before the error is what rowsplit lists before it fails.
      {"a read error in the middle of the data",
       true,
       SIZE_MAX,
       true,
       3,
       {"t.dat: エラー: ファイルの読み込み中、最初の 3 バイトを読んだ後でエラーが発生しました。 "
        "[RC102]"}},
  };
  const std::string definition = "1 T 4 0 1\n1 A CHAR 0 4 0\n";
  const std::string data = "ABCDEFGH";
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource definitionSource(definition, 5);
    if (!c.definitionOpens) definitionSource.refuseToOpen();
    definitionSource.failAfter(c.definitionFailsAfter);
    MemorySource dataSource(data, 5);
    if (!c.dataOpens) dataSource.refuseToOpen();
    dataSource.failAfter(c.dataFailsAfter);
    testing::StringSink out;
    testing::StringSink err;
    EXPECT_EQ(runCheck(kDefinitionName, definitionSource, kDataName, &dataSource, kJapaneseReport,
                       out, err),
              kCheckError);
    EXPECT_EQ(findingLines(out.bytes), c.findings) << out.bytes;
  }
}

}  // namespace
}  // namespace rowsplit::testing
