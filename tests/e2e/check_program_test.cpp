// The built rowsplit-check as a user runs it: real files in a fresh directory, its exact output,
// standard error and exit status; definitions of any size, in bounded memory and time; and
// rowsplit and rowsplit-check, both built, over generated definitions, agreeing on every one.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/common/check_version.h"
#include "check/report/message_catalog.h"
#include "support/check_equivalence.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/platform_form.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/run_names.h"

namespace rowsplit {
namespace {

using testing::runProcess;
using testing::writeRepeated;

// One run of the checker in a directory of its own, with what it must write and how it must end.
// The members after exitStatus have defaults, so most cases can leave them out.
struct CheckCase {
  std::string name;
  std::vector<std::string> arguments;
  std::vector<File> files;
  // Compared byte for byte, except when stdoutPath sends the output elsewhere.
  std::string out;
  std::string err;
  int exitStatus;
  std::string stdoutPath{};
  // Given to standard input piece by piece. The pieces "1 T 4" and " 0 0\n" split one header line,
  // so the checker must not take the end of a read for the end of a line.
  std::vector<std::string> stdinPieces{};
  // Run as the locale says, rather than in Japanese.
  bool localeLanguage = false;
};

const std::string kSample(testing::kSampleDefinition);

const std::string kSampleReport =
    "定義ファイル a.cfg\n"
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
    "   4     5  「FLG」   INT8      6     1       0  /X     0  6                2\n";

// Kept apart from kSampleReport because the section on the data file, when there is one, comes
// between the table and the findings.
const std::string kSampleFinding =
    "a.cfg:4:1: 注意: この行はコメントで、コメントの印を取るとフィールド 3 「NOTE」を定義します。"
    "フィールド 3 を定義する行はほかにないので、このフィールドは一覧に出ません。 [RC407]\n"
    "  4 | //3 NOTE CHAR 0 8 0 /C  left out of the listing\n"
    "    | ^\n";

// Built from helpLines itself, so the --help case checks that those lines are printed in Japanese,
// each ended by a line feed, but not their wording.
std::string helpText() {
  std::string help;
  for (std::string_view line : helpLines(Language::ja)) help.append(line).append("\n");
  return help;
}

// What --version writes, in every language: the version of the build, the copyright line of
// LICENSE, the licence and the absence of warranty.
const std::string kVersionText =
    "rowsplit-check " ROWSPLIT_PROJECT_VERSION
    "\n"
    "Copyright (C) " ROWSPLIT_PROJECT_COPYRIGHT
    "\n"
    "License MIT: the MIT License <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Goes to standard error with exit status 2 when no definition file is named, and after the
// message about an unknown option.
const std::string kUsageError =
    "使い方: rowsplit-check [オプション] 定義ファイル...\n"
    "詳しくは rowsplit-check --help を見てください。\n";

// The checker runs inside the directory that holds the case's files, so arguments and expected
// reports can use bare file names.
ProcessResult runChecker(const CheckCase& c) {
  TemporaryDirectory directory;
  for (const File& file : c.files) testing::makeFile(directory.path(), file);
  ProcessOptions options;
  options.workingDirectory = directory.path();
  options.stdoutPath = c.stdoutPath;
  options.stdinPieces = c.stdinPieces;
  // The cases expect the checker's Japanese, whatever the locale the tests run in.
  std::vector<std::string> arguments = c.arguments;
  // Added even where a case has no arguments, so "no arguments" really runs with --lang=ja alone
  // and must still be answered with the usage text.
  if (!c.localeLanguage) arguments.insert(arguments.begin(), "--lang=ja");
  return runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
}

TEST(CheckProgram, WritesItsReportAndExitStatus) {
  const CheckCase cases[] = {
      {"the worked example with its data file",
       {"a.cfg", "--data=a.dat"},
       {{"a.cfg", kSample}, {"a.dat", std::string(23, 'x')}},
       kSampleReport +
           "\nデータファイル a.dat\n"
           "  23 バイト: 8 バイトのレコード 2 個と、7 バイトの短いレコード 1 個 "
           "(レコード 3)\n\n" +
           kSampleFinding +
           "a.dat: 警告: 最後のレコード 3 は 7 バイトしかありません (レコードサイズ 8)。"
           "rowsplit はこのレコードの足りないバイトを前のレコードのバイト (最初のレコードでは 0) "
           "で表示し、その後に警告の行を書きます。 [RC105]\n"
           "エラー 0 件、警告 1 件、注意 1 件\n",
       "",
       1},
      {"nothing to warn of",
       {"a.cfg"},
       {{"a.cfg", "1 T 4 0 1\r\n1 A CHAR 0 4 0 /C\r\n"}},
       "定義ファイル a.cfg\n"
       "  識別番号        1\n"
       "  見出し          「T」\n"
       "  レコードサイズ  4\n"
       "  予備            0\n"
       "  フィールドの数  1\n"
       "  rowsplit はこの定義で一覧を書きます。\n"
       "\n"
       "番号  行  名前   型    位置  長さ  ビット  表示  幅  読むバイト  列の幅\n"
       "   1   2  「A」  CHAR     0     4       0  /C     0  0-3              4\n"
       "\n"
       "エラー 0 件、警告 0 件、注意 0 件\n",
       "",
       0},
      {"notes alone",
       {"a.cfg"},
       {{"a.cfg", "1 T 0x4 0 0\n"}},
       "定義ファイル a.cfg\n"
       "  識別番号        1\n"
       "  見出し          「T」\n"
       "  レコードサイズ  4\n"
       "  予備            0\n"
       "  フィールドの数  0\n"
       "  rowsplit はこの定義で一覧を書きます。\n"
       "\n"
       "フィールドはありません。\n"
       "\n"
       "a.cfg:1:5: 注意: レコードサイズの「0x4」は 16 進数で、4 です。 [RC302]\n"
       "  1 | 1 T 0x4 0 0\n"
       "    |     ^~~\n"
       "エラー 0 件、警告 0 件、注意 1 件\n",
       "",
       0},
      {"a definition rowsplit refuses",
       {"a.cfg"},
       {{"a.cfg", "1 T 8 0 3000\n"}},
       "定義ファイル a.cfg\n"
       "  識別番号        1\n"
       "  見出し          「T」\n"
       "  レコードサイズ  8\n"
       "  予備            0\n"
       "  フィールドの数  3000\n"
       "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 100 で終わり"
       "ます:\n"
       "    フィールド定義数が多すぎるために、メモリ不足が発生し動作できません。空きメモリを増や"
       "すか、不要なフィールド定義をコンフィグレーションファイルから削除して下さい。\n"
       "\n"
       "a.cfg:1:9: エラー: フィールドの数 3000 は rowsplit が使えない値です (-1 から 2620 まで)。"
       " [RC205]\n"
       "  1 | 1 T 8 0 3000\n"
       "    |         ^~~~\n"
       "エラー 1 件、警告 0 件、注意 0 件\n",
       "",
       2},
      {"no definition file",
       {"nosuch.cfg"},
       {},
       "定義ファイル nosuch.cfg\n"
       "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 1 で終わりま"
       "す:\n"
       "    定義ファイル nosuch.cfg を開けません。\n"
       "\n"
       "nosuch.cfg: エラー: ファイルを開けません。その名前のファイルはありません。 [RC101]\n"
       "エラー 1 件、警告 0 件、注意 0 件\n",
       "",
       2},
      {"a file name that is not UTF-8 is shown escaped",
       {"\x82\xA0.cfg"},
       {},
       "定義ファイル \\x82\\xA0.cfg\n"
       "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 1 で終わりま"
       "す:\n"
       "    定義ファイル \\x82\\xA0.cfg を開けません。\n"
       "\n"
       "\\x82\\xA0.cfg: エラー: ファイルを開けません。その名前のファイルはありません。 [RC101]\n"
       "エラー 1 件、警告 0 件、注意 0 件\n",
       "",
       2},
      {"a directory as the definition",
       {"d/"},
       {{"d/", ""}},
       "定義ファイル d/\n"
       "  rowsplit はこの定義で一覧を書けません。次のメッセージを書き、終了コード 1 で終わりま"
       "す:\n"
       "    定義ファイル d/ を開けません。\n"
       "\n"
       "d/: エラー: ファイルを開けません。ディレクトリです。 [RC101]\n"
       "エラー 1 件、警告 0 件、注意 0 件\n",
       "",
       2},
      {"no data file",
       {"a.cfg", "--data=nosuch.dat"},
       {{"a.cfg", kSample}},
       kSampleReport + "\nデータファイル nosuch.dat\n  開けません。\n\n" + kSampleFinding +
           "nosuch.dat: エラー: ファイルを開けません。その名前のファイルはありません。 [RC101]\n"
           "エラー 1 件、警告 0 件、注意 1 件\n",
       "",
       2},
      {"the definition from a pipe",
       {"/dev/stdin"},
       {},
       "定義ファイル /dev/stdin\n"
       "  識別番号        1\n"
       "  見出し          「T」\n"
       "  レコードサイズ  4\n"
       "  予備            0\n"
       "  フィールドの数  0\n"
       "  rowsplit はこの定義で一覧を書きます。\n"
       "\n"
       "フィールドはありません。\n"
       "\n"
       "エラー 0 件、警告 0 件、注意 0 件\n",
       "",
       0,
       "",
       {"1 T 4", " 0 0\n"}},
      {"--help", {"--help"}, {}, helpText(), "", 0},
      {"--version", {"--version"}, {}, kVersionText, "", 0},
      {"--version in English and code page 932",
       {"--lang=en", "--encoding=cp932", "--version"},
       {},
       kVersionText,
       "",
       0},
      {"no arguments", {}, {}, "", kUsageError, 2},
      {"options alone", {"--strict", "-q"}, {}, "", kUsageError, 2},
      {"an unknown option",
       {"-x", "a.cfg"},
       {},
       "",
       "rowsplit-check: -x というオプションはありません。\n" + kUsageError,
       2},
      {"an output that cannot be written",
       {"a.cfg"},
       {{"a.cfg", kSample}},
       "",
       "rowsplit-check: 標準出力に書き込めません。\n",
       2,
       "/dev/full"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessResult result = runChecker(c);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, c.exitStatus);
    if (c.stdoutPath.empty()) {
      EXPECT_TRUE(sameBytes(result.out, c.out));
    }
    EXPECT_TRUE(sameBytes(result.err, c.err));
  }
}

TEST(CheckProgram, ChecksEveryFileNamedAndEndsWithTheWorstStatus) {
  const std::string clean = "1 T 4 0 1\n1 A CHAR 0 4 0\n";
  const std::string warned = "1 T 4 0 1\n1 A CHAR 0 4 0 /c\n";
  const std::string refused = "1 T 0 0 0\n";
  const std::string warning =
      "w.cfg:2:16: warning: \"/c\" is not a display option. The display options are /U, /S, /X "
      "and /C, in capitals. [RC601]\n";
  const std::string error =
      "r.cfg:1:5: error: The record size 0 is a value rowsplit cannot use (1 to 21844). [RC206]\n";
  const std::string hint =
      "b.dat: note: This file holds binary bytes, as a data file does, and was checked as a "
      "definition: the form with a definition file and a data file is gone; did you mean "
      "--data=FILE? [RC118]\n";
  const std::string binary =
      "b.dat:1:1: warning: The file holds 0x00 bytes (3). Titles and names end there. [RC114]\n"
      "b.dat:1:1: warning: The header line's id does not read as a number "
      "(\"\\x00\\x01AB\\x00\\x00\\x02\\x03\"). The values after it (title, record size, "
      "reserved number, field count) are not read either. rowsplit reads the header line as id "
      "0, record size 0, reserved 0 and field count 0. [RC201]\n"
      "b.dat:1:1: error: The record size 0 (as it could not be read) is a value rowsplit cannot "
      "use (1 to 21844). [RC206]\n";
  const std::string shortRecord =
      "d.dat: warning: The last record, 2, has only 2 bytes (record size 4). rowsplit shows its "
      "missing bytes as those of the record before (0 for the first record), then writes a "
      "warning line. [RC105]\n";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;
    int exitStatus;
    std::vector<std::string> stdinPieces{};
  };
  const Case cases[] = {
      {"one clean file", {"c.cfg"}, "", 0},
      {"a clean and a warned file", {"c.cfg", "w.cfg"}, warning, 1},
      {"the worst is an error, whatever the order",
       {"r.cfg", "w.cfg", "c.cfg"},
       error + warning,
       2},
      {"standard input as -",
       {"-"},
       "-:2:16: warning: \"/c\" is not a display option. The display "
       "options are /U, /S, /X and /C, in capitals. [RC601]\n",
       1,
       {warned}},
      {"a data file for each definition",
       {"--data=d.dat", "c.cfg", "w.cfg"},
       "d.dat: warning: The last record, 2, has only 2 bytes (record size 4). rowsplit shows its "
       "missing bytes as those of the record before (0 for the first record), then writes a "
       "warning line. [RC105]\n" +
           warning +
           "d.dat: warning: The last record, 2, has only 2 bytes (record size 4). rowsplit shows "
           "its missing bytes as those of the record before (0 for the first record), then writes "
           "a warning line. [RC105]\n",
       1},
      {"a data file with an empty name cannot be opened",
       {"--data=", "c.cfg"},
       ": error: The file cannot be opened. No file has that name. [RC101]\n",
       2},
      {"a name after -- that looks like an option", {"--", "-x.cfg"}, "", 0},
      // The form of earlier versions, "rowsplit-check DEFINITIONFILE DATAFILE", is told so.
      {"a data file as the second of two names", {"c.cfg", "b.dat"}, hint + binary, 2},
      {"a data file among three names", {"c.cfg", "b.dat", "c.cfg"}, binary, 2},
      {"a data file after another", {"b.dat", "b.dat"}, binary + binary, 2},
      {"a data file after a definition, with --data",
       {"--data=d.dat", "c.cfg", "b.dat"},
       shortRecord + binary,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    for (const File& file : {File{"c.cfg", clean}, File{"w.cfg", warned}, File{"r.cfg", refused},
                             File{"d.dat", "123456"}, File{"-x.cfg", clean},
                             File{"b.dat", std::string("\x00\x01"
                                                       "AB\x00\x00\x02\x03",
                                                       8)}}) {
      testing::makeFile(directory.path(), file);
    }
    ProcessOptions options;
    options.workingDirectory = directory.path();
    options.stdinPieces = c.stdinPieces;
    std::vector<std::string> arguments = {"--lang=en", "--format=gcc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    EXPECT_EQ(result.exitCode, c.exitStatus);
    EXPECT_TRUE(sameBytes(result.out, c.out));
    EXPECT_EQ(result.err, "");
  }
}

// With -q each file's count names the file, and many files end with their total.
TEST(CheckProgram, QuietCountsSayWhoseTheyAreAndAddUp) {
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"w.cfg", "1 T 8 0 1\n1 A CHAR 0 4 0 /c\n"});
  testing::makeFile(directory.path(), {"c.cfg", "1 T 8 0 1\n1 A CHAR 0 4 0\n"});
  const std::string warned =
      "w.cfg:2:16: 警告: 「/c」は表示オプションではありません。表示オプションは大文字の /U, /S, "
      "/X, /C だけです。 [RC601]\n"
      "  2 | 1 A CHAR 0 4 0 /c\n"
      "    |                ^~\n"
      "w.cfg: エラー 0 件、警告 1 件、注意 0 件\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string out;
    int exitStatus;
  };
  const Case cases[] = {
      {{"-q", "c.cfg"}, "c.cfg: エラー 0 件、警告 0 件、注意 0 件\n", 0},
      {{"--quiet", "w.cfg", "c.cfg", "w.cfg"},
       warned + "\nc.cfg: エラー 0 件、警告 0 件、注意 0 件\n\n" + warned +
           "\n合計 (3 ファイル): エラー 0 件、警告 2 件、注意 0 件\n",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    ProcessOptions options;
    options.workingDirectory = directory.path();
    std::vector<std::string> arguments = {"--lang=ja"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    EXPECT_EQ(result.exitCode, c.exitStatus);
    EXPECT_TRUE(sameBytes(result.out, c.out));
    EXPECT_EQ(result.err, "");
  }
}

// An ignore hides the finding of what stops rowsplit's listing, never its error status: the
// summary says so, and JSON's exitStatus agrees.
TEST(CheckProgram, AnIgnoreNeverLowersTheStatusOfWhatStopsTheListing) {
  const std::string silenced =
      "errors 0, warnings 0, notes 0, silenced errors 1 (rowsplit still cannot list, so the exit "
      "status is 2)\n";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;  // all of it, or for JSON its end
  };
  const Case cases[] = {
      {"a record size rowsplit refuses", {"-q", "--ignore=RC206", "r.cfg"}, "r.cfg: " + silenced},
      {"a definition that cannot be opened",
       {"-q", "--ignore=RC101", "nosuch.cfg"},
       "nosuch.cfg: " + silenced},
      {"a data file that cannot be opened",
       {"-q", "--ignore=RC101", "--data=nosuch.dat", "c.cfg"},
       "c.cfg: " + silenced},
      {"two files, whose total keeps the silenced error",
       {"-q", "--ignore=RC206", "r.cfg", "c.cfg"},
       "r.cfg: " + silenced +
           "\nc.cfg: errors 0, warnings 0, notes 0\n\ntotal (2 files): " + silenced},
      {"in gcc's form, a note",
       {"--format=gcc", "--ignore=RC206", "r.cfg"},
       "r.cfg: note: Silenced errors: 1. rowsplit still cannot list, so the exit status is 2.\n"},
      {"JSON",
       {"--format=json", "--ignore=RC206", "r.cfg"},
       "\"findings\": [], \"counts\": {\"error\": 0, \"warning\": 0, \"note\": 0, "
       "\"notShown\": 0, \"silencedErrors\": 1}, \"exitStatus\": 2}\n], \"exitStatus\": 2}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"r.cfg", "1 T 0 0 1\n1 A CHAR 0 4 0\n"});
    testing::makeFile(directory.path(), {"c.cfg", "1 T 4 0 1\n1 A CHAR 0 4 0 /C\n"});
    ProcessOptions options;
    options.workingDirectory = directory.path();
    std::vector<std::string> arguments = {"--lang=en"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.ends_with(c.out)) << result.out;
    if (c.arguments.front() != "--format=json") {
      EXPECT_TRUE(sameBytes(result.out, c.out));
    }
    EXPECT_EQ(result.err, "");
  }
}

// A file name shows no control, so that it forges no line and reorders none, and no two names
// show alike: gcc's form and the report escape them alike, and JSON keeps the name.
TEST(CheckProgram, FileNamesForgeNoLineAndNeverLookAlike) {
  const std::string cannotOpen =
      ": error: The file cannot be opened. No file has that name. [RC101]\n";
  struct Case {
    const char* name;
    std::string file;
    std::string shown;
    std::string kept;  // in JSON
  };
  const Case cases[] = {
      {"a C1 line end that would forge a line",
       "evil\xC2\x85"
       "evil.cfg:9:9: error: forged [RC999]",
       "evil\\u{0085}evil.cfg:9:9: error: forged [RC999]",
       "evil\xC2\x85"
       "evil.cfg:9:9: error: forged [RC999]"},
      {"CSI, the line and paragraph separators, a right-to-left override",
       "a\xC2\x9B"
       "2J\xE2\x80\xA8"
       "b\xE2\x80\xA9"
       "c\xE2\x80\xAE"
       "gfc.cfg",
       "a\\u{009B}2J\\u{2028}b\\u{2029}c\\u{202E}gfc.cfg",
       "a\xC2\x9B"
       "2J\xE2\x80\xA8"
       "b\xE2\x80\xA9"
       "c\xE2\x80\xAE"
       "gfc.cfg"},
      {"a line feed", "x\ny.cfg", "x\\x0Ay.cfg", "x\\u000ay.cfg"},
      {"a backslash, as the line feed would be shown", "x\\x0Ay.cfg", "x\\\\x0Ay.cfg",
       "x\\\\x0Ay.cfg"},
      {"an escape sequence and DEL", "\x1B[2J\x7F.cfg", "\\x1B[2J\\x7F.cfg",
       "\\u001b[2J\\u007f.cfg"},
      {"bytes that are no UTF-8, as lone surrogates in JSON", "\x8C\xA9.cfg", "\\x8C\\xA9.cfg",
       "\\udc8c\\udca9.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Where names are UTF-8 (Windows), a name of other bytes cannot be given.
    if (testing::kNamesAreUtf8 && c.file.starts_with("\x8C")) continue;
    TemporaryDirectory directory;
    ProcessOptions options;
    options.workingDirectory = directory.path();
    ProcessResult gcc =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=en", "--format=gcc", c.file}, options);
    EXPECT_EQ(gcc.exitCode, 2);
    EXPECT_TRUE(sameBytes(gcc.out, c.shown + cannotOpen));
    ProcessResult report = runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=en", "-q", c.file}, options);
    EXPECT_EQ(testing::linesOf(report.out).front(),
              c.shown + cannotOpen.substr(0, cannotOpen.size() - 1));
    ProcessResult json =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=en", "--format=json", c.file}, options);
    EXPECT_NE(json.out.find("{\"definition\": \"" + c.kept + "\", "), std::string::npos)
        << json.out;
  }
}

// `text` with every `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Standard input named for the definition and the data is read as rowsplit reads it: a pipe
// once, the definition up to its first Ctrl-Z and the data after it, however far the reader of
// the definition read ahead; a regular file by both from its start. The pipe is filled before
// the checker starts, so that every read finds all it asks for.
TEST(CheckProgram, ReadsStandardInputNamedForBothFilesAsRowsplitDoes) {
  TemporaryDirectory directory;
  const std::string& dir = directory.path();
  // Longer than the pieces the definition is read in, so that its reader reads ahead.
  std::string definition(testing::kSampleDefinition);
  while (definition.size() < 40000) definition += "// a comment after the field lines\n";
  const std::string data = std::string(testing::kSampleData) + "\x1A tail";
  testing::makeFile(dir, {"a.cfg", definition});
  testing::makeFile(dir, {"a.dat", data});
  testing::makeFile(dir, {"both", definition + "\x1A" + data});
  ProcessOptions options;
  options.workingDirectory = dir;
  for (const char* name : {"-", "/dev/stdin"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> arguments = {"--lang=ja", name, std::string("--data=") + name};
    // A pipe: the report on the two parts as files of their own.
    ProcessResult apart =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "a.cfg", "--data=a.dat"}, options);
    std::string expected = replaced(replaced(apart.out, "a.cfg", name), "a.dat", name);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    std::string stream = definition + "\x1A" + data;
    ASSERT_EQ(::write(ends[1], stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
    ::close(ends[1]);
    options.stdinFd = ends[0];
    ProcessResult piped = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    ::close(ends[0]);
    EXPECT_EQ(piped.exitCode, apart.exitCode);
    EXPECT_TRUE(sameBytes(piped.out, expected));
    // A regular file: the report on the file as both.
    ProcessResult named =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "both", "--data=both"}, options);
    int file = ::open((dir + "/both").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    options.stdinFd = file;
    ProcessResult redirected = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    ::close(file);
    options.stdinFd = -1;
    EXPECT_EQ(redirected.exitCode, named.exitCode);
    EXPECT_TRUE(sameBytes(redirected.out, replaced(named.out, "both", name)));
  }
}

// Standard input is one stream for the whole run: a later definition file that names it is a
// finding, and so is a later data file, but for a regular file, which is measured again.
TEST(CheckProgram, ReadsStandardInputOnceInARun) {
  const std::string warned = "1 T 4 0 1\n1 A CHAR 0 4 0 /c\n";
  const std::string warning =
      "-:2:16: warning: \"/c\" is not a display option. The display options are /U, /S, /X and "
      "/C, in capitals. [RC601]\n";
  const std::string readBefore =
      ": error: The file cannot be checked: standard input was already read, as an earlier file "
      "of this run. [RC106]\n";
  const std::string shortRecord =
      "-: warning: The last record, 2, has only 2 bytes (record size 4). rowsplit shows its "
      "missing bytes as those of the record before (0 for the first record), then writes a "
      "warning line. [RC105]\n";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    bool regularFile;
    std::string out;
  };
  const Case cases[] = {
      {"- - from a pipe", {"-", "-"}, warned, false, warning + "-" + readBefore},
      {"- /dev/stdin from a regular file",
       {"-", "/dev/stdin"},
       warned,
       true,
       warning + "/dev/stdin" + readBefore},
      {"a data file read by the check before",
       {"--data=-", "c.cfg", "c.cfg"},
       "123456",
       false,
       shortRecord + "-" + readBefore},
      {"a regular file as the data of each check",
       {"--data=-", "c.cfg", "c.cfg"},
       "123456",
       true,
       shortRecord + shortRecord},
      {"a definition after the data read it",
       {"--data=-", "c.cfg", "-"},
       "123456",
       true,
       shortRecord + "-" + readBefore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"c.cfg", "1 T 4 0 1\n1 A CHAR 0 4 0\n"});
    testing::makeFile(directory.path(), {"input", c.input});
    ProcessOptions options;
    options.workingDirectory = directory.path();
    int input = -1;
    if (c.regularFile) {
      input = ::open((directory.path() + "/input").c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(input, 0);
      options.stdinFd = input;
    } else {
      options.stdinPieces = {c.input};
    }
    std::vector<std::string> arguments = {"--lang=en", "--format=gcc"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    if (input >= 0) ::close(input);
    EXPECT_EQ(result.exitCode, c.out.find("error:") != std::string::npos ? 2 : 1);
    EXPECT_TRUE(sameBytes(result.out, c.out));
    EXPECT_EQ(result.err, "");
  }
}

TEST(CheckProgram, SpeaksJapaneseWhereTheLocaleIsJapaneseAndEnglishElsewhere) {
  struct Case {
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    std::string firstLine;
  };
  // LC_ALL and LC_MESSAGES each win over LANG, and --lang wins over the environment in both
  // directions.
  const Case cases[] = {
      {{"LANG=C"}, {}, "Definition file examples/typo.cfg"},
      {{"LANG=ja_JP.UTF-8"}, {}, "定義ファイル examples/typo.cfg"},
      {{"LC_ALL=C", "LANG=ja_JP.UTF-8"}, {}, "Definition file examples/typo.cfg"},
      {{"LC_MESSAGES=ja_JP.UTF-8", "LANG=C"}, {}, "定義ファイル examples/typo.cfg"},
      {{"LANG=ja_JP.UTF-8"}, {"--lang=en"}, "Definition file examples/typo.cfg"},
      {{"LANG=C"}, {"--lang=ja"}, "定義ファイル examples/typo.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.environment) + ::testing::PrintToString(c.arguments));
    ProcessOptions options;
    options.workingDirectory = ROWSPLIT_SOURCE_DIR;
    // The bare names come before the case's own settings. An LC_ALL or LC_MESSAGES left over from
    // the caller's environment would outrank the LANG that a case sets.
    options.environment = {"LC_ALL", "LC_MESSAGES", "LANG"};
    options.environment.insert(options.environment.end(), c.environment.begin(),
                               c.environment.end());
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("examples/typo.cfg");
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
    // The language must not change the verdict: the example gives a warning and no error in either
    // one.
    EXPECT_EQ(result.exitCode, 1);
    std::vector<std::string> lines = testing::linesOf(result.out);
    // Stops the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.firstLine);
  }
}

TEST(CheckProgram, AnIgnoreCommentIsACommentToRowsplit) {
  // The same definition with an ignore comment, before the field line or for the whole file,
  // and without it: rowsplit lists the same bytes by each, and the checker is silent on those
  // with the comment alone.
  const std::string plain = "1 T 16 0 1\n1 A INT8 010 1 0 /X\n";
  const std::string commented[] = {
      "1 T 16 0 1\n// rowsplit-check: ignore RC301\n1 A INT8 010 1 0 /X\n",
      "1 T 16 0 1\n1 A INT8 010 1 0 /X\n// rowsplit-check: ignore-file RC301\n",
      "1 T 16 0 1\n// rowsplit-check: ignore-file RC301\n1 A INT8 010 1 0 /X\n",
  };
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"plain.cfg", plain});
  testing::makeFile(directory.path(), {"d.dat", "0123456789abcdef"});
  ProcessOptions options;
  options.workingDirectory = directory.path();
  ProcessResult plainListing = runProcess(ROWSPLIT_BINARY, {"d.dat", "plain.cfg"}, options);
  EXPECT_EQ(plainListing.exitCode, 0);
  ProcessResult plainCheck =
      runProcess(ROWSPLIT_CHECK_BINARY, {"--format=gcc", "plain.cfg"}, options);
  EXPECT_EQ(plainCheck.exitCode, 1);
  EXPECT_NE(plainCheck.out.find("[RC301]"), std::string::npos) << plainCheck.out;
  for (const std::string& definition : commented) {
    SCOPED_TRACE(definition);
    testing::makeFile(directory.path(), {"commented.cfg", definition});
    ProcessResult listing = runProcess(ROWSPLIT_BINARY, {"d.dat", "commented.cfg"}, options);
    EXPECT_EQ(listing.exitCode, plainListing.exitCode);
    EXPECT_TRUE(sameBytes(listing.out, plainListing.out));
    ProcessResult check =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--format=gcc", "commented.cfg"}, options);
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, "");
  }
}

TEST(CheckProgram, EndsAtOnceWhenItsOutputPipeIsClosed) {
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"a.cfg", kSample});
  ProcessOptions options;
  options.workingDirectory = directory.path();
  options.stdoutClosed = true;
  ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, {"a.cfg"}, options);
  // Writing to a pipe that nobody reads raises SIGPIPE, which ends a process by default. The
  // checker is expected to end that way, not with the message and status 2 it gives for output
  // that cannot be written.
  EXPECT_EQ(result.signal, SIGPIPE);
}

TEST(CheckProgram, ChecksDefinitionsOfAnySizeInBoundedMemoryAndTime) {
  TemporaryDirectory directory;
  const std::string& dir = directory.path();
  writeRepeated(dir + "/comments.cfg", "1 T 4 0 1\n",
                "// one of a million comment lines, 64 bytes long in all...... \n", 1 << 20,
                "1 A CHAR 0 4 0 /C\n");
  writeRepeated(dir + "/duplicates.cfg", "1 T 4 0 1\n1 A CHAR 0 4 0 /C\n", "1 B INT8 0 1 0\n",
                1 << 20, "");
  writeRepeated(dir + "/oneline.cfg", "1 T 4 0 1\n1 A CHAR 0 4 0 /C ", "x", 32 << 20, "\n");
  struct Bounded {
    const char* name;
    std::string definition;
    int exitStatus;
    std::string lastLine;
  };
  const Bounded cases[] = {
      {"64 MiB of comment lines", "comments.cfg", 0, "エラー 0 件、警告 0 件、注意 0 件"},
      {"a million lines defining one number again", "duplicates.cfg", 1,
       "エラー 0 件、警告 1048576 件、注意 0 件"},
      // Nothing after the cuts of the line reads as a number, so it is not told too long.
      {"a line of 32 MiB", "oneline.cfg", 0, "エラー 0 件、警告 0 件、注意 0 件"},
      {"a file that never ends", "/dev/zero", 2, "エラー 2 件、警告 2 件、注意 0 件"},
  };
  for (const Bounded& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.workingDirectory = dir;
    options.timeLimit = std::chrono::seconds(30);
    ProcessResult result = runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", c.definition}, options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, c.exitStatus);
    std::vector<std::string> lines = testing::linesOf(result.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.lastLine) << result.out.substr(0, 4000);
    if (!testing::sanitizedBuild()) {
      EXPECT_LE(result.maxResidentKiB, 12 * 1024) << "peak resident memory, KiB";
    }
  }
}

TEST(CheckProgram, ReadsAllThatRowsplitReadsOfDefinitionsOfAnyLength) {
  // Past 256 MiB, where the checker once stopped and so told what rowsplit does not do.
  TemporaryDirectory directory;
  const std::string& dir = directory.path();
  const std::string mebibyte(1 << 20, 'T');
  // The whole title is on the header line, with the record size and field count behind it. Both
  // programs must get through all 300 pieces before they learn either value.
  writeRepeated(dir + "/title.cfg", "1 ", mebibyte, 300, " 4 0 1\n1 A CHAR 0 4 0 /C\n");
  writeRepeated(dir + "/late.cfg", "1 T 4 0 2\n1 A CHAR 0 3 0 /C\n",
                "// one of many comment lines, 50 bytes long in all\n", 6'000'000,
                "2 B INT8 3 1 0\n");
  testing::makeFile(dir, {"abcd.dat", "ABCD"});
  struct Long {
    const char* name;
    std::string definition;
    std::string fieldNames;    // rowsplit's line of them
    std::string lastFieldRow;  // the start of the report's table row of the last field
  };
  // The field names end in \r because rowsplit ends its lines in CR LF and the lines are compared
  // with only the line feed removed. The checker's rows have no such ending.
  const Long cases[] = {
      {"a title of 300 MiB", "title.cfg", "field:A \r", "   1   2  「A」"},
      {"a field line after 300 MB of comments", "late.cfg", "field:A B \r", "   2  6000003  「B」"},
  };
  for (const Long& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.workingDirectory = dir;
    options.timeLimit = std::chrono::seconds(60);
    // Both programs get the same definition, so what the report says of rowsplit can be held
    // against what rowsplit does.
    ProcessResult listing = runProcess(ROWSPLIT_BINARY, {"abcd.dat", c.definition}, options);
    ProcessResult report = runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", c.definition}, options);
    EXPECT_FALSE(listing.timedOut);
    EXPECT_FALSE(report.timedOut);
    EXPECT_EQ(listing.exitCode, 0);
    std::vector<std::string> listed = testing::linesOf(listing.out);
    EXPECT_NE(std::find(listed.begin(), listed.end(), c.fieldNames), listed.end())
        << listing.out.substr(0, 400);
    // Warnings are allowed here. Status 2 would mean that the checker found an error in a
    // definition that rowsplit lists by.
    EXPECT_NE(report.exitCode, 2);
    EXPECT_NE(report.out.find("  rowsplit はこの定義で一覧を書きます。\n"), std::string::npos);
    // On failure the end of the report is shown, where the last field's row is likely to be found.
    // The length is tested first because the unsigned subtraction would wrap on a short report.
    EXPECT_NE(report.out.find("\n" + c.lastFieldRow), std::string::npos)
        << report.out.substr(report.out.size() > 3000 ? report.out.size() - 3000 : 0);
    // The report must not call anything too long, since rowsplit reads both definitions to the
    // end.
    EXPECT_EQ(report.out.find("長すぎる"), std::string::npos);
  }
}

TEST(CheckProgram, MeasuresDataFilesWithoutReadingThemWhole) {
  TemporaryDirectory directory;
  const std::string& dir = directory.path();
  testing::makeFile(dir, {"a.cfg", kSample});
  // 50 GiB of nothing on disk: its size is the system's, told at once.
  std::string sparse = dir + "/sparse.dat";
  int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // The size is (50 << 30) + 3 = 53687091203 bytes: 6710886400 records of 8 and 3 bytes over.
  // Writing off_t{50} keeps the shift out of int, where it would overflow. If the file system
  // refuses such a size, the case is left out further down and the test does not fail.
  bool made = ::ftruncate(fd, (off_t{50} << 30) + 3) == 0;
  ::close(fd);
  testing::makeFile(dir, {"a.dat", std::string(23, 'x')});
  struct Measured {
    const char* name;
    std::string data;
    std::string dataLine;
    // A data file measured as at least so long is not divided into records: no short record.
    int exitCode;
    off_t stdinAt = -1;  // standard input is a.dat, read from this byte on
  };
  // A vector and not an array, because the sparse file joins only if it could be made. The count
  // for /dev/zero stops at 1073741824 bytes, or 1 << 30.
  std::vector<Measured> cases = {
      {"a file that never ends", "/dev/zero",
       "  少なくとも 1073741824 バイト (通常のファイルではないので、最初の 1073741824 バイト"
       "までを数えました)",
       0},
  };
  // Standard input handed over part read: rowsplit reads on from where it stands.
  cases.push_back({"a regular file as standard input, from its 6th byte", "/dev/stdin",
                   "  18 バイト: 8 バイトのレコード 2 個と、2 バイトの短いレコード 1 個 "
                   "(レコード 3)",
                   1, 5});
  if (made) {
    cases.push_back({"a sparse file of 50 GiB", "sparse.dat",
                     "  53687091203 バイト: 8 バイトのレコード 6710886400 個と、3 バイトの短い"
                     "レコード 1 個 (レコード 6710886401)",
                     1});
  }
  for (const Measured& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.workingDirectory = dir;
    // Reading /dev/zero to its end would never finish, so a checker that tried would show up here
    // as timed out.
    options.timeLimit = std::chrono::seconds(20);
    int input = -1;
    if (c.stdinAt >= 0) {
      input = ::open((dir + "/a.dat").c_str(), O_RDONLY);
      ASSERT_GE(input, 0);
      // The offset belongs to the open file description, which an inherited or duplicated
      // descriptor shares, so the checker's standard input begins at this byte.
      ASSERT_EQ(::lseek(input, c.stdinAt, SEEK_SET), c.stdinAt);
      options.stdinFd = input;
    }
    ProcessResult result =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "a.cfg", "--data=" + c.data}, options);
    if (input >= 0) ::close(input);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitCode, c.exitCode);
    std::vector<std::string> lines = testing::linesOf(result.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.dataLine), lines.end()) << result.out;
  }
}

// --data counts the bytes that rowsplit reads: proc reports a size of 0 and sysfs one of 4096
// whatever their files hold, and both are read to their ends, as rowsplit reads them.
TEST(CheckProgram, CountsTheBytesThatRowsplitReadsOfFilesOfProcAndSysfs) {
  TemporaryDirectory directory;
  const std::string& dir = directory.path();
  testing::makeFile(dir, {"one.cfg", "1 T 1 0 1\n1 A CHAR 0 1 0\n"});
  testing::makeFile(dir, {"ten.dat", "0123456789"});
  std::vector<std::string> files = {"ten.dat", "/proc/sys/kernel/ostype", "/proc/version"};
  if (std::filesystem::exists("/sys/devices/system/cpu/online")) {
    files.push_back("/sys/devices/system/cpu/online");
  }
  ProcessOptions options;
  options.workingDirectory = dir;
  // The lines rowsplit writes of no records at all.
  size_t headerLines =
      testing::linesOf(runProcess(ROWSPLIT_BINARY, {"/dev/null", "one.cfg"}, options).out).size();
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::ifstream in(file[0] == '/' ? file : dir + "/" + file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    std::string count = std::to_string(bytes.size());
    ProcessResult report =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "one.cfg", "--data=" + file}, options);
    EXPECT_EQ(report.exitCode, 0);
    std::vector<std::string> lines = testing::linesOf(report.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "  " + count + " バイト: 1 バイトのレコード " + count + " 個"),
              lines.end())
        << report.out;
    ProcessResult listing = runProcess(ROWSPLIT_BINARY, {file, "one.cfg"}, options);
    EXPECT_EQ(listing.exitCode, 0);
    EXPECT_EQ(testing::linesOf(listing.out).size() - headerLines, bytes.size());
  }
}

// A data file that fails to be read is an error, which says how many bytes came before it:
// rowsplit lists those, then fails.
TEST(CheckProgram, TellsAReadErrorOfTheDataAndTheBytesBeforeIt) {
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"one.cfg", "1 T 1 0 1\n1 A CHAR 0 1 0\n"});
  // A socket whose peer went with bytes unread gives its 100 bytes, then ECONNRESET.
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  ASSERT_EQ(::write(ends[0], std::string(100, 'x').data(), 100), 100);
  ASSERT_EQ(::write(ends[1], "!", 1), 1);
  ::close(ends[0]);
  struct Case {
    const char* name;
    std::string data;
    int stdinFd;
    std::string dataLine;
    std::string finding;
  };
  const Case cases[] = {
      {"in the middle of a socket", "-", ends[1],
       "  最初の 100 バイトを読んだ後、読み込み中にエラーが発生しました。",
       "-: エラー: ファイルの読み込み中、最初の 100 バイトを読んだ後でエラーが発生しました。 "
       "[RC102]"},
      // Address 0 of its own memory, which no process maps.
      {"at the start of /proc/self/mem", "/proc/self/mem", -1,
       "  読み込み中にエラーが発生しました。",
       "/proc/self/mem: エラー: ファイルの読み込み中にエラーが発生しました。 [RC102]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProcessOptions options;
    options.workingDirectory = directory.path();
    options.stdinFd = c.stdinFd;
    ProcessResult result =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "one.cfg", "--data=" + c.data}, options);
    EXPECT_EQ(result.exitCode, 2);
    std::vector<std::string> lines = testing::linesOf(result.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.dataLine), lines.end()) << result.out;
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.finding), lines.end()) << result.out;
  }
  ::close(ends[1]);
}

// At every address-space limit at which the checker can start at all, it writes its whole
// report, or the report so far that ends with its memory error, with exit status 2; it never
// ends by a signal.
TEST(CheckProgram, TooLittleMemoryGivesTheReportSoFarAtEveryLimit) {
  if (testing::sanitizedBuild()) GTEST_SKIP() << "sanitizers reserve a large address space";
  std::string many = "1 T 8 0 2620\n";
  for (int n = 1; n <= 2620; ++n) {
    many += std::to_string(n) + " F" + std::to_string(n) + " INT8 " + std::to_string(n % 8) +
            " 1 0 /X\n";
  }
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"many.cfg", many});
  testing::makeFile(directory.path(), {"a.cfg", kSample});
  testing::makeFile(directory.path(), {"a.dat", std::string(23, 'x')});
  auto runUnder = [&](size_t limit, const std::vector<std::string>& arguments) {
    ProcessOptions options;
    options.workingDirectory = directory.path();
    options.addressSpaceLimit = limit;
    std::vector<std::string> japanese = {"--lang=ja"};
    japanese.insert(japanese.end(), arguments.begin(), arguments.end());
    return runProcess(ROWSPLIT_CHECK_BINARY, japanese, options);
  };
  constexpr size_t kStep = 128 << 10;
  constexpr size_t kMost = size_t{32} << 20;
  // Below some limit the system cannot even start the program; where its version text, which
  // needs no memory of its own, comes out, it can.
  const std::string& version = kVersionText;
  size_t startable = 0;
  for (size_t limit = kStep; limit <= kMost && startable == 0; limit += kStep) {
    ProcessResult result = runUnder(limit, {"--version"});
    if (result.exitCode == 0 && result.out == version) {
      startable = limit;
      break;
    }
    // Below it the C library cannot start the program, as the man page says.
    SCOPED_TRACE(limit);
    EXPECT_EQ(result.out, "") << "written by a program that cannot start";
    EXPECT_TRUE(result.signal == SIGSEGV || result.exitCode == 127)
        << "signal " << result.signal << ", exit code " << result.exitCode << ": " << result.err;
  }
  ASSERT_NE(startable, 0u) << "the program never started";
  const std::vector<std::string> runs[] = {{"many.cfg"}, {"a.cfg", "--data=a.dat"}};
  for (const std::vector<std::string>& arguments : runs) {
    SCOPED_TRACE(arguments.front());
    ProcessResult whole = runUnder(0, arguments);
    ASSERT_NE(whole.exitCode, 2);
    size_t wholeRuns = 0;
    size_t cutShort = 0;
    // Until the whole report has come out at a few limits in a row.
    for (size_t limit = startable + kStep, inARow = 0; limit <= kMost && inARow < 4;
         limit += kStep) {
      SCOPED_TRACE(limit);
      ProcessResult result = runUnder(limit, arguments);
      ASSERT_FALSE(result.timedOut);
      ASSERT_EQ(result.signal, 0) << result.err;
      if (result.exitCode == whole.exitCode && result.out == whole.out) {
        ++wholeRuns;
        ++inARow;
        continue;
      }
      inARow = 0;
      ++cutShort;
      ASSERT_EQ(result.exitCode, 2) << result.err;
      if (result.err == "rowsplit-check: メモリが足りません。\n") continue;
      EXPECT_EQ(result.err, "");
      std::vector<std::string> lines = testing::linesOf(result.out);
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(lines.back().starts_with("エラー ")) << result.out;
      EXPECT_NE(result.out.find("メモリが足り"), std::string::npos) << result.out;
    }
    EXPECT_GT(cutShort, 0u);
    EXPECT_GT(wholeRuns, 0u);
  }
}

TEST(CheckProgram, AgreesWithRowsplitOnGeneratedDefinitions) {
  // The fixed seed gives the same 60 definitions on every run, so a disagreement can be repeated.
  std::mt19937 random(2026);
  for (int i = 0; i < 60; ++i) {
    std::string definition = testing::generatedDefinition(random);
    // Odd rounds alter the generated text once more, so 30 definitions are tried as generated and
    // 30 after fuzzing.
    if (i % 2 == 1) definition = testing::fuzzedDefinition(random, definition);
    testing::EquivalenceOptions options;
    // The same options go to recordsToList and outputsDisagree, so the records made and the
    // comparison rest on one seed, which differs from round to round.
    options.seed = static_cast<uint32_t>(i);
    std::vector<std::string> records = testing::recordsToList(definition, options);
    std::string data;
    // The records are joined with nothing between them, as rowsplit divides the data by record
    // size alone.
    for (const std::string& record : records) data += record;
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"d.cfg", definition});
    testing::makeFile(directory.path(), {"d.dat", data});
    ProcessOptions processOptions;
    processOptions.workingDirectory = directory.path();
    ProcessResult report =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=ja", "d.cfg"}, processOptions);
    ProcessResult listing = runProcess(ROWSPLIT_BINARY, {"d.dat", "d.cfg"}, processOptions);
    ASSERT_EQ(report.err, "");
    // An empty string means that report and listing agree; otherwise the text returned is shown as
    // the failure. The checker's own exit status is not passed on, only rowsplit's.
    ASSERT_EQ(testing::outputsDisagree(definition, records,
                                       {report.out, listing.out, listing.exitCode}, options),
              "")
        << ::testing::PrintToString(definition);
  }
}

}  // namespace
}  // namespace rowsplit
