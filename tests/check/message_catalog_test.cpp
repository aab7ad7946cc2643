// The message catalog: every finding has a code of its own and, for each way it is said, a text
// in both languages, whose placeholders agree and name what the finding holds; every phrase is in
// both languages.
#include "check/report/message_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "check/common/finding.h"
#include "check/report/diagnostic_text.h"
#include "check/report/placeholders.h"

namespace rowsplit {
namespace {

// These tests walk the tables of findings and phrases and check the rules their texts must keep,
// then try the code that fills the texts in. A multiset is used to compare two languages because
// word order may differ between them, while a placeholder used twice in one must appear twice in
// the other. mayName() ties the placeholders of a finding to the arguments its row declares. The
// last test follows whole messages from a Diagnostic to the finished sentence.
std::multiset<std::string> placeholderSet(std::string_view text) {
  std::multiset<std::string> names;
  for (std::string_view name : placeholdersOf(text)) names.emplace(name);
  return names;
}

// True when a text of `row` may hold placeholder `name`: one of its arguments, or a form made
// of arguments it has.
bool mayName(const FindingRow& row, std::string_view name) {
  for (size_t i = 0; i < kArgumentCount; ++i) {
    auto argument = static_cast<Argument>(i);
    if (argumentName(argument) == name) return row.arguments.has(argument);
  }
  for (const PlaceholderForm& form : placeholderForms()) {
    if (form.name != name) continue;
    for (size_t i = 0; i < kArgumentCount; ++i) {
      auto argument = static_cast<Argument>(i);
      if (form.needs.has(argument) && !row.arguments.has(argument)) return false;
    }
    return true;
  }
  return false;
}

TEST(MessageCatalog, EveryCodeIsWellFormedAndItsOwn) {
  std::set<std::string_view> codes;
  for (const FindingRow& row : kFindings) {
    SCOPED_TRACE(std::string(row.code));
    // The length is asserted first because the digit check below starts two characters into the
    // code.
    ASSERT_EQ(row.code.size(), 5u);
    EXPECT_TRUE(row.code.starts_with("RC"));
    EXPECT_TRUE(std::all_of(row.code.begin() + 2, row.code.end(),
                            [](char c) { return c >= '0' && c <= '9'; }));
    EXPECT_TRUE(codes.insert(row.code).second) << "a code given twice";
    // Looking a code up must lead back to the row it came from. The lookup takes the exact
    // spelling, so lower-case "rc101" below finds nothing.
    EXPECT_EQ(findingOfCode(row.code), row.finding);
  }
  EXPECT_EQ(findingOfCode("RC999"), std::nullopt);
  EXPECT_EQ(findingOfCode("rc101"), std::nullopt);
}

void expectBothWithTheSamePlaceholders(const FindingRow& row, const Texts& text) {
  EXPECT_FALSE(text.ja.empty());
  EXPECT_FALSE(text.en.empty());
  EXPECT_EQ(placeholderSet(text.ja), placeholderSet(text.en));
  for (std::string_view name : placeholdersOf(text.ja)) {
    EXPECT_TRUE(mayName(row, name)) << "{" << name << "} is none of the finding's arguments";
  }
}

TEST(MessageCatalog, EveryFindingHasBothTextsWithTheSamePlaceholders) {
  for (const FindingRow& row : kFindings) {
    SCOPED_TRACE(std::string(row.code));
    ASSERT_FALSE(row.texts.all().empty());
    for (const ReasonText& text : row.texts.all()) {
      SCOPED_TRACE(static_cast<int>(text.reason));
      expectBothWithTheSamePlaceholders(row, text.text);
    }
    if (!row.related.text.ja.empty()) expectBothWithTheSamePlaceholders(row, row.related.text);
  }
}

TEST(MessageCatalog, EveryPhraseHasBothTextsWithTheSamePlaceholders) {
  for (size_t i = 0; i < kPhraseCount; ++i) {
    const Texts& texts = textsOf(static_cast<Phrase>(i));
    SCOPED_TRACE(std::string(texts.ja));
    EXPECT_FALSE(texts.ja.empty());
    EXPECT_FALSE(texts.en.empty());
    // Phrases have no declared arguments to check against, so only the agreement of the two
    // languages is tested.
    EXPECT_EQ(placeholderSet(texts.ja), placeholderSet(texts.en));
  }
}

TEST(MessageCatalog, FillsPlaceholdersOnceAndLeavesTheRest) {
  // The value returned contains "{x}" itself. It must come out unchanged, which shows that
  // inserted text is not searched for placeholders again. Text quoted from a definition may hold
  // braces, so this matters.
  auto value = [](std::string_view name) {
    std::string text = "<";
    text.append(name).append(">{x}");
    return text;
  };
  EXPECT_EQ(filled("a {b} c {d}", value), "a <b>{x} c <d>{x}");
  EXPECT_EQ(filled("no placeholders", value), "no placeholders");
  // A brace that is never closed is ordinary text and stays as it is.
  EXPECT_EQ(filled("an open { alone", value), "an open { alone");
  EXPECT_EQ(placeholdersOf("{a}{b} {a}"), (std::vector<std::string_view>{"a", "b", "a"}));
}

// A finding said for one reason or another reads whole in both languages, its forms filled in.
TEST(MessageCatalog, EachReasonsTextReadsWhole) {
  Diagnostic outOfMemory =
      fileDiagnostic(Finding::noMemory, FileRole::definition).because(Reason::memoryBeforeReading);
  Diagnostic outOfMemoryAtLine =
      fileDiagnostic(Finding::noMemory, FileRole::definition).because(Reason::memoryWhileReading);
  outOfMemoryAtLine.line = 7;
  Diagnostic beyond =
      diagnosticAt(Finding::optionBeyondText, 2, 64, {.byteNumber = 50, .text = "/X"}, 2)
          .because(Reason::pastLimit);
  Diagnostic afterZero = diagnosticAt(Finding::optionBeyondText, 2, 19,
                                      {.keptBytes = 3, .byteNumber = 5, .text = "/C"}, 2)
                             .because(Reason::pastZeroByte);
  struct Case {
    const char* name;
    Diagnostic diagnostic;
    const char* ja;
    const char* en;
  };
  const Case cases[] = {
      {"memory short before reading", outOfMemory, "調べるためのメモリが足りません。",
       "There is not enough memory to check the file."},
      {"memory running out at a line", outOfMemoryAtLine,
       "7 行目を読んでいる途中でメモリが足りなくなりました。ここまでに分かったことだけを示し"
       "ます。",
       "Memory ran out while line 7 was read; only what was found up to there is shown."},
      {"an option past the 49 bytes", beyond,
       "「/X」はオプションの最初の 49 バイトより後 (50 バイト目) にあるので働きません。",
       "\"/X\" stands past the first 49 bytes of the options (at byte 50), so it has no "
       "effect."},
      {"an option after a zero byte", afterZero,
       "「/C」はオプションの 4 バイト目の 0x00 のバイトより後 (5 バイト目) にあるので働きませ"
       "ん。オプションは 0x00 のバイトで終わります。",
       "\"/C\" stands past the 0x00 byte at byte 4 of the options (at byte 5), so it has no "
       "effect: the options end at a 0x00 byte."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(diagnosticMessage(c.diagnostic, Language::ja), c.ja);
    EXPECT_EQ(diagnosticMessage(c.diagnostic, Language::en), c.en);
  }
}

}  // namespace
}  // namespace rowsplit
