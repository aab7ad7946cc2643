// What the check leaves out or takes harder when asked: codes silenced for the whole check, a
// comment that silences codes on the next line, and notes taken as warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/program/check_program.h"
#include "check/reading/ignore_comment.h"
#include "support/check_support.h"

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

// The exit status follows the findings that remain: 1 when a warning is left, including a note
// raised by strict, and 0 when only notes or nothing is left.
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
    // The findings are expected in file order, whatever their severity, since none of these cases
    // comes near the number the list can hold.
    EXPECT_EQ(linesOf(run.out), c.lines) << run.out;
    EXPECT_EQ(run.exitStatus, c.exitStatus);
  }
}

TEST(IgnoreComment, ReadsTheCodesOfTheCommentAlone) {
  struct Case {
    const char* line;
    std::vector<std::string> codes;
    bool comment;
  };
  // Blanks and tabs may stand around the parts and the commas, but the colon, the blank after
  // "ignore" and at least one code are required. A comment that follows a field on the same line
  // does not count.
  const Case cases[] = {
      {"// rowsplit-check: ignore RC301", {"RC301"}, true},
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
    auto codes = ignoreCommentCodes(c.line);
    // No value means the line is no silencing comment at all. This has to be an assertion, because
    // the codes are read from the result below.
    ASSERT_EQ(codes.has_value(), c.comment);
    if (!codes) continue;
    std::vector<std::string> texts;
    for (const IgnoredCode& code : *codes) {
      texts.emplace_back(code.code);
      // The place of a code is a byte offset from the start of the line, counted from 0, so it
      // must lead back to the same text. The column of a finding about a code is one more: offset
      // 32 is column 33.
      EXPECT_EQ(std::string_view(c.line).substr(code.at, code.code.size()), code.code);
    }
    EXPECT_EQ(texts, c.codes);
  }
}

}  // namespace
}  // namespace rowsplit::testing
