// The checker's own fixed texts: the help, the version line, the message for an output that
// cannot be written.
#ifndef ROWSPLIT_CHECK_CHECK_USAGE_H_
#define ROWSPLIT_CHECK_CHECK_USAGE_H_

#include <array>
#include <string>
#include <string_view>

namespace rowsplit {

inline constexpr std::array<std::string_view, 16> kHelpLines = {
    "使い方: rowsplit-check 定義ファイル [データファイル]",
    "rowsplit が定義ファイルをどう読むかを示し、思ったとおりに働かない行を知らせます。",
    "",
    "  定義ファイル     調べる定義ファイル。rowsplit と同じ読み方で読みます。",
    "  データファイル   あれば、その大きさをレコードサイズと比べます。",
    "  --help           この説明を書いて終わります。",
    "  --version        版を書いて終わります。",
    "  --encoding=utf-8|cp932",
    "                   報告の文字コード。既定は UTF-8 (日本語の Windows では cp932)。",
    "",
    "ヘッダ行の値、フィールドごとの表、見つかったことを 1 行ずつ",
    "「ファイル:行: 警告: ...」の形で書きます (エラー、警告、注意)。",
    "終了コード: 0 警告なし、1 警告あり、2 エラー (rowsplit がこの定義を使えない、",
    "ファイルが開けない、コマンドラインが正しくない)。",
    "",
    "詳しくは rowsplit.doc の「rowsplit-check」の章と、man rowsplit-check を見てください。",
};

inline constexpr std::string_view kHelpHint = "詳しくは rowsplit-check --help を見てください。";

inline constexpr std::string_view kCannotWriteOutput = "rowsplit-check: 標準出力に書き込めません。";

// "rowsplit-check VERSION", the version of the build.
std::string versionLine();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_USAGE_H_
