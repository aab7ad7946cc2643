#include "check/findings/full_width_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "check/reading/raw_offsets.h"

namespace rowsplit {
namespace {

// A number read of `text` (and the blank after it), kept at `offset` of the text.
TokenFacts numberRead(const std::string& text, uint64_t offset) {
  TokenFacts token;
  token.seen = true;
  token.at = {1, offset + 1, offset};
  token.read = TokenRead(ReadKind::number);
  token.read.feed(text + " ");
  return token;
}

// A number read that failed at `offset`, where `written` stood, at `rawOffset` in the file.
TokenFacts failedAt(const std::string& written, uint64_t offset, uint64_t rawOffset) {
  TokenFacts token = numberRead(written, offset);
  token.asWritten = written;
  token.rawOffset = rawOffset;
  return token;
}

struct Case {
  std::string name;
  std::string written;
  // The ASCII number read just before it, with no blank between; empty for none.
  std::string before;
  // Nothing, or the number meant and the edits (offset, bytes put in) from a raw offset of 100.
  std::optional<std::string> meant;
  std::vector<std::pair<uint64_t, std::string>> edits{};
};

TEST(FullWidthNumber, TheNumberMeantAndItsEditsOrNothing) {
  const Case cases[] = {
      {"a full-width digit", "\x82\x53", "", "4", {{100, "4"}}},
      {"full-width 0 and 9", "\x82\x4F\x82\x58", "", "09", {{100, "0"}, {102, "9"}}},
      {"ASCII digits among them, kept",
       "\x82\x50"
       "2\x82\x52",
       "",
       "123",
       {{100, "1"}, {103, "3"}}},
      {"a full-width minus", "\x81\x7C\x82\x53", "", "-4", {{100, "-"}, {102, "4"}}},
      {"a full-width plus before ASCII digits",
       "\x81\x7B"
       "12",
       "",
       "+12",
       {{100, "+"}}},
      {"an ASCII sign", "-\x82\x53", "", "-4", {{101, "4"}}},
      {"after the ASCII digits read before it", "\x82\x52", "12", "123", {{100, "3"}}},
      {"after a signed number", "\x82\x52", "-1", "-13", {{100, "3"}}},
      {"a sign after digits", "\x81\x7C\x82\x53", "1", std::nullopt},
      {"a sign alone", "\x81\x7C", "", std::nullopt},
      {"two signs", "-\x81\x7C\x82\x53", "", std::nullopt},
      {"a letter after the digit", "\x82\x53x", "", std::nullopt},
      {"a full-width letter", "\x82\x60", "", std::nullopt},
      {"a lead byte alone at the end", "4\x82", "", std::nullopt},
      {"ASCII digits only", "12x", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<TokenFacts> before;
    uint64_t offset = 10;
    if (!c.before.empty()) before = numberRead(c.before, offset - c.before.size());
    std::optional<FullWidthNumber> number =
        fullWidthNumber(failedAt(c.written, offset, 100), before ? &*before : nullptr);
    ASSERT_EQ(number.has_value(), c.meant.has_value());
    if (!number) continue;
    EXPECT_EQ(number->meant, *c.meant);
    EXPECT_EQ(number->begunBefore, !c.before.empty());
    EXPECT_EQ(number->written, c.before + c.written);
    std::vector<std::pair<uint64_t, std::string>> edits;
    for (const ByteEdit& edit : number->fix) {
      EXPECT_EQ(edit.removed.size(), 2u);
      EXPECT_EQ(edit.removed, c.written.substr(edit.offset - 100, 2));
      edits.emplace_back(edit.offset, edit.inserted);
    }
    EXPECT_EQ(edits, c.edits);
  }
}

std::string fullWidthDigits(size_t count) {
  std::string digits;
  for (size_t i = 0; i < count; ++i) digits += "\x82\x50";
  return digits;
}

TEST(FullWidthNumber, OnlyForAQuoteThatCannotHaveBeenCut) {
  // 23 full-width digits and an ASCII one are 47 bytes, short of the 49 a read keeps.
  std::optional<FullWidthNumber> whole =
      fullWidthNumber(failedAt(fullWidthDigits(23) + "1", 10, 100), nullptr);
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->meant, std::string(24, '1'));
  EXPECT_FALSE(fullWidthNumber(failedAt(fullWidthDigits(24), 10, 100), nullptr).has_value());
}

TEST(FullWidthNumber, NoEditsWhereTheOffsetInTheFileIsUnknown) {
  std::optional<FullWidthNumber> number =
      fullWidthNumber(failedAt("\x82\x53", 10, RawOffsets::npos), nullptr);
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(number->meant, "4");
  EXPECT_TRUE(number->fix.empty());
}

TEST(FullWidthNumber, NotAfterANumberThatABlankEnds) {
  TokenFacts before = numberRead("12", 5);  // ends at 7, the failed read begins at 10
  std::optional<FullWidthNumber> number = fullWidthNumber(failedAt("\x82\x53", 10, 100), &before);
  ASSERT_TRUE(number.has_value());
  EXPECT_FALSE(number->begunBefore);
  EXPECT_EQ(number->meant, "4");
}

}  // namespace
}  // namespace rowsplit
