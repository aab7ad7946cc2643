#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "definitions/definition_pass.h"
#include "definitions/definition_reader.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "definitions/text_mode_file.h"
#include "support/definition_text.h"
#include "support/memory_source.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

bool sameHeader(const RecordDefinition& a, const RecordDefinition& b) {
  return a.id == b.id && a.title == b.title && a.recordSize == b.recordSize &&
         a.reserved == b.reserved && a.fieldCount == b.fieldCount;
}

// Reads the header line of `raw` into `definition`, from the start of its text, and checks that
// the pass over the file reads the same into a copy of it, however the file's bytes arrive.
void readHeaderInto(std::string_view raw, RecordDefinition& definition) {
  RecordDefinition before = definition;
  std::string text = testing::definitionText(raw);
  DefinitionReader reader(text);
  EXPECT_EQ(definition.readHeaderLine(reader), 0);
  for (size_t pieceSize : {size_t{1}, size_t{3}, SIZE_MAX}) {
    SCOPED_TRACE(pieceSize);
    testing::MemorySource source(raw, pieceSize);
    ASSERT_TRUE(source.open());
    TextModeFile file(source);
    DefinitionPass pass(file);
    RecordDefinition passed = before;
    EXPECT_EQ(pass.readHeader(passed), DefinitionPass::Status::ok);
    EXPECT_TRUE(sameHeader(passed, definition)) << "the pass reads another header";
  }
}

// Starts from a fresh definition, so unread numbers show as 0. The reading itself sits in a void
// function because ASSERT_TRUE returns without a value and would not compile in this one.
RecordDefinition readHeader(std::string_view raw) {
  RecordDefinition definition;
  readHeaderInto(raw, definition);
  return definition;
}

// The members stand in the order of the tokens on the line, so an expected value in braces reads
// like the header it belongs to.
struct Header {
  int16_t id;
  std::string_view title;
  int16_t recordSize;
  uint16_t reserved;
  int16_t fieldCount;
};

void expectHeader(const RecordDefinition& definition, const Header& expected) {
  EXPECT_EQ(definition.id, expected.id);
  EXPECT_EQ(textOf(definition.title), expected.title);
  EXPECT_EQ(definition.recordSize, expected.recordSize);
  EXPECT_EQ(definition.reserved, expected.reserved);
  EXPECT_EQ(definition.fieldCount, expected.fieldCount);
}

TEST(HeaderLine, ReadsItsFiveTokensHoweverTheyStandOnLines) {
  struct Case {
    std::string_view raw;
    Header header;
  };
  // In the first case the field line that follows must stay out of the header: the field count is
  // 4, and the 1 after it belongs to the next line.
  const Case cases[] = {
      {"186 SAMPLE 8 0 4\n1 CODE CHAR 0 4 0 /C\n", {186, "SAMPLE", 8, 0, 4}},
      {"186 SAMPLE\n8 0 4\n", {186, "SAMPLE", 8, 0, 4}},  // split over two lines
      {"186\nSAMPLE 8 0 4\n", {186, "SAMPLE", 8, 0, 4}},  // only the id on the first
      {"186\r\nSAMPLE\r\n\r\n8\r\n0\r\n4\r\n", {186, "SAMPLE", 8, 0, 4}},
      {"\t 186  SAMPLE\t8 0 4 and more words", {186, "SAMPLE", 8, 0, 4}},
      {"186 SAMPLE 8 0 4", {186, "SAMPLE", 8, 0, 4}},  // no newline at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    expectHeader(readHeader(c.raw), c.header);
  }
}

TEST(HeaderLine, NumberForms) {
  struct Case {
    std::string_view raw;
    Header header;
  };
  // Numbers are decimal, octal after a leading 0 (010 is 8) or hexadecimal after 0x, and are cut
  // to 16 bits: 70000 - 65536 is 4464, 40000 - 65536 is -25536, and -0x10 becomes 0xFFF0 in the
  // unsigned member. In "1 T 08 0 3" the record size is 0, reserved takes the 8, the field count
  // takes the 0, and the 3 is left over.
  const Case cases[] = {
      {"0x1F T 010 -0x10 +7", {31, "T", 8, 0xFFF0, 7}},
      {"0X1f T 0 0 0", {31, "T", 0, 0, 0}},
      // 08 is 0 and leaves its 8 to the next number.
      {"1 T 08 0 3", {1, "T", 0, 8, 0}},
      {"1 T 09 0 3", {1, "T", 0, 9, 0}},
      {"70000 T 65537 -1 0", {4464, "T", 1, 0xFFFF, 0}},
      {"-1 T 40000 0 -1", {-1, "T", -25536, 0, -1}},
      // A number ends at the first byte that is not its digit; the title needs no blank.
      {"12ab 8 0 2", {12, "ab", 8, 0, 2}},
      {"3T 8 0 2", {3, "T", 8, 0, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    expectHeader(readHeader(c.raw), c.header);
  }
}

TEST(HeaderLine, AFailedTokenLeavesItAndEveryLaterOneUnset) {
  struct Case {
    std::string_view raw;
    Header header;
  };
  // Reading does not resume after a failure: in "186 SAMPLE 8 X 4" the X fails as the reserved
  // number, and the 4 behind it is not taken as the field count. The zeros expected here are those
  // of a fresh definition.
  const Case cases[] = {
      {"186 SAMPLE 8 X 4\n", {186, "SAMPLE", 8, 0, 0}},
      {"186 SAMPLE 8 0\n", {186, "SAMPLE", 8, 0, 0}},
      {"186 SAMPLE - 8 0 4\n", {186, "SAMPLE", 0, 0, 0}},  // a sign then a blank
      {"186 SAMPLE 0x 8 0 4\n", {186, "SAMPLE", 0, 0, 0}},
      {"186 SAMPLE 8 0 0x", {186, "SAMPLE", 8, 0, 0}},
      {"186 SAMPLE\n", {186, "SAMPLE", 0, 0, 0}},
      {"186\n", {186, "", 0, 0, 0}},
      {"// 186 SAMPLE 8 0 4\n", {0, "", 0, 0, 0}},
      {"SAMPLE 186 8 0 4\n", {0, "", 0, 0, 0}},
      {"", {0, "", 0, 0, 0}},
      {"\n\n  \n", {0, "", 0, 0, 0}},
      {"186 SAMPLE\x1A 8 0 4\n", {186, "SAMPLE", 0, 0, 0}},  // Ctrl-Z hides the rest
      {"\x1A 186 SAMPLE 8 0 4\n", {0, "", 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    expectHeader(readHeader(c.raw), c.header);
  }
}

TEST(HeaderLine, AnUnopenedFileSetsNothingButAnEmptyTitle) {
  RecordDefinition definition;
  DefinitionReader unopened = DefinitionReader::unopened();
  definition.readHeaderLine(unopened);
  expectHeader(definition, {0, "", 0, 0, 0});
}

TEST(HeaderLine, UnreadNumbersKeepWhatTheyHeld) {
  struct Case {
    std::string_view raw;
    Header header;
  };
  // In the first case 5 and NEW replace 11 and OLD, then x fails as the record size, so 12 and 13
  // stay. In the second the id already fails, yet OLD is still emptied. The field count is not
  // preset and so remains 0.
  const Case cases[] = {
      {"5 NEW x", {5, "NEW", 12, 13, 0}},
      {"x", {11, "", 12, 13, 0}},  // a failure at or before the title empties it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    RecordDefinition definition;
    definition.id = 11;
    definition.recordSize = 12;
    definition.reserved = 13;
    storeText(definition.title, "OLD");
    // Called directly, since readHeader would begin with a fresh definition and lose the preset
    // values.
    readHeaderInto(c.raw, definition);
    expectHeader(definition, c.header);
  }
}

TEST(HeaderLine, TitleKeepsAtMost38BytesWithoutCuttingADoubleByteCharacter) {
  const std::string a37(37, 'A');
  const std::string me = "\x83\x81";  // a double-byte character whose second byte is 0x81
  std::string me19;
  // Nineteen characters of two bytes fill the 38 bytes exactly.
  for (int i = 0; i < 19; ++i) me19 += me;
  struct Case {
    std::string name;
    std::string word;
    std::string kept;
  };
  // When a lead byte would be the 38th byte its partner would be the 39th, so both go and 37 bytes
  // remain. The lead bytes tried lie in 0x81 to 0x9F and 0xE0 to 0xFC. Looking at the 38th byte
  // alone is not enough: in me19 it is 0x81 but ends a character. With one A in front, 18
  // characters reach byte 37 and the 19th would be cut, so 1 + 36 bytes stay. A word of just 38
  // bytes loses nothing, even if it ends in a lead byte.
  const Case cases[] = {
      {"38 bytes", a37 + "B", a37 + "B"},
      {"39 bytes", a37 + "BC", a37 + "B"},
      {"200 bytes", std::string(200, 'T'), std::string(38, 'T')},
      {"lead byte 0x82 as 38th", a37 + "\x82\xA0", a37},
      {"lead byte 0x81 as 38th", a37 + "\x81\x40", a37},
      {"lead byte 0x9F as 38th", a37 + "\x9F\x40", a37},
      {"lead byte 0xE0 as 38th", a37 + "\xE0\x40", a37},
      {"lead byte 0xFC as 38th", a37 + "\xFC\x40", a37},
      {"0x80 is no lead byte", a37 + "\x80\x40", a37 + "\x80"},
      {"0xA0 is no lead byte", a37 + "\xA0\x40", a37 + "\xA0"},
      {"0xDF is no lead byte", a37 + "\xDF\x40", a37 + "\xDF"},
      {"0xFD is no lead byte", a37 + "\xFD\x40", a37 + "\xFD"},
      {"character ends at 38th", std::string(36, 'A') + "\x82\xA0" + "B",
       std::string(36, 'A') + "\x82\xA0"},
      // Counted from the word's start: the 38th byte is the second byte of a character.
      {"second byte 0x81 as 38th", me19 + "B", me19},
      {"after one single byte", "A" + me19, std::string("A").append(me19, 0, 36)},
      {"38-byte title ending in a lead byte", a37 + "\x81", a37 + "\x81"},
      {"zero byte after a 38th lead byte", a37 + "\x81" + '\0' + "Z", a37 + "\x81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordDefinition definition = readHeader("186 " + c.word + " 8 0 4\n");
    EXPECT_EQ(textOf(definition.title), c.kept);
    // The whole word is consumed: the numbers after it are read.
    EXPECT_EQ(definition.recordSize, 8);
    EXPECT_EQ(definition.fieldCount, 4);
  }
}

TEST(HeaderLine, ShiftJisTitleIsStoredByteForByte) {
  // サンプル, and half-width katakana and the double-byte blank among other bytes.
  for (std::string_view title :
       {"\x83\x54\x83\x93\x83\x76\x83\x8B", "\xBB\xDD\xCC\xDF\xD9", "A\x81\x40Z\xFC\xFC"}) {
    // The double-byte blank 0x81 0x40 does not end the word as an ordinary blank would; the record
    // size read after it shows that.
    SCOPED_TRACE(title);
    RecordDefinition definition = readHeader("186 " + std::string(title) + " 8 0 4\n");
    EXPECT_EQ(textOf(definition.title), title);
    EXPECT_EQ(definition.recordSize, 8);
  }
}

TEST(HeaderLine, AZeroByteEndsTheStoredTitle) {
  // The s suffix keeps the zero byte and what follows it; as a plain literal the text would stop
  // after AB. CD is consumed with the word but not part of the title, so the next number read is
  // still 8.
  RecordDefinition definition = readHeader("186 AB\0CD 8 0 4\n"s);
  EXPECT_EQ(std::string(definition.title.data(), 3), "AB\0"s);
  EXPECT_EQ(textOf(definition.title), "AB");
  EXPECT_EQ(definition.recordSize, 8);
  EXPECT_EQ(definition.fieldCount, 4);
}

}  // namespace
}  // namespace rowsplit
