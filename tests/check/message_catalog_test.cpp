// The message catalog: every finding has a code of its own and a text in both languages, whose
// placeholders agree and name what the finding holds; every phrase is in both languages.
#include "check/message_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "check/finding.h"

namespace rowsplit {
namespace {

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
  for (const DerivedPlaceholder& derived : derivedPlaceholders()) {
    if (derived.name != name) continue;
    for (size_t i = 0; i < kArgumentCount; ++i) {
      auto argument = static_cast<Argument>(i);
      if (derived.needs.has(argument) && !row.arguments.has(argument)) return false;
    }
    return true;
  }
  return false;
}

TEST(MessageCatalog, EveryCodeIsWellFormedAndItsOwn) {
  std::set<std::string_view> codes;
  for (const FindingRow& row : kFindings) {
    SCOPED_TRACE(std::string(row.code));
    ASSERT_EQ(row.code.size(), 5u);
    EXPECT_TRUE(row.code.starts_with("RC"));
    EXPECT_TRUE(std::all_of(row.code.begin() + 2, row.code.end(),
                            [](char c) { return c >= '0' && c <= '9'; }));
    EXPECT_TRUE(codes.insert(row.code).second) << "a code given twice";
    EXPECT_EQ(findingOfCode(row.code), row.finding);
  }
  EXPECT_EQ(findingOfCode("RC999"), std::nullopt);
  EXPECT_EQ(findingOfCode("rc101"), std::nullopt);
}

TEST(MessageCatalog, EveryFindingHasBothTextsWithTheSamePlaceholders) {
  for (const FindingRow& row : kFindings) {
    SCOPED_TRACE(std::string(row.code));
    EXPECT_FALSE(row.text.ja.empty());
    EXPECT_FALSE(row.text.en.empty());
    EXPECT_EQ(placeholderSet(row.text.ja), placeholderSet(row.text.en));
    for (std::string_view name : placeholdersOf(row.text.ja)) {
      EXPECT_TRUE(mayName(row, name)) << "{" << name << "} is none of the finding's arguments";
    }
  }
}

TEST(MessageCatalog, EveryPhraseHasBothTextsWithTheSamePlaceholders) {
  for (size_t i = 0; i < kPhraseCount; ++i) {
    const Texts& texts = textsOf(static_cast<Phrase>(i));
    SCOPED_TRACE(std::string(texts.ja));
    EXPECT_FALSE(texts.ja.empty());
    EXPECT_FALSE(texts.en.empty());
    EXPECT_EQ(placeholderSet(texts.ja), placeholderSet(texts.en));
  }
}

TEST(MessageCatalog, FillsPlaceholdersOnceAndLeavesTheRest) {
  auto value = [](std::string_view name) {
    std::string text = "<";
    text.append(name).append(">{x}");
    return text;
  };
  EXPECT_EQ(filled("a {b} c {d}", value), "a <b>{x} c <d>{x}");
  EXPECT_EQ(filled("no placeholders", value), "no placeholders");
  EXPECT_EQ(filled("an open { alone", value), "an open { alone");
  EXPECT_EQ(placeholdersOf("{a}{b} {a}"), (std::vector<std::string_view>{"a", "b", "a"}));
}

}  // namespace
}  // namespace rowsplit
