// What the check leaves out or takes harder when asked: codes silenced for the whole check, a
// comment that silences codes on the next line, and notes taken as warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/findings/definition_check.h"
#include "check/program/check_program.h"
#include "check/reading/ignore_comment.h"
#include "check/report/check_report.h"
#include "check/report/text_output.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {
namespace {

// These tests check which findings remain once some are silenced or notes are raised, and what
// exit status follows. The options built by ignoring() go through this helper into runCheckOn. The
// gcc format is used because it writes just one line for each finding, so the whole output can be
// compared with a list, which is empty when nothing remains. The second test goes straight to
// ignoreCommentCodes, the reader of the silencing comments, and looks at the codes and their
// places.
CheckRun runWith(std::string_view definition, const CheckOptions& options) {
  return runCheckOn(definition, std::nullopt, SIZE_MAX,
                    CheckSettings{Language::ja, OutputFormat::gcc, false, options});
}

// An empty list with strict set gives options that only raise notes.
CheckOptions ignoring(std::initializer_list<Finding> findings, bool strict = false) {
  CheckOptions options;
  for (Finding finding : findings) addTo(options.ignored, finding);
  options.strict = strict;
  return options;
}

// A hexadecimal record size (a note, RC302) and an octal offset (a warning, RC301).
constexpr std::string_view kNoteAndWarning = "1 T 0x10 0 1\n1 A INT8 010 1 0\n";

TEST(CheckSilencing, LeavesOutWhatIsAskedAndRaisesNotesWhenStrict) {
  struct Case {
    const char* name;
    std::string definition;
    CheckOptions options;
    std::vector<std::string> lines;
    int exitStatus;
  };
  const std::string octal =
      "t.cfg:2:10: warning: オフセットの「010」は 0 で始まるので 8 進数として"
      "読まれ、8 になります。10 のつもりなら 10 と書いてください。 [RC301]";
  const std::string hexadecimal =
      "t.cfg:1:5: note: レコードサイズの「0x10」は 16 進数で、16 です。 [RC302]";
  const std::string hexadecimalRaised =
      "t.cfg:1:5: warning: レコードサイズの「0x10」は 16 進数で、16 です。 [RC302]";
  const Case cases[] = {
      {"nothing left out", std::string(kNoteAndWarning), {}, {hexadecimal, octal}, 1},
      {"a warning ignored",
       std::string(kNoteAndWarning),
       ignoring({Finding::octalNumber}),
       {hexadecimal},
       0},
      {"both ignored",
       std::string(kNoteAndWarning),
       ignoring({Finding::octalNumber, Finding::hexadecimalNumber}),
       {},
       0},
      {"strict", std::string(kNoteAndWarning), ignoring({}, true), {hexadecimalRaised, octal}, 1},
      {"strict, the warning ignored",
       std::string(kNoteAndWarning),
       ignoring({Finding::octalNumber}, true),
       {hexadecimalRaised},
       1},
      {"a comment silences the next line",
       "1 T 0x10 0 1\n// rowsplit-check: ignore RC301\n1 A INT8 010 1 0\n",
       {},
       {hexadecimal},
       0},
      {"a comment with blanks and two codes",
       "1 T 16 0 1\n  //rowsplit-check: ignore RC301 , RC302\n1 A INT8 010 0x1 0\n",
       {},
       {},
       0},
      {"a comment silences only its codes",
       "1 T 0x10 0 1\n// rowsplit-check: ignore RC302\n1 A INT8 010 1 0\n",
       {},
       {hexadecimal,
        "t.cfg:3:10: warning: オフセットの「010」は 0 で始まるので 8 進数として"
        "読まれ、8 になります。10 のつもりなら 10 と書いてください。 [RC301]"},
       1},
      {"a comment silences only the line after it",
       "1 T 16 0 1\n// rowsplit-check: ignore RC301\n\n1 A INT8 010 1 0\n",
       {},
       {"t.cfg:4:10: warning: オフセットの「010」は 0 で始まるので 8 進数として読まれ、8 になりま"
        "す。10 のつもりなら 10 と書いてください。 [RC301]"},
       1},
      {"a file-wide comment silences its codes everywhere, the header's findings included",
       "1 T 0x10 0 2\n1 A INT8 010 1 0\n// rowsplit-check: ignore-file RC302, RC301\n"
       "2 B INT8 011 1 0\n",
       {},
       {},
       0},
      {"a file-wide comment silences only its codes",
       "1 T 0x10 0 1\n1 A INT8 010 1 0\n   //rowsplit-check:  ignore-file\tRC302\n",
       {},
       {octal},
       1},
      {"a file-wide comment does not hide a refused record size from the status",
       "1 T 0 0 1\n1 A CHAR 0 4 0\n// rowsplit-check: ignore-file RC206\n",
       {},
       {"t.cfg: note: 無視したエラーが 1 件あります。rowsplit は一覧を書けないので、終了コードは 2 "
        "です。"},
       2},
      {"a file-wide comment naming no code",
       "1 T 8 0 1\n1 A INT8 0 1 0\n// rowsplit-check: ignore-file RC999\n",
       {},
       {"t.cfg:3:32: warning: 「RC999」というコードはないので、無視するコードになりません。 "
        "[RC406]"},
       1},
      {"a comment naming no code",
       "1 T 8 0 1\n// rowsplit-check: ignore RC301,RC999\n1 A INT8 0 1 0\n",
       {},
       {"t.cfg:2:33: warning: 「RC999」というコードはないので、無視するコードになりません。 "
        "[RC406]"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckRun run = runWith(c.definition, c.options);
    EXPECT_EQ(linesOf(run.out), c.lines) << run.out;
    EXPECT_EQ(run.exitStatus, c.exitStatus);
  }
}

// An error that means rowsplit cannot list (a refused header, a definition that cannot be opened
// or read, a data file that cannot be opened) is hidden by an ignore, but its status is not:
// the summary says it was silenced. Other errors are silenced as any finding is.
TEST(CheckSilencing, AnIgnoreNeverLowersTheStatusOfWhatStopsTheListing) {
  enum class Fault { none, definitionUnopenable, definitionUnreadable, dataUnopenable };
  struct Case {
    const char* name;
    std::string definition;
    Fault fault;
    std::initializer_list<Finding> ignored;
    std::vector<std::string> lines;  // the findings and their summary
    int exitStatus;
    uint64_t limit = SIZE_MAX;
  };
  const std::vector<std::string> silenced = {
      "エラー 0 件、警告 0 件、注意 0 件、無視したエラー 1 件 (rowsplit は一覧を書けないので、"
      "終了コードは 2 です)"};
  const std::string sample(kSampleDefinition);
  const Case cases[] = {
      {"a record size below 1",
       "1 T 0 0 1\n1 A CHAR 0 4 0\n",
       Fault::none,
       {Finding::recordSizeBelowOne},
       silenced,
       2},
      {"a record size too large",
       "1 T 30000 0 1\n1 A CHAR 0 4 0\n",
       Fault::none,
       {Finding::recordSizeTooLarge},
       silenced,
       2},
      {"a field count rowsplit refuses",
       "1 T 8 0 3000\n",
       Fault::none,
       {Finding::fieldCountRefused},
       silenced,
       2},
      {"a definition that cannot be opened",
       sample,
       Fault::definitionUnopenable,
       {Finding::cannotOpen},
       silenced,
       2},
      {"a definition that cannot be read",
       sample,
       Fault::definitionUnreadable,
       {Finding::readError},
       silenced,
       2},
      {"a data file that cannot be opened",
       sample,
       Fault::dataUnopenable,
       {Finding::cannotOpen, Finding::commentedFieldLine},
       silenced,
       2},
      {"a refusal and a warning, both ignored",
       "1 T 0 0 1\n1 A INT8 010 1 0\n",
       Fault::none,
       {Finding::recordSizeBelowOne, Finding::octalNumber},
       silenced,
       2},
      {"a refusal not ignored",
       "1 T 0 0 1\n1 A CHAR 0 4 0\n",
       Fault::none,
       {},
       {"t.cfg:1:5: エラー: レコードサイズ 0 は rowsplit が使えない値です (1 から 21844 まで)。 "
        "[RC206]",
        "  1 | 1 T 0 0 1", "    |     ^", "エラー 1 件、警告 0 件、注意 0 件"},
       2},
      // Not a fault of rowsplit's: the checker only stopped reading.
      {"a file too long to check whole",
       "1 T 4 0 1\n1 A CHAR 0 4 0\n// more\n",
       Fault::none,
       {Finding::fileTooLong},
       {"エラー 0 件、警告 0 件、注意 0 件"},
       0,
       24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource definition(c.definition);
    MemorySource data("12345678");
    if (c.fault == Fault::definitionUnopenable) definition.refuseToOpen(OpenFailure::noSuchFile);
    if (c.fault == Fault::definitionUnreadable) definition.failAfter(10);
    if (c.fault == Fault::dataUnopenable) data.refuseToOpen(OpenFailure::noSuchFile);
    CheckResult check = checkDefinition(definition, &data, c.limit, ignoring(c.ignored));
    EXPECT_EQ(exitStatusOf(check), c.exitStatus);
    StringSink out;
    TextOutput text(out, ReportEncoding::utf8);
    printFindings(check, {"t.cfg", "t.dat"}, Language::ja, ColumnUnit::display, text);
    ASSERT_TRUE(text.flush());
    EXPECT_EQ(linesOf(out.bytes), c.lines) << out.bytes;
  }
}

// The same on a line that an ignore comment silences: the status of what stops the listing
// stays, whichever way it was silenced.
TEST(CheckSilencing, ALineSilencedKeepsTheStatusOfWhatStopsTheListing) {
  DiagnosticList list;
  FindingSet findings;
  addTo(findings, Finding::recordSizeBelowOne);
  addTo(findings, Finding::octalNumber);
  list.silenceOnLine(3, findings);
  list.add(diagnosticAt(Finding::recordSizeBelowOne, 3, 1).stoppingListing());
  list.add(diagnosticAt(Finding::octalNumber, 3, 5));
  list.add(diagnosticAt(Finding::recordSizeBelowOne, 4, 1).stoppingListing());
  EXPECT_EQ(list.silencedErrors(), 1u);
  EXPECT_EQ(list.count(Severity::error), 1u);
  EXPECT_EQ(list.count(Severity::warning), 0u);
  ASSERT_EQ(list.sorted().size(), 1u);
  EXPECT_EQ(list.sorted()[0].line, 4u);
}

TEST(IgnoreComment, ReadsTheCodesOfTheCommentAlone) {
  struct Case {
    const char* line;
    std::vector<std::string> codes;
    bool comment;
    IgnoreScope scope = IgnoreScope::nextLine;
  };
  const Case cases[] = {
      {"// rowsplit-check: ignore RC301", {"RC301"}, true},
      {"// rowsplit-check: ignore-file RC301,RC708",
       {"RC301", "RC708"},
       true,
       IgnoreScope::wholeFile},
      {"// rowsplit-check: ignore-file", {}, false},
      {"// rowsplit-check: ignore-fileRC301", {}, false},
      {"// rowsplit-check: ignore-files RC301", {}, false},
      {"// rowsplit-check: ignore -file RC301", {"-file", "RC301"}, true},
      {"\t//\trowsplit-check:\tignore RC301,RC302", {"RC301", "RC302"}, true},
      {"// rowsplit-check: ignore RC301, RC302 ,RC303", {"RC301", "RC302", "RC303"}, true},
      {"// rowsplit-check: ignore", {}, false},
      {"// rowsplit-check: ignoreRC301", {}, false},
      {"// rowsplit-check ignore RC301", {}, false},
      {"/ rowsplit-check: ignore RC301", {}, false},
      {"1 A INT8 0 1 0 // rowsplit-check: ignore RC301", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::optional<IgnoreComment> comment = ignoreComment(c.line);
    ASSERT_EQ(comment.has_value(), c.comment);
    if (!comment) continue;
    EXPECT_EQ(comment->scope, c.scope);
    std::vector<std::string> texts;
    for (const IgnoredCode& code : comment->codes) {
      texts.emplace_back(code.code);
      EXPECT_EQ(std::string_view(c.line).substr(code.at, code.code.size()), code.code);
    }
    EXPECT_EQ(texts, c.codes);
  }
}

}  // namespace
}  // namespace rowsplit::testing
