#include "check/findings/fix_choice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "check/report/unified_diff.h"

namespace rowsplit {
namespace {

Diagnostic withFix(std::vector<ByteEdit> edits) {
  Diagnostic diagnostic = diagnosticAt(Finding::lowerCaseOption, 1, 1);
  diagnostic.fix = std::move(edits);
  return diagnostic;
}

TEST(FixChoice, TakesEachWholeFixThatStillFitsAndMeetsNoneBefore) {
  const std::string bytes = "abcdef";
  struct Case {
    const char* name;
    std::vector<Diagnostic> diagnostics;
    std::string fixed;
    size_t count;
  };
  const Case cases[] = {
      {"two apart, taken in offset order",
       {withFix({{4, "e", "E"}}), withFix({{0, "a", "A"}})},
       "AbcdEf",
       2},
      {"bytes no longer there", {withFix({{1, "x", "X"}})}, "abcdef", 0},
      {"past the end", {withFix({{6, "g", ""}})}, "abcdef", 0},
      {"an insertion at the end", {withFix({{6, "", "!"}})}, "abcdef!", 1},
      {"overlapping: the first holds",
       {withFix({{1, "bc", "X"}}), withFix({{2, "cd", "Y"}})},
       "aXdef",
       1},
      {"two insertions at one place",
       {withFix({{2, "", "1"}}), withFix({{2, "", "2"}})},
       "ab1cdef",
       1},
      {"an insertion inside a removal",
       {withFix({{1, "bcd", ""}}), withFix({{2, "", "!"}})},
       "aef",
       1},
      {"touching removals both hold",
       {withFix({{1, "b", "B"}}), withFix({{2, "c", "C"}})},
       "aBCdef",
       2},
      // One edit of a fix that does not fit leaves the whole fix out.
      {"a fix in part",
       {withFix({{0, "a", "A"}, {3, "x", "X"}}), withFix({{0, "a", "1"}})},
       "1bcdef",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixChoice choice = chooseFixes(bytes, c.diagnostics);
    EXPECT_EQ(withEdits(bytes, choice.edits), c.fixed);
    EXPECT_EQ(choice.fixed, c.count);
  }
}

// Edits of `bytes` at random places that meet none of each other, in offset order.
std::vector<ByteEdit> randomEdits(const std::string& bytes, std::mt19937& random) {
  std::vector<ByteEdit> edits;
  size_t at = 0;
  while (true) {
    at += std::uniform_int_distribution<size_t>(0, 4)(random);
    if (at > bytes.size()) break;
    size_t removed =
        std::uniform_int_distribution<size_t>(0, std::min<size_t>(3, bytes.size() - at))(random);
    std::string inserted(std::uniform_int_distribution<size_t>(0, 3)(random), 'a' + random() % 26);
    if (removed == 0 && inserted.empty()) inserted.push_back('+');
    edits.push_back({at, bytes.substr(at, removed), inserted});
    at += removed + 1;
  }
  return edits;
}

TEST(FixChoice, TwoRoundsOfEditsComposeIntoEditsOfTheFirstBytes) {
  std::mt19937 random(28);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string first;
    for (size_t n = random() % 24; n > 0; --n) first += static_cast<char>('0' + random() % 10);
    std::vector<ByteEdit> one = randomEdits(first, random);
    std::string middle = withEdits(first, one);
    std::vector<ByteEdit> two = randomEdits(middle, random);
    std::string last = withEdits(middle, two);
    std::vector<ByteEdit> composed = composedEdits(first, one, two, last);
    SCOPED_TRACE(first + " -> " + middle + " -> " + last);
    EXPECT_EQ(withEdits(first, composed), last);
  }
}

TEST(UnifiedDiff, IsEmptyWithoutEditsAndMarksALastLineWithoutItsEnd) {
  EXPECT_EQ(unifiedDiff("t.cfg", "a\n", {}), "");
  const ByteEdit edits[] = {{0, "\xEF\xBB\xBF", ""}};
  // A file of nothing but a byte-order mark: the new side has no line.
  EXPECT_EQ(unifiedDiff("t.cfg", "\xEF\xBB\xBF", edits),
            "--- t.cfg\n+++ t.cfg\n@@ -1,1 +0,0 @@\n-\xEF\xBB\xBF\n\\ No newline at end of file\n");
  // A carriage return made a line end splits the line; the name's tab is escaped in quotes.
  const ByteEdit split[] = {{1, "\r", "\r\n"}};
  EXPECT_EQ(unifiedDiff("a\tb", "x\ry\n", split),
            "--- \"a\\tb\"\n+++ \"a\\tb\"\n@@ -1,1 +1,2 @@\n-x\ry\n+x\r\n+y\n");
}

}  // namespace
}  // namespace rowsplit
