/*
 * Compares the message constants, which are held as Shift-JIS bytes, with toShiftJis() of the same
 * text written in UTF-8. The usage screen is checked line by line, and its named lines are then
 * checked against the screen. Messages with a number or a file name in them exist as pieces, so
 * these are checked twice: singly, and joined in the order in which they make a sentence.
 */
#include "messages/messages.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using testing::toShiftJis;

// Each text as its Japanese reads, in UTF-8; the C library's CP932 conversion is the oracle for
// the bytes.
TEST(Messages, UsageScreenIsTheShiftJisOfItsTwelveLines) {
  const std::string_view lines[] = {
      "Rowsplit : $Revision: 1.4 $May  4 1995  02:39:33",
      "Rowspilt:  ファイルをレコード単位でフィールド毎に区切りダンプする。",
      "Ex.",
      "書式:rowsplit  ﾊﾞｲﾅﾘﾌｧｲﾙ 定義ﾌｧｲﾙ",
      "Ex.",
      "rowsplit 186.dat 186.cfg",
      "上の場合、186.dat(バイナリイメージ)",
      "186.cfg  ファイル/フィールド定義ファイル",
      "出力したくないフィールドはフィールド定義先頭を// などでコメントアウトしてください。",
      "詳細な使用方法については、rowsplit.docを参照してください。",
      "",
      "本プログラムはPC-DOS,互換ＯＳ(MS-DOS,DR-DOS),OS/2のMVDM等で動作します。",
  };
  // The loop below uses one index for both lists, so a difference in length has to end the test
  // here.
  ASSERT_EQ(messages::kUsageScreen.size(), std::size(lines));
  for (size_t i = 0; i < std::size(lines); ++i) {
    SCOPED_TRACE(::testing::Message() << "line " << i + 1);
    EXPECT_EQ(messages::kUsageScreen[i], toShiftJis(lines[i]));
  }
}

TEST(Messages, NamedUsageLinesAreTheScreensLines) {
  const std::string_view named[] = {
      messages::kUsageLine1, messages::kUsageLine2, messages::kUsageLine4,  messages::kUsageLine7,
      messages::kUsageLine8, messages::kUsageLine9, messages::kUsageLine10, messages::kUsageLine12,
  };
  const size_t lineNumbers[] = {1, 2, 4, 7, 8, 9, 10, 12};
  for (size_t i = 0; i < std::size(named); ++i) {
    SCOPED_TRACE(lineNumbers[i]);
    EXPECT_EQ(named[i], messages::kUsageScreen[lineNumbers[i] - 1]);
  }
}

TEST(Messages, WholeMessagesAreTheShiftJisOfTheirText) {
  struct Case {
    std::string_view name;
    std::string_view bytes;
    std::string_view utf8;
  };
  const Case cases[] = {
      {"too many fields", messages::kTooManyFields,
       "フィールド定義数が多すぎるために、メモリ不足が発生し動作できません。空きメモリを増やすか、"
       "不要なフィールド定義をコンフィグレーションファイルから削除して下さい。"},
      {"record size too large", messages::kRecordSizeTooLarge,
       "レコードサイズが異常に大きいため、メモリ不足が発生し動作できません。"
       "コンフィグレーションファイルの内容を確認してください。"},
      {"record size invalid", messages::kRecordSizeInvalid,
       "レコードサイズが正しくありません。コンフィグレーションファイルの内容を確認してください。"},
      {"cannot write output", messages::kCannotWriteOutput, "標準出力に書き込めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.bytes, toShiftJis(c.utf8));
  }
}

TEST(Messages, WarningLinePieces) {
  struct Case {
    std::string_view bytes;
    std::string_view utf8;
    // Counted in Shift-JIS bytes, not characters: " は、" is a blank and two double-byte characters,
    // 1 + 2 + 2 = 5.
    size_t length;
  };
  const Case cases[] = {
      {messages::kWarningRecord, "警告:レコード ", 14},
      {messages::kWarningIs, " は、", 5},
      {messages::kWarningExpected, "バイトのはずが", 14},
      {messages::kWarningOnly, "バイトしかありませんでした。", 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.bytes, toShiftJis(c.utf8));
    EXPECT_EQ(c.bytes.size(), c.length);
  }
}

TEST(Messages, PiecesJoinIntoTheWarningAndFileMessages) {
  // Puts the pieces together with nothing between them, so a blank missing from a piece or doubled
  // shows up in the sentence.
  auto join = [](std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) joined += piece;
    return joined;
  };
  using namespace messages;
  // The record number comes first, then the expected size, then the bytes found; swapping the last
  // two would still read as a sentence but say the opposite.
  EXPECT_EQ(join({kWarningRecord, "3", kWarningIs, "8", kWarningExpected, "5", kWarningOnly}),
            toShiftJis("警告:レコード 3 は、8バイトのはずが5バイトしかありませんでした。"));
  EXPECT_EQ(join({kDefinitionFile, "a.cfg", kCannotOpen}),
            toShiftJis("定義ファイル a.cfg を開けません。"));
  EXPECT_EQ(join({kDataFile, "186.dat", kCannotOpen}),
            toShiftJis("データファイル 186.dat を開けません。"));
  EXPECT_EQ(join({kDataFile, "186.dat", kReadError}),
            toShiftJis("データファイル 186.dat の読み込み中にエラーが発生しました。"));
  EXPECT_EQ(join({kDataFile, "186.dat", kIsStandardOutput}),
            toShiftJis("データファイル 186.dat は標準出力と同じファイルです。"));
}

// The name goes between two pieces without a blank of its own: the piece before it ends with one
// and the piece after it begins with one.
TEST(Messages, FileMessagePiecesCarryTheirBlanks) {
  struct Case {
    std::string_view bytes;
    std::string_view utf8;
  };
  const Case cases[] = {
      {messages::kDefinitionFile, "定義ファイル "},
      {messages::kDataFile, "データファイル "},
      {messages::kCannotOpen, " を開けません。"},
      {messages::kReadError, " の読み込み中にエラーが発生しました。"},
      {messages::kIsStandardOutput, " は標準出力と同じファイルです。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.bytes, toShiftJis(c.utf8));
  }
}

}  // namespace
}  // namespace rowsplit
