/*
 * Checks how a Windows command line is split into words. Every test is a table of lines with the
 * words expected from them, run through check(). The first word, the program's name, follows rules
 * of its own, so the tables for the other rules start with a plain "p" to get past it.
 */
#include "platform/windows/command_line_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/wide_text.h"

namespace rowsplit::windows {
namespace {

struct Case {
  std::wstring line;
  std::vector<std::wstring> words;
};

// The line is turned into UTF-8 for the trace, so a failing case can be told from the others in
// its table.
void check(const Case& c) {
  SCOPED_TRACE(toUtf8(c.line));
  EXPECT_EQ(commandLineWords(c.line), c.words);
}

// A name that starts with a double quote runs to the next one; another name runs to the first
// blank and keeps backslashes and quotes as they are. There is a name even for an empty line, so
// the result has at least one word.
TEST(CommandLineWords, TheProgramsNameTakesNoEscapes) {
  const Case cases[] = {
      {L"rowsplit.exe a.dat", {L"rowsplit.exe", L"a.dat"}},
      {L"\"C:\\Program Files\\rowsplit.exe\" a.dat",
       {L"C:\\Program Files\\rowsplit.exe", L"a.dat"}},
      {L"C:\\tools\\rowsplit.exe\\\" a.dat", {L"C:\\tools\\rowsplit.exe\\\"", L"a.dat"}},
      {L"rowsplit", {L"rowsplit"}},
      {L"", {L""}},
      // A line that starts with a blank has an empty name.
      {L" a.dat", {L"", L"a.dat"}},
  };
  for (const Case& c : cases) check(c);
}

// Quotes group text without ending a word, so x"a b"y is the one word xa by. An empty pair makes
// an empty word, while blanks at the end of the line make none.
TEST(CommandLineWords, BlanksSplitWordsOutsideDoubleQuotes) {
  const Case cases[] = {
      {L"p a.dat a.cfg /CSV", {L"p", L"a.dat", L"a.cfg", L"/CSV"}},
      {L"p \t a.dat\t\ta.cfg  ", {L"p", L"a.dat", L"a.cfg"}},
      {L"p \"a b.dat\" \"a.cfg b\"", {L"p", L"a b.dat", L"a.cfg b"}},
      {L"p x\"a b\"y", {L"p", L"xa by"}},
      {L"p \"\" \"\"", {L"p", L"", L""}},
      {L"p \"open to the end", {L"p", L"open to the end"}},
      {L"p \u30C7\u30FC\u30BF.dat \u5B9A\u7FA9\u3000\u540D.cfg",  // an ideographic space is no
                                                                  // blank
       {L"p", L"\u30C7\u30FC\u30BF.dat", L"\u5B9A\u7FA9\u3000\u540D.cfg"}},
  };
  for (const Case& c : cases) check(c);
}

// The examples of Microsoft's description of the rules.
TEST(CommandLineWords, BackslashesCountOnlyBeforeADoubleQuote) {
  const Case cases[] = {
      {L"p \"a b c\" d e", {L"p", L"a b c", L"d", L"e"}},
      {L"p \"ab\\\"c\" \"\\\\\" d", {L"p", L"ab\"c", L"\\", L"d"}},
      {L"p a\\\\\\b d\"e f\"g h", {L"p", L"a\\\\\\b", L"de fg", L"h"}},
      {L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
      {L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
      {L"p C:\\data\\ a.cfg", {L"p", L"C:\\data\\", L"a.cfg"}},
      // The backslash a user types at the end of a quoted directory keeps the quotes open.
      {L"p \"C:\\my data\\\" a.cfg", {L"p", L"C:\\my data\" a.cfg"}},
  };
  for (const Case& c : cases) check(c);
}

TEST(CommandLineWords, ASecondDoubleQuoteAfterAClosingOneIsKept) {
  // The second quote is kept and the quoting is over. In "a""b" c the b is therefore outside, the
  // quote after it opens again, and the rest of the line joins the word: a"b c.
  const Case cases[] = {
      {L"p \"a\"\"b\" c", {L"p", L"a\"b c"}},
      {L"p a\"b\"\" c d", {L"p", L"ab\"", L"c", L"d"}},
      {L"p \"\"\"a\"\"\"", {L"p", L"\"a\""}},
      {L"p \"\"\"\"", {L"p", L"\""}},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace rowsplit::windows
