// The search for display options told in full: what it found, what decides, and what looks like
// an option but is not seen as one.
#include "definitions/display_options.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;
constexpr size_t npos = std::string_view::npos;

TEST(SearchDisplayOptions, TellsEveryOptionFoundAndTheOneThatDecides) {
  struct Case {
    std::string text;
    Display deciding;   // none when no option decides
    std::string found;  // the options found, each as its letter, place and width text
  };
  const Case cases[] = {
      {"", Display::none, ""},
      {" comment", Display::none, ""},
      {" /X", Display::hex, "X@1:"},
      {" /U4 /X", Display::hex, "U@1:4 X@5:"},
      {" /X4 /U2", Display::hex, "U@5:2 X@1:4"},
      {"/S /C", Display::chars, "S@0: C@3:"},
      {"/U 7", Display::unsigned_, "U@0:7"},
      {"/U-1", Display::unsigned_, "U@0:-1"},
      {"/U+", Display::unsigned_, "U@0:"},
      {"\x81/X /U5", Display::unsigned_, "U@4:5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    DisplayOptionSearch search = searchDisplayOptions(c.text, c.text.size());
    std::string found;
    for (size_t i = 0; i < kDisplayOptions.size(); ++i) {
      const DisplayOptionSearch::Found& option = search.options[i];
      if (option.at == npos) continue;
      if (!found.empty()) found += ' ';
      // Piece by piece: GCC 12 warns falsely about chains of std::string additions.
      found += kDisplayOptions[i].first;
      found.append("@").append(std::to_string(option.at)).append(":");
      found.append(option.width.number);
    }
    EXPECT_EQ(found, c.found);
    Display deciding =
        search.deciding == npos ? Display::none : kDisplayOptions[search.deciding].second;
    EXPECT_EQ(static_cast<int>(deciding), static_cast<int>(c.deciding));
    // What decides is what parseDisplayOptions sets.
    FieldDefinition field;
    field.parseDisplayOptions(c.text);
    EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(c.deciding));
    if (search.deciding != npos) {
      EXPECT_EQ(field.width, static_cast<uint8_t>(search.options[search.deciding].width.value));
    }
  }
}

TEST(SearchDisplayOptions, TellsTheOccurrenceThatIsNeverTaken) {
  DisplayOptionSearch search = searchDisplayOptions("/X2 /X7", 7);
  const DisplayOptionSearch::Found& x = search.options[2];
  EXPECT_EQ(x.at, 0u);
  EXPECT_EQ(x.width.value, 2u);
  EXPECT_EQ(x.againAt, 4u);
  EXPECT_EQ(x.widthAgain.value, 7u);
  EXPECT_EQ(searchDisplayOptions("/X2", 3).options[2].againAt, npos);
}

TEST(SearchDisplayOptions, WidthsKeepTheirWholeValue) {
  struct Case {
    std::string text;
    std::string number;
    uint32_t value;
  };
  const Case cases[] = {
      {"/U300", "300", 300},
      {"/U -3", "-3", 0xFFFFFFFD},
      {"/U4294967297", "4294967297", 1},
      {"/U+5x", "+5", 5},
      {"/U- 5", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DisplayOptionSearch search = searchDisplayOptions(c.text, c.text.size());
    EXPECT_EQ(search.options[0].width.number, c.number);
    EXPECT_EQ(search.options[0].width.value, c.value);
  }
}

TEST(SearchDisplayOptions, FindsWhatLooksLikeAnOptionAndIsNotSeen) {
  struct Case {
    std::string text;
    size_t searched;
    size_t lowerCaseAt;
    size_t beyondAt;
    Display beyond;
    bool widthCut;
  };
  const std::string pad(47, '.');
  const Case cases[] = {
      {" /x", 3, 1, npos, Display::none, false},
      {" /X /c", 6, 4, npos, Display::none, false},
      {pad + " /X", 49, npos, 48, Display::hex, false},  // its second byte is the 50th
      {pad + "/X", 49, npos, npos, Display::none, false},
      {pad + " /U2 /C", 49, npos, 48, Display::unsigned_, false},
      {pad + "/X12", 49, npos, npos, Display::none, true},  // digits of the width beyond it
      {pad + "/X 1", 48, npos, 47, Display::hex, false},
      {"/U2\0/X4"s, 3, npos, 4, Display::hex, false},   // past a zero byte nothing is seen
      {"\x81/X /c", 6, 4, npos, Display::none, false},  // no match at a second byte
      {pad + "\x81/X", 49, npos, npos, Display::none, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    DisplayOptionSearch search = searchDisplayOptions(c.text, c.searched);
    EXPECT_EQ(search.lowerCaseAt, c.lowerCaseAt);
    EXPECT_EQ(search.beyondAt, c.beyondAt);
    EXPECT_EQ(static_cast<int>(search.beyond), static_cast<int>(c.beyond));
    EXPECT_EQ(search.widthCut, c.widthCut);
  }
}

}  // namespace
}  // namespace rowsplit
