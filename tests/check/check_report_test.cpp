// The whole report of a check, byte for byte: the header line as read, what rowsplit does with
// it, the table of fields, the data file, the findings and their count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/findings/diagnostic_list.h"
#include "check/program/check_program.h"
#include "check/report/diagnostic_text.h"
#include "check/report/shown_text.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {
namespace {

// These tests feed small definitions, and sometimes data, through the check and compare what it
// writes with expected Japanese text. Most go through runCheckOn, which returns the report and the
// exit status together. They compare the report whole or pick lines by index, so an added or
// removed report line shifts the later indexes. Tests of failing input or output call runCheck
// with a MemorySource and StringSinks of their own. The last test goes one level lower, to
// checkDefinition, because it needs a read limit small enough to reach.
const std::string kSample(kSampleDefinition);

TEST(CheckReport, ShowsTheHeaderTheTableTheDataAndTheFindings) {
  // With records of 8 bytes, 23 bytes make two whole records (16 bytes) and leave 7, so record 3
  // is short and brings the warning RC105.
  CheckRun run = runCheckOn(kSample, std::string(23, '\0'));
  EXPECT_EQ(
      run.out,
      "定義ファイル t.cfg\n"
      "  識別番号        186\n"
      "  見出し          「SAMPLE」\n"
      "  レコードサイズ  8\n"
      "  予備            0\n"
      "  フィールドの数  4\n"
      "  rowsplit はこの定義で一覧を書きます。\n"
      "\n"
      "番号    行  名前      型     位置  長さ  ビット  表示  幅  読むバイト  列の幅\n"
      "   1     2  「CODE」  CHAR      0     4       0  /C     0  0-3              4\n"
      "   2     3  「QTY」   INT16     4     2       0  なし   0  4-5              6\n"
      "   3  なし\n"
      "   4     5  「FLG」   INT8      6     1       0  /X     0  6                2\n"
      "\n"
      "データファイル t.dat\n"
      "  23 バイト: 8 バイトのレコード 2 個と、7 バイトの短いレコード 1 個 (レコード 3)\n"
      "\n"
      "t.cfg:4:1: 注意: この行はコメントで、コメントの印を取るとフィールド 3 「NOTE」を定義しま"
      "す。フィールド 3 を定義する行はほかにないので、このフィールドは一覧に出ません。 [RC407]\n"
      "  4 | //3 NOTE CHAR 0 8 0 /C  left out of the listing\n"
      "    | ^\n"
      "t.dat: 警告: 最後のレコード 3 は 7 バイトしかありません (レコードサイズ 8)。rowsplit "
      "はこのレコードの足りないバイトを前のレコードのバイト (最初のレコードでは 0) で表示"
      "し、その後に警告の行を書きます。 [RC105]\n"
      "エラー 0 件、警告 1 件、注意 1 件\n");
  // The report holds one warning and one note. The warning decides the status, since there is no
  // error.
  EXPECT_EQ(run.exitStatus, kCheckWarnings);
}

TEST(CheckReport, ShowsTheTableOfWidthsAndBytesOfEveryKind) {
  // Each line tries another rule of the width column. /S8 pads an INT16 to 8. /U2 is only a
  // minimum, so a byte up to 255 can still take 3 columns, hence 2-3. /X2 reads two of the four
  // CHAR bytes and shows them as 4 hexadecimal digits. INT32 with /U needs 10 digits for
  // 4294967295. The lower-case int8 is not taken as a kind, so that row has no type, reads no
  // bytes and has width 0.
  CheckRun run = runCheckOn(
      "7 KINDS 16 0 8\n"
      "1 S8 INT16 1 2 0 /S8\n"
      "2 U2 INT8 0 1 0 /U2\n"
      "3 \x8C\xA9\x8F\x6F CHAR 3 4 0 /X2\n"
      "4 F FLOAT 5 4 0\n"
      "5 B BIT 9 12 1\n"
      "6 D DOUBLE 0 8 0\n"
      "7 N int8 0 1 0\n"
      "8 L INT32 12 4 0 /U\n");
  std::vector<std::string> lines = linesOf(run.out);
  // The table heading is at index 8, after seven lines about the definition and a blank one. With
  // eight rows below it the slice ends at 17, and this assertion keeps the iterators inside the
  // vector.
  ASSERT_GE(lines.size(), 17u) << run.out;
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 17),
            (std::vector<std::string>{
                "番号  行  名前      型      位置  長さ  ビット  表示  幅  読むバイト  列の幅",
                "   1   2  「S8」    INT16      1     2       0  /S     8  1-2              8",
                "   2   3  「U2」    INT8       0     1       0  /U     2  0              2-3",
                "   3   4  「見出」  CHAR       3     4       0  /X     2  3-4              4",
                "   4   5  「F」     FLOAT      5     4       0  なし   0  5-8           4-44",
                "   5   6  「B」     BIT        9    12       1  なし   0  9-11             4",
                "   6   7  「D」     DOUBLE     0     8       0  なし   0  なし             0",
                "   7   8  「N」     なし       0     1       0  なし   0  なし             0",
                "   8   9  「L」     INT32     12     4       0  /U     0  12-15           10",
            }));
}

TEST(CheckReport, ShowsTheColumnWidthOfAFieldPastTheRecordAsItsZeroBytesMakeIt) {
  struct Case {
    std::string definition;
    std::string row;
  };
  // Each field runs past the end of its record, so the bytes beyond count as zero and narrow the
  // values it can take. In the second case only the low byte of the INT16 varies: the value is 0
  // to 255, never negative, and the width is 1-3, where a full INT16 can need 6. The FLOAT shrinks
  // to 5 from the 4-44 of the test above. The hexadecimal INT32 stays at 8, as zero bytes are
  // shown as digits too.
  const Case cases[] = {
      {"1 T 1 0 1\n1 F FLOAT 0 4 0\n",
       "   1   2  「F」  FLOAT     0     4       0  なし   0  0-3              5"},
      {"1 T 1 0 1\n1 S INT16 0 2 0 /S1\n",
       "   1   2  「S」  INT16     0     2       0  /S     1  0-1            1-3"},
      {"1 T 3 0 1\n1 L INT32 1 4 0 /X\n",
       "   1   2  「L」  INT32     1     4       0  /X     0  1-4              8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    std::vector<std::string> lines = linesOf(runCheckOn(c.definition).out);
    // Index 9 is the first row under the table heading, so ten lines must exist before it is read.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[9], c.row);
  }
}

TEST(CheckReport, TheTableFitsInAnEightyColumnConsole) {
  // Names of 5 bytes and numbers of 5 digits, on lines from 10000 on.
  const std::string lines(10000, '\n');
  struct Case {
    const char* name;
    std::string definition;
  };
  const Case cases[] = {
      {"every column at its widest", "1 T 21844 0 2620" + lines +
                                         "2617 ABCDE LDOUBLE 65535 65535 65535\n"
                                         "2618 ABCDE CHAR 65535 65535 65535 /X255\n"
                                         "2619 \x83\x41\x83\x43X FLOAT 21840 4 0 /S255\n"
                                         "2620 ABCDE BIT 65535 24 7 /U255\n"},
      {"names in full-width characters",
       "1 T 16 0 3" + lines +
           "1 \x83\x41\x83\x43X INT32 12 4 0 /U\n2 \x82\xA0\x82\xA2Y CHAR 0 12 0 /C\n"
           "3 ABCDE BIT 3 12 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckRun run = runCheckOn(c.definition);
    bool inTable = false;
    size_t rows = 0;
    for (const std::string& line : linesOf(run.out)) {
      // The heading opens the table and the next blank line closes it, so long messages elsewhere
      // in the report are not measured.
      if (line.starts_with("番号 ")) inTable = true;
      if (line.empty()) inTable = false;
      if (!inTable) continue;
      ++rows;
      // The limit is 79, one less than the console has, which leaves the last column free. Columns
      // are counted with displayColumns because the byte length of UTF-8 text says nothing about
      // its width on screen.
      EXPECT_LE(displayColumns(line), 79u) << line;
    }
    // Without this the test would pass if the heading were never found. The second case has
    // exactly four lines to count, the heading and three fields.
    EXPECT_GT(rows, 3u) << run.out;
  }
}

TEST(CheckReport, SaysWhatRowsplitWritesWhenItRefuses) {
  // A leading 0 makes the number octal, and 8 is no octal digit, so "08" is read as 0 and the 8 is
  // left to become the next value. Every later header value moves by one: reserve 8, field count
  // 0. The field line numbered 1 is then above the count and defines nothing, which is why the
  // report has no table.
  CheckRun run = runCheckOn("5 BADSIZE 08 0 1\n1 B INT8 0 1 0\n");
  EXPECT_EQ(run.out,
            "定義ファイル t.cfg\n"
            "  識別番号        5\n"
            "  見出し          「BADSIZE」\n"
            "  レコードサイズ  0\n"
            "  予備            8\n"
            "  フィールドの数  0\n"
            "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 100 で終"
            "わります:\n"
            "    レコードサイズが正しくありません。コンフィグレーションファイルの内容を確認してく"
            "ださい。\n"
            "\n"
            "フィールドはありません。\n"
            "\n"
            "t.cfg:1:11: 警告: レコードサイズの「08」は 0 と読まれ、8 は次の値として読まれます。8 "
            "のつもりなら 8 と書いてください。ヘッダ行のこれより後の値はずれて読まれます。rowspl"
            "it はヘッダ行を識別番号 5、レコードサイズ 0、予備 8、フィールドの数 0 と読みます。"
            "このため、番号がフィールドの数より大きいフィールド行 1 行は何も定義しません。 [RC303]"
            "\n"
            "  1 | 5 BADSIZE 08 0 1\n"
            "    |           ^~\n"
            "t.cfg:1:11: エラー: レコードサイズ 0 は rowsplit が使えない値です (1 から 21844 まで)"
            "。 [RC206]\n"
            "  1 | 5 BADSIZE 08 0 1\n"
            "    |           ^~\n"
            "エラー 1 件、警告 1 件、注意 0 件\n");
  // The 100 in the report is the exit code rowsplit would end with. The check's own status is
  // separate and comes from its error finding.
  EXPECT_EQ(run.exitStatus, kCheckError);
}

TEST(CheckReport, ShowsTheTableThatAFixedRecordSizeWouldUse) {
  // A record size of 30000 is above the limit of 21844, so rowsplit would stop before the field
  // lines. The header can still be read in full, so the table is worked out and shown with a
  // sentence saying when it would apply.
  CheckRun run = runCheckOn("1 T 30000 0 1\n1 A INT8 0 1 0\n", std::string("abc"));
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 15u) << run.out;
  // A refusal adds the quoted message at index 7, which moves the rest down: blank at 8, the
  // sentence about the table at 9, heading at 10, the row at 11, and the size of the data at 14.
  EXPECT_EQ(lines[7],
            "    レコードサイズが異常に大きいため、メモリ不足が発生し動作できません。"
            "コンフィグレーションファイルの内容を確認してください。");
  EXPECT_EQ(lines[9],
            "rowsplit はフィールド行を読む前に止まります。次の表は、レコードサイズを"
            "直したときに使われる表です。");
  EXPECT_TRUE(lines[11].starts_with("   1   2  「A」  INT8")) << lines[11];
  // The data is given as a plain byte count, because there is no usable record size to divide it
  // by.
  EXPECT_EQ(lines[14], "  3 バイト (レコードサイズが使えないので、レコードには分けません)");
}

TEST(CheckReport, SaysWhatRowsplitWritesWhenTheDefinitionCannotBeOpened) {
  MemorySource definition("");
  definition.refuseToOpen();
  testing::StringSink out;
  testing::StringSink err;
  // The empty data name and the null source stand for a run without a data file, so the report has
  // no data section.
  EXPECT_EQ(runCheck("a.cfg", definition, "", nullptr, kJapaneseReport, out, err), kCheckError);
  EXPECT_EQ(out.bytes,
            "定義ファイル a.cfg\n"
            "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 1 で終わ"
            "ります:\n"
            "    定義ファイル a.cfg を開けません。\n"
            "\n"
            "a.cfg: エラー: ファイルを開けません。 [RC101]\n"
            "エラー 1 件、警告 0 件、注意 0 件\n");
  // The failure to open is a finding in the report, so nothing goes to the error output. Compare
  // the test of an unwritable output, where the report itself cannot carry the message.
  EXPECT_EQ(err.bytes, "");
}

TEST(CheckReport, KeepsTheFirstFindingsByPlaceAndCountsTheRest) {
  std::string definition = "1 T 8 0 1\n1 A CHAR 0 4 0\n";
  for (int i = 0; i < 300; ++i) definition += "1 B CHAR 0 4 0\n";
  CheckRun run = runCheckOn(definition);
  std::vector<std::string> findings = findingLines(run.out);
  ASSERT_EQ(findings.size(), DiagnosticList::kKept);
  EXPECT_EQ(findings.front(),
            "t.cfg:3:1: 警告: フィールド 1 は 2 行目で定義されているので、この行は使われません。"
            " [RC403]");
  EXPECT_EQ(findings.back(),
            "t.cfg:202:1: 警告: フィールド 1 は 2 行目で定義されているので、この行は使われません。"
            " [RC403]");
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 2u);
  // The line before the last counts what was left out, by severity. The last line counts all
  // findings, shown or not, so it still says 300.
  EXPECT_EQ(lines[lines.size() - 2],
            "ほかに 100 件あります (エラー 0 件、警告 100 件、注意 0 件)。エラー、警告、注意の順"
            "に、その中ではファイルの中の順に 200 件だけを示しました。");
  EXPECT_EQ(lines.back(), "エラー 0 件、警告 300 件、注意 0 件");
}

// A finding after kanji and a tab: editors count display columns (a wide character 2, a tab to
// the next multiple of 8), SARIF characters, and the bytes stay the bytes.
TEST(CheckReport, CountsColumnsInTheUnitAskedFor) {
  // "/c" stands at byte 19, after "1 ", 見出 (4 bytes, 4 columns, 2 characters), a tab and
  // "CHAR 0 4 0 ".
  const std::string definition = "1 T 8 0 1\n1 \x8C\xA9\x8F\x6F\tCHAR 0 4 0 /c\n";
  struct Case {
    OutputFormat format;
    ColumnUnit unit;
    std::string shown;
  };
  const Case cases[] = {
      {OutputFormat::gcc, ColumnUnit::display, "t.cfg:2:20: warning: "},
      {OutputFormat::gcc, ColumnUnit::byte, "t.cfg:2:19: warning: "},
      {OutputFormat::gcc, ColumnUnit::character, "t.cfg:2:17: warning: "},
      {OutputFormat::report, ColumnUnit::display, "t.cfg:2:20: warning: "},
      {OutputFormat::report, ColumnUnit::character, "t.cfg:2:17: warning: "},
      {OutputFormat::json, ColumnUnit::display, "\"line\": 2, \"column\": 20, \"endColumn\": 22"},
      {OutputFormat::json, ColumnUnit::byte, "\"line\": 2, \"column\": 19, \"endColumn\": 21"},
      {OutputFormat::json, ColumnUnit::character, "\"line\": 2, \"column\": 17, \"endColumn\": 19"},
      {OutputFormat::sarif, ColumnUnit::display,
       "\"startLine\": 2, \"startColumn\": 17, \"endColumn\": 19"},
      {OutputFormat::sarif, ColumnUnit::byte,
       "\"startLine\": 2, \"startColumn\": 17, \"endColumn\": 19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.format) << " " << static_cast<int>(c.unit));
    CheckSettings settings{Language::en, c.format};
    settings.columnUnit = c.unit;
    CheckRun run = runCheckOn(definition, std::nullopt, SIZE_MAX, settings);
    EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out;
  }
}

// Past the findings kept, every format says how many it left out: the report and JSON in their
// counts, gcc's form in a last note, SARIF in a notification of its invocation.
TEST(CheckReport, EveryFormatSaysWhatItLeftOut) {
  std::string definition = "1 T 8 0 1\n1 A CHAR 0 4 0\n";
  for (int i = 0; i < 300; ++i) definition += "1 B CHAR 0 4 0\n";
  const std::string leftOut =
      "100 more are not shown (errors 0, warnings 100, notes 0); the 200 shown are the errors, "
      "then the warnings, then the notes, each in file order.";
  struct Case {
    OutputFormat format;
    std::string shown;  // where the output says it
  };
  const Case cases[] = {
      {OutputFormat::report, "\n" + leftOut + "\nerrors 0, warnings 300, notes 0\n"},
      {OutputFormat::gcc, "[RC403]\nt.cfg: note: " + leftOut + "\n"},
      {OutputFormat::json,
       "\"counts\": {\"error\": 0, \"warning\": 300, \"note\": 0, \"notShown\": 100, "
       "\"silencedErrors\": 0}"},
      {OutputFormat::sarif,
       "], \"invocations\": [{\"executionSuccessful\": true, \"exitCode\": 1, "
       "\"toolExecutionNotifications\": [{\"level\": \"note\", \"message\": {\"text\": \"" +
           leftOut +
           "\"}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": "
           "\"t.cfg\", \"uriBaseId\": \"SRCROOT\"}}}], \"properties\": {\"notShown\": 100, "
           "\"notShownErrors\": 0, "
           "\"notShownWarnings\": 100, \"notShownNotes\": 0, \"shown\": 200}}]}]}]}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    CheckRun run =
        runCheckOn(definition, std::nullopt, SIZE_MAX, CheckSettings{Language::en, c.format});
    EXPECT_NE(run.out.find(c.shown), std::string::npos) << run.out.substr(run.out.size() - 600);
    if (c.format != OutputFormat::json) {
      EXPECT_TRUE(run.out.ends_with(c.shown)) << run.out.substr(run.out.size() - 600);
    }
    EXPECT_EQ(run.exitStatus, kCheckWarnings);
  }
}

// Nothing left out, nothing said; a silenced error that stops the listing is said as a note of
// gcc's form and a notification of SARIF's.
TEST(CheckReport, GccAndSarifSayWhatWasSilencedThatStopsTheListing) {
  struct Case {
    const char* name;
    std::string definition;
    CheckOptions options;
    OutputFormat format;
    std::string out;  // all of it, or for SARIF its end
  };
  CheckOptions ignoringRefusal;
  addTo(ignoringRefusal.ignored, Finding::recordSizeBelowOne);
  const std::string silenced =
      "Silenced errors: 1. rowsplit still cannot list, so the exit status is 2.";
  const Case cases[] = {
      {"nothing left out",
       "1 T 8 0 1\n1 A CHAR 0 4 0 /c\n",
       {},
       OutputFormat::gcc,
       "t.cfg:2:16: warning: \"/c\" is not a display option. The display options are /U, /S, /X "
       "and /C, in capitals. [RC601]\n"},
      {"nothing left out in SARIF",
       "1 T 8 0 1\n1 A CHAR 0 4 0\n",
       {},
       OutputFormat::sarif,
       "\"results\": [\n], \"invocations\": [{\"executionSuccessful\": true, \"exitCode\": "
       "0}]}]}\n"},
      {"a refusal silenced", "1 T 0 0 0\n", ignoringRefusal, OutputFormat::gcc,
       "t.cfg: note: " + silenced + "\n"},
      {"a refusal silenced in SARIF", "1 T 0 0 0\n", ignoringRefusal, OutputFormat::sarif,
       "\"toolExecutionNotifications\": [{\"level\": \"note\", \"message\": {\"text\": \"" +
           silenced +
           "\"}, \"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": "
           "\"t.cfg\", \"uriBaseId\": \"SRCROOT\"}}}], \"properties\": {\"silencedErrors\": "
           "1}}]}]}]}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckRun run = runCheckOn(c.definition, std::nullopt, SIZE_MAX,
                              CheckSettings{Language::en, c.format, false, c.options});
    if (c.format == OutputFormat::sarif) {
      EXPECT_TRUE(run.out.ends_with(c.out)) << run.out;
    } else {
      EXPECT_EQ(run.out, c.out);
    }
  }
}

TEST(CheckReport, KeepsTheOneWarningAmongManyNotes) {
  std::string definition = "1 T 8 0 250\n";
  for (int n = 1; n <= 250; ++n) definition += std::to_string(n) + " F INT8 0 1 0\n";
  definition += "1 B INT8 0 1 0\n";
  CheckRun run = runCheckOn(definition);
  std::vector<std::string> findings = findingLines(run.out);
  ASSERT_EQ(findings.size(), DiagnosticList::kKept);
  // The warning stands last in the file, yet comes first in the report and pushes out a note: 1
  // warning and 199 notes are kept and 50 notes are left out. Keeping by place alone would have
  // lost it.
  EXPECT_EQ(findings.front(),
            "t.cfg:252:1: 警告: フィールド 1 は 2 行目で定義されているので、この行は使われません。"
            " [RC403]");
  EXPECT_EQ(findings[1],
            "t.cfg:3:1: 注意: フィールド 2 「F」とフィールド 1 「F」 (2 行目) は同じバイト 0 を読み"
            "ます。 [RC708]");
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2],
            "ほかに 50 件あります (エラー 0 件、警告 0 件、注意 50 件)。エラー、警告、注意の順に"
            "、その中ではファイルの中の順に 200 件だけを示しました。");
  EXPECT_EQ(lines.back(), "エラー 0 件、警告 1 件、注意 249 件");
  EXPECT_EQ(run.exitStatus, kCheckWarnings);
}

TEST(CheckReport, ShowsTheLineOfAFindingAfterLongCommentary) {
  // More comment lines than are kept to be shown, then a line with a finding and one of the
  // comments that would define a field.
  std::string definition = "1 T 8 0 2\n";
  for (int i = 0; i < 5000; ++i) definition += "// " + std::string(60, '-') + "\n";
  definition += "1 A INT8 0 1 0 /x\n//2 B INT8 1 1 0\n";
  CheckRun run = runCheckOn(definition);
  EXPECT_NE(run.out.find("  5002 | 1 A INT8 0 1 0 /x\n       |                ^~\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("  5003 | //2 B INT8 1 1 0\n       | ^\n"), std::string::npos) << run.out;
}

TEST(CheckReport, AnOutputThatCannotBeWrittenIsAnError) {
  MemorySource definition(kSample);
  StringSink out(0);  // takes no write
  StringSink err;
  // The sample by itself has no error finding, so the error status here comes from the failed
  // write.
  EXPECT_EQ(runCheck("a.cfg", definition, "", nullptr, kJapaneseReport, out, err), kCheckError);
  EXPECT_EQ(err.bytes, "rowsplit-check: 標準出力に書き込めません。\n");
}

TEST(CheckReport, SaysWhenTheDefinitionIsTooLongToCheckWhole) {
  // Bytes arrive one at a time, so that the limit falls exactly where it is counted from: the
  // place where rowsplit has read all it reads. Nothing before it is ever cut.
  struct Case {
    const char* name;
    std::string definition;
    uint64_t checkedBytes;  // named in the finding; 0 for no cut
  };
  const std::string comments(100, '/');
  const Case cases[] = {
      {"what follows the field lines is cut",
       "1 T 4 0 1\n1 A CHAR 0 4 0\n// and more after the limit\n", 25 + 24},
      {"nothing follows the field lines", "1 T 4 0 1\n1 A CHAR 0 4 0\n", 0},
      {"comments before the field line are read", "1 T 4 0 1\n" + comments + "\n1 A CHAR 0 4 0\n",
       0},
      {"a title longer than the limit is read", "1 " + comments + " 4 0 1\n1 A CHAR 0 4 0\n", 0},
      {"a refused header is where rowsplit stops", "1 T 0 0 1\n" + comments + "\n", 10 + 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource definition(c.definition, 1);
    CheckResult check = checkDefinition(definition, nullptr, 24);
    std::vector<Diagnostic> findings = check.diagnostics.sorted();
    auto tooLong = std::find_if(findings.begin(), findings.end(), [](const Diagnostic& d) {
      return d.finding == Finding::fileTooLong;
    });
    if (c.checkedBytes == 0) {
      EXPECT_EQ(tooLong, findings.end());
      EXPECT_NE(exitStatusOf(check), kCheckError);
      continue;
    }
    ASSERT_NE(tooLong, findings.end());
    EXPECT_EQ(diagnosticLine(*tooLong, 0, "t.cfg", "", "エラー", Language::ja),
              "t.cfg: エラー: 定義ファイルとしては長すぎるので、最初の " +
                  std::to_string(c.checkedBytes) +
                  " バイトだけを調べました。rowsplit が読むのはその手前までです。 [RC104]");
    EXPECT_EQ(exitStatusOf(check), kCheckError);
  }
}

}  // namespace
}  // namespace rowsplit::testing
