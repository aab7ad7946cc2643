#include "check/findings/kind_suggestion.h"

#include <gtest/gtest.h>

#include <string>

#include "definitions/kind_table.h"

namespace rowsplit {
namespace {

// Every kind with a keyword is suggested for its keyword in small letters and for the keyword
// with a letter changed, whichever kind it is and wherever its row stands.
TEST(SuggestedKind, EveryKeywordOfTheKindTable) {
  for (const KindFacts& facts : kKindTable) {
    if (facts.keyword.empty()) continue;
    SCOPED_TRACE(std::string(facts.keyword));
    std::string lower(facts.keyword);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    EXPECT_EQ(static_cast<int>(suggestedKind(lower)), static_cast<int>(facts.kind));
    std::string slipped(facts.keyword);
    slipped.back() = slipped.back() == 'Q' ? 'W' : 'Q';
    EXPECT_EQ(static_cast<int>(suggestedKind(slipped)), static_cast<int>(facts.kind));
  }
}

TEST(SuggestedKind, NoneForAWordFarFromEveryKeyword) {
  EXPECT_EQ(static_cast<int>(suggestedKind("QWERTYZ")), static_cast<int>(FieldKind::none));
  EXPECT_EQ(static_cast<int>(suggestedKind("")), static_cast<int>(FieldKind::none));
}

}  // namespace
}  // namespace rowsplit
