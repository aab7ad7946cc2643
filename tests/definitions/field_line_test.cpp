/*
 * Checks how the line of one wanted field number is found in a definition text and split into
 * number, name, kind, offset, length, bit position and option text. The helpers build on each
 * other: a body gets kHeader put in front, the raw text becomes a DefinitionReader, and the reader
 * fills a FieldEntry that expectField compares member by member. The LookupKind and
 * ParseDisplayOptions tests leave the reader out and call FieldDefinition directly, so a rule
 * about keywords or options can be told apart from one about lines. The tables mostly hold edge
 * cases: tokens crossing newlines, zero bytes, double-byte characters and lengths just below and
 * above a limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "definitions/definition_reader.h"
#include "definitions/field_definition.h"
#include "definitions/text_area.h"
#include "support/definition_text.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// Its newline matters: the search drops the first line unread, so a body appended here starts on
// the second line and its first number is a candidate.
constexpr std::string_view kHeader = "186 SAMPLE 8 0 9\n";

// A result of 0 does not mean that the field was found: a search without a matching line is
// expected to return 0 too. Callers tell the two apart by entry.number, which stays 0 when no line
// matched.
FieldEntry readFieldIn(const DefinitionReader& file, int16_t wanted) {
  FieldEntry entry;
  EXPECT_EQ(entry.readFieldLine(file, wanted), 0);
  return entry;
}

// Field `wanted` of the definition file whose bytes are `raw`.
FieldEntry readFieldOf(std::string_view raw, int16_t wanted) {
  std::string text = testing::definitionText(raw);
  return readFieldIn(DefinitionReader(text), wanted);
}

// Field `wanted` of a definition file whose header line is kHeader and whose later lines are
// `body`.
FieldEntry readField(std::string_view body, int16_t wanted) {
  // Joined as strings with their lengths, so a zero byte inside the body survives. A literal
  // holding one needs the s suffix, or the conversion to string_view would stop at that byte.
  return readFieldOf(std::string(kHeader) + std::string(body), wanted);
}

// What a field is expected to hold. The tables fill it by position, so the order of the members is
// part of every row. The name is a view: the text behind it has to live until expectField has
// returned.
struct Field {
  int16_t number;
  std::string_view name;
  FieldKind kind;
  uint16_t offset;
  uint16_t length;
  uint16_t bitPosition;
  Display display;
  uint8_t width;
};

// Uses EXPECT throughout, so one run reports every member that differs. The enums are cast to int
// to give plain numbers in a failure message. The entry's csv member is not compared here.
void expectField(const FieldDefinition& field, const Field& expected) {
  EXPECT_EQ(field.number, expected.number);
  EXPECT_EQ(textOf(field.name), expected.name);
  EXPECT_EQ(static_cast<int>(field.kind), static_cast<int>(expected.kind));
  EXPECT_EQ(field.offset, expected.offset);
  EXPECT_EQ(field.length, expected.length);
  EXPECT_EQ(field.bitPosition, expected.bitPosition);
  EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(expected.display));
  EXPECT_EQ(field.width, expected.width);
}

// An entry for which no line was found. The number 0 is what marks it, since an entry whose line
// stops right after its number also has an empty name, kind none and zeros.
constexpr Field kUndefined = {0, "", FieldKind::none, 0, 0, 0, Display::none, 0};

// The option text is the seventh part. /X carries no digits, so the width is 0, and csv is 0
// because no part of the line sets it.
TEST(FieldLine, ReadsAllSevenParts) {
  FieldEntry field = readField("3 PRICE INT16 4 2 0 /X\n", 3);
  expectField(field, {3, "PRICE", FieldKind::INT16, 4, 2, 0, Display::hex, 0});
  EXPECT_EQ(field.csv, 0);
}

// The search goes down the lines and takes the first whose leading number is the wanted one; later
// duplicates are not looked at. A line that starts with anything else, such as // or REM, has no
// leading number and is passed over, so comments need no syntax of their own. The number is
// compared as a whole: 10 and 11 do not match 1.
TEST(FieldLine, FirstLineWithTheWantedNumberWins) {
  struct Case {
    std::string_view name;
    std::string_view body;
    int16_t wanted;
    int16_t number;
    std::string_view fieldName;
  };
  const Case cases[] = {
      {"first of two", "2 AAA CHAR 0 1 0\n2 BBB CHAR 1 1 0\n", 2, 2, "AAA"},
      {"commented out", "//2 XXX CHAR 0 1 0\n2 BBB CHAR 1 1 0\n", 2, 2, "BBB"},
      {"only commented", "// 2 XXX CHAR 0 1 0\n1 AAA CHAR 0 1 0\n", 2, 0, ""},
      {"any comment text", "# 2 X\n; 2 Y\nREM 2 Z\n2 BBB INT8 0 1 0\n", 2, 2, "BBB"},
      {"any order", "3 CCC CHAR 0 1 0\n1 AAA CHAR 0 1 0\n2 BBB CHAR 0 1 0\n", 1, 1, "AAA"},
      {"blank lines between", "\n\n  \n\t\n1 AAA CHAR 0 1 0\n\n", 1, 1, "AAA"},
      {"indented", "   \t 1 AAA CHAR 0 1 0\n", 1, 1, "AAA"},
      {"other numbers passed over", "10 TEN CHAR 0 1 0\n11 ELV CHAR 0 1 0\n1 ONE CHAR\n", 1, 1,
       "ONE"},
      {"no such line", "1 AAA CHAR 0 1 0\n2 BBB CHAR 0 1 0\n", 5, 0, ""},
      {"no field lines", "", 1, 0, ""},
      {"hidden by Ctrl-Z", "1 AAA CHAR 0 1 0\x1A\n2 BBB CHAR 0 1 0\n", 2, 0, ""},
      {"last line without newline", "1 AAA CHAR 0 1 0\n2 BBB CHAR 0 1 0", 2, 2, "BBB"},
      {"the number runs on into the name", "3FOO CHAR 0 1 0\n", 3, 3, "FOO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldEntry field = readField(c.body, c.wanted);
    EXPECT_EQ(field.number, c.number);
    EXPECT_EQ(textOf(field.name), c.fieldName);
  }
}

// The prefix picks the base: 0x is hexadecimal and a leading 0 octal, so 010 is field 8 and not
// field 10. Only the low 16 bits count: 65539 - 65536 = 3. A sign must touch its digits, and 0x
// without digits is no number.
TEST(FieldLine, NumberFormsAsFieldNumbers) {
  struct Case {
    std::string_view line;
    int16_t wanted;
    bool defines;
  };
  const Case cases[] = {
      {"0x3 F CHAR 0 1 0", 3, true},  {"0X3 F CHAR 0 1 0", 3, true},
      {"03 F CHAR 0 1 0", 3, true},   {"+3 F CHAR 0 1 0", 3, true},
      {"010 F CHAR 0 1 0", 8, true},  {"010 F CHAR 0 1 0", 10, false},
      {"08 F CHAR 0 1 0", 8, false},  // 0, and the rest of the line is passed over
      {"09 F CHAR 0 1 0", 9, false},  {"65539 F CHAR 0 1 0", 3, true},
      {"-3 F CHAR 0 1 0", 3, false},  {"-1 F CHAR 0 1 0", 1, false},
      {"0 F CHAR 0 1 0", 1, false},   {"00 F CHAR 0 1 0", 1, false},
      {"- 3 F CHAR 0 1 0", 3, false}, {"0x F CHAR 0 1 0", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FieldEntry field = readField(std::string(c.line) + "\n", c.wanted);
    if (c.defines) {
      expectField(field, {c.wanted, "F", FieldKind::CHAR, 0, 1, 0, Display::none, 0});
    } else {
      // Only the number is checked, as it alone says that nothing was defined.
      EXPECT_EQ(field.number, 0);
    }
  }
}

// In octal, 08 is read as 0 and stops before the 8. That left-over 8 must not be taken as a new
// field number: it would give a field F at offset 0. G at offset 2 shows that the rest of the line
// was dropped and the search went on at the next one.
TEST(FieldLine, ALineOf08DefinesNothingButTheNextLineIsStillRead) {
  FieldEntry field = readField("08 F CHAR 0 1 0\n8 G INT8 2 1 0\n", 8);
  expectField(field, {8, "G", FieldKind::INT8, 2, 1, 0, Display::none, 0});
}

// One line is dropped before the search, whatever it holds. In the split header, "8 0 2" is
// therefore read like a field line: number 8, name "0".
TEST(FieldLine, TheHeaderLineIsAlwaysTheFirstPhysicalLine) {
  struct Case {
    std::string_view name;
    std::string_view raw;
    int16_t wanted;
    int16_t number;
    std::string_view fieldName;
  };
  const Case cases[] = {
      // The header's id is never a field number...
      {"header skipped", "5 TITLE 8 0 2\n1 A CHAR 0 1 0\n", 5, 0, ""},
      // ...unless a blank first line makes the header line a candidate.
      {"blank first line", "\n5 TITLE 8 0 2\n1 A CHAR 0 1 0\n", 5, 5, "TITLE"},
      // A header line split over two lines: its second line is a candidate.
      {"split header", "186 SAMPLE\n8 0 2\n1 A CHAR 0 1 0\n", 8, 8, "0"},
      {"split header, field 1", "186 SAMPLE\n8 0 2\n1 A CHAR 0 1 0\n", 1, 1, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldEntry field = readFieldOf(c.raw, c.wanted);
    EXPECT_EQ(field.number, c.number);
    EXPECT_EQ(textOf(field.name), c.fieldName);
  }
}

// Up to the bit position a newline is whitespace like any other, so the parts may be spread over
// several lines, with blank ones between them.
TEST(FieldLine, TokensRunOnIntoTheFollowingLines) {
  expectField(readField("1\nCODE\n\nCHAR\n0\n  4\n0 /C3\n", 1),
              {1, "CODE", FieldKind::CHAR, 0, 4, 0, Display::chars, 3});
}

TEST(FieldLine, AMissingBitPositionTakesTheNextLinesFirstNumber) {
  const std::string_view body = "1 A INT8 0 1\n2 B INT16 1 2 0 /X\n";
  // Field 1 takes 2 as its bit position and the rest of line 2 as its option text.
  expectField(readField(body, 1), {1, "A", FieldKind::INT8, 0, 1, 2, Display::hex, 0});
  expectField(readField(body, 2), {2, "B", FieldKind::INT16, 1, 2, 0, Display::hex, 0});
}

// The bit position ends at the first byte that is no digit, here the slash, and that byte already
// belongs to the option text. No space is needed between them.
TEST(FieldLine, OptionTextStartsRightAfterTheBitPosition) {
  expectField(readField("1 A INT8 0 1 0/X2\n", 1),
              {1, "A", FieldKind::INT8, 0, 1, 0, Display::hex, 2});
}

// Unlike the parts before it, the option text does not run on into the next line. Here it is a
// single space, so the /X2 below goes unseen.
TEST(FieldLine, OptionTextEndsAtTheNewline) {
  expectField(readField("1 A INT8 0 1 0 \n/X2\n", 1),
              {1, "A", FieldKind::INT8, 0, 1, 0, Display::none, 0});
}

// Without the stop at the zero byte, /X4 would be seen and would decide, as /X goes before /U.
TEST(FieldLine, AZeroByteEndsTheOptionText) {
  expectField(readField("1 A INT16 0 2 0 /U2\0/X4\n"s, 1),
              {1, "A", FieldKind::INT16, 0, 2, 0, Display::unsigned_, 2});
}

// The limit counts from the byte after the bit position and can cut an option or its number in
// two. With 45 dots before /X123, the slash is byte 46, X is 47, and 1 and 2 are 48 and 49; the 3
// is lost and the width becomes 12.
TEST(FieldLine, OnlyTheFirst49BytesOfTheOptionTextAreSeen) {
  struct Case {
    std::string name;
    std::string optionText;
    Display display;
    uint8_t width;
  };
  const Case cases[] = {
      {"option in bytes 48 and 49", std::string(47, '.') + "/X", Display::hex, 0},
      {"second byte is the 50th", std::string(48, '.') + "/X", Display::none, 0},
      {"first byte is the 50th", std::string(49, '.') + "/X", Display::none, 0},
      {"width digits beyond", std::string(45, '.') + "/X123", Display::hex, 12},
      {"an earlier option still decides", "/U5" + std::string(45, '.') + "/X", Display::unsigned_,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No space is put before the option text, so its first byte is byte 1 and the counts in the
    // table are exact.
    FieldEntry field = readField("1 A INT16 0 2 0" + c.optionText + "\n", 1);
    EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(c.display));
    EXPECT_EQ(field.width, c.width);
  }
}

// Reading stops at the first part that cannot be read. The parts before it keep their values and
// the later ones stay at zero, even if they could be read: in "INT16 x 2 0 /X" the x fails, so
// neither the length 2 nor /X is taken.
TEST(FieldLine, AFailedTokenLeavesTheLaterOnesUnset) {
  struct Case {
    std::string_view body;
    Field field;
  };
  const Case cases[] = {
      {"4 NAME INT16 x 2 0 /X\n", {4, "NAME", FieldKind::INT16, 0, 0, 0, Display::none, 0}},
      {"4 NAME CHAR 1 - 2 0 /C\n", {4, "NAME", FieldKind::CHAR, 1, 0, 0, Display::none, 0}},
      {"4 NAME BIT 1 2 0x /X\n", {4, "NAME", FieldKind::BIT, 1, 2, 0, Display::none, 0}},
      {"4 NAME BIT 1 2 0x", {4, "NAME", FieldKind::BIT, 1, 2, 0, Display::none, 0}},
      {"4 NAME INT16 4 2 0", {4, "NAME", FieldKind::INT16, 4, 2, 0, Display::none, 0}},
      {"4 NAME INT16 4 2", {4, "NAME", FieldKind::INT16, 4, 2, 0, Display::none, 0}},
      {"4 NAME", {4, "NAME", FieldKind::none, 0, 0, 0, Display::none, 0}},
      // The number is the file's last token: the entry still counts as defined.
      {"4", {4, "", FieldKind::none, 0, 0, 0, Display::none, 0}},
      {"4\n\n", {4, "", FieldKind::none, 0, 0, 0, Display::none, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    expectField(readField(c.body, 4), c.field);
  }
}

// An unknown kind is not a failed part: it gives kind none and reading goes on. In "1 A 3 4 5 6
// /X" the 3 is taken as the kind word, so the offset is 4, the length 5 and the bit position 6.
// The word is consumed up to the next whitespace, however long, but compared only up to a zero
// byte, so CHAR, zero, XY still counts as CHAR.
TEST(FieldLine, AKindWordThatIsNoKeywordStillReadsTheRestOfTheLine) {
  struct Case {
    std::string line;
    Field field;
  };
  const Case cases[] = {
      {"1 A int8 3 4 5 /U2", {1, "A", FieldKind::none, 3, 4, 5, Display::unsigned_, 2}},
      {"1 A WORD 3 4 5 /S", {1, "A", FieldKind::none, 3, 4, 5, Display::signed_, 0}},
      {"1 A 3 4 5 6 /X", {1, "A", FieldKind::none, 4, 5, 6, Display::hex, 0}},
      {"1 A " + std::string(60, 'C') + " 3 4 5 /C",
       {1, "A", FieldKind::none, 3, 4, 5, Display::chars, 0}},
      {"1 A CHAR\0XY 3 4 5 /C"s, {1, "A", FieldKind::CHAR, 3, 4, 5, Display::chars, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    expectField(readField(c.line + "\n", 1), c.field);
  }
}

// A lead byte in fifth place is dropped when its second byte would be cut off, so ABCD followed by
// 0x82 0xA0 keeps 4 bytes. If the word ends at that lead byte, nothing is cut and it stays.
// Half-width katakana are single bytes and count one each.
TEST(FieldLine, NameKeepsAtMost5BytesWithoutCuttingADoubleByteCharacter) {
  struct Case {
    std::string name;
    std::string word;
    std::string kept;
  };
  const Case cases[] = {
      {"5 bytes", "PRICE", "PRICE"},
      {"6 bytes", "PRICES", "PRICE"},
      {"60 bytes", std::string(60, 'N'), "NNNNN"},
      {"5th byte leads a character", "ABCD\x82\xA0", "ABCD"},
      {"three characters", "\x82\xA0\x82\xA2\x82\xA4", "\x82\xA0\x82\xA2"},
      {"character ends at the 5th byte", "ABC\x82\xA0Z", "ABC\x82\xA0"},
      // Counted from the word's start: the 0x81 at the 5th byte ends a character.
      {"second byte 0x81 as the 5th", "A\x83\x81\x83\x81Z", "A\x83\x81\x83\x81"},
      {"5 bytes ending in a lead byte", "ABCD\x81", "ABCD\x81"},
      {"half-width katakana", "\xBA\xB0\xC4\xDE\xB1\xB2", "\xBA\xB0\xC4\xDE\xB1"},
      {"zero byte", "A\0BCD"s, "A"},
      // The word ends at its zero byte, so the lead byte before it starts no character.
      {"zero byte after a lead byte", "ABCD\x81\0Z"s, "ABCD\x81"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole word is consumed: the kind and everything after it are read.
    expectField(readField("1 " + c.word + " CHAR 2 3 0 /C\n", 1),
                {1, c.kept, FieldKind::CHAR, 2, 3, 0, Display::chars, 0});
  }
}

// A skipped line is dropped in pieces that end at a newline or after 254 bytes. What follows a
// full piece is treated like the start of a line, so a number there can match in the middle of a
// long comment. Two full pieces make 508 bytes, which is why the 509th byte matches as well.
TEST(FieldLine, SkippedLinesAreConsumedIn254BytePieces) {
  // With the two slashes this makes 254 bytes, exactly one piece.
  const std::string x252(252, 'x');
  struct Case {
    std::string name;
    std::string body;
    int16_t number;
  };
  const Case cases[] = {
      // The line's first piece is its bytes 1 to 254; the scan goes on at its 255th byte.
      {"number at the 255th byte", "//" + x252 + "7 LONG CHAR 0 1 0\n", 7},
      {"number at the 254th byte", "//" + x252.substr(1) + "7 LONG CHAR 0 1 0\n", 0},
      {"number at the 256th byte", "//" + x252 + "x7 LONG CHAR 0 1 0\n", 0},
      {"number at the 509th byte", "//" + x252 + std::string(254, 'y') + "7 LONG CHAR 0 1 0\n", 7},
      // A skipped line's first piece starts after its number.
      {"after a number, at the 256th", std::string("5").append(254, '.') + "7 LONG CHAR 0 1 0\n",
       7},
      {"after a number, at the 255th", std::string("5").append(253, '.') + "7 LONG CHAR 0 1 0\n",
       0},
      // 253 bytes and the newline are one piece; 254 bytes leave the newline as whitespace.
      {"253 bytes", "//" + std::string(251, 'x') + "\n7 LONG CHAR 0 1 0\n", 7},
      {"254 bytes", "//" + x252 + "\n7 LONG CHAR 0 1 0\n", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldEntry field = readField(c.body, 7);
    EXPECT_EQ(field.number, c.number);
    if (c.number != 0) {
      EXPECT_EQ(textOf(field.name), "LONG");
    }
  }
}

// The padding makes the header exactly one piece long, so "3 HDR" is a candidate although it
// stands on the first physical line.
TEST(FieldLine, ALongHeaderLineIsSkippedIn254BytePiecesToo) {
  std::string header = "186 SAMPLE 8 0 4";
  header.resize(254, ' ');
  FieldEntry field = readFieldOf(header + "3 HDR CHAR 0 1 0\n1 A CHAR 0 1 0\n", 3);
  EXPECT_EQ(field.number, 3);
  EXPECT_EQ(textOf(field.name), "HDR");
}

// The sample mixes a commented-out field, a blank line, a missing number 4, a bit position taken
// from the next line and a last line without newline, so that a carriage return could do harm at
// each of these places.
TEST(FieldLine, CrLfFileReadsLikeTheLfFile) {
  const std::string_view lf =
      "186 SAMPLE 8 0 6\n"
      "1 CODE CHAR 0 4 0 /C\n"
      "// 2 OLD INT8 0 1 0\n"
      "\n"
      "2 QTY INT16 4 2 0 /X4\n"
      "3 FLG BIT 6 3\n"
      "2 /U\n"
      "5 LAST INT32 0 4 0\n"
      "6";
  std::string crlf;
  for (char c : lf) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::string lfText = testing::definitionText(lf);
  std::string crlfText = testing::definitionText(crlf);
  // One reader serves all the searches. Field 3 is read again after the searches for 4 to 6, so a
  // search must start from the top and not where the last one ended.
  DefinitionReader lfFile(lfText);
  DefinitionReader crlfFile(crlfText);
  for (int16_t i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    FieldEntry expected = readFieldIn(lfFile, i);
    FieldEntry field = readFieldIn(crlfFile, i);
    expectField(field, {expected.number, textOf(expected.name), expected.kind, expected.offset,
                        expected.length, expected.bitPosition, expected.display, expected.width});
  }
  // Compared with fixed values as well, since the loop would also pass if both files were read
  // wrongly in the same way. Field 3 has no bit position of its own: it takes the 2 of the next
  // line, and /U becomes its option.
  expectField(readFieldIn(crlfFile, 3), {3, "FLG", FieldKind::BIT, 6, 3, 2, Display::unsigned_, 0});
  expectField(readFieldIn(crlfFile, 6), {6, "", FieldKind::none, 0, 0, 0, Display::none, 0});
}

// Calls readFieldLine directly rather than through readFieldIn, so the returned value is not
// checked here, only the state of the entry.
TEST(FieldLine, NoFileOrNoLineLeavesTheEntryUndefinedWithKindNone) {
  struct Case {
    std::string_view name;
    DefinitionReader file;
  };
  const Case cases[] = {
      {"unopened", DefinitionReader::unopened()},
      {"empty", DefinitionReader("")},
      {"header only", DefinitionReader("186 SAMPLE 8 0 1")},
      {"no line for 1", DefinitionReader("186 SAMPLE 8 0 1\n2 B CHAR 0 1 0\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FieldEntry field;
    field.kind = FieldKind::INT8;  // the search starts by setting it to none
    field.readFieldLine(c.file, 1);
    expectField(field, kUndefined);
  }
}

// The word is neither trimmed nor cut to a keyword: " CHAR" and CHARS give none. A zero byte ends
// it, so BCD, zero, X is BCD.
TEST(LookupKind, MatchesTheKeywordsExactlyWithCase) {
  struct Case {
    std::string word;
    FieldKind kind;
  };
  const Case cases[] = {
      {"CHAR", FieldKind::CHAR},     {"INT8", FieldKind::INT8},       {"INT16", FieldKind::INT16},
      {"INT32", FieldKind::INT32},   {"BIT", FieldKind::BIT},         {"FLOAT", FieldKind::FLOAT},
      {"DOUBLE", FieldKind::DOUBLE}, {"LDOUBLE", FieldKind::LDOUBLE}, {"BCD", FieldKind::BCD},
      {"char", FieldKind::none},     {"Int8", FieldKind::none},       {"CHARS", FieldKind::none},
      {"CHA", FieldKind::none},      {"INT", FieldKind::none},        {"INT64", FieldKind::none},
      {" CHAR", FieldKind::none},    {"", FieldKind::none},           {"BCD\0X"s, FieldKind::BCD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    FieldDefinition field;
    // Set to a real kind first, so that an unknown word has to overwrite it with none; the result
    // is both returned and stored.
    field.kind = FieldKind::INT32;
    EXPECT_EQ(static_cast<int>(field.lookupKind(c.word)), static_cast<int>(c.kind));
    EXPECT_EQ(static_cast<int>(field.kind), static_cast<int>(c.kind));
  }
}

// The place of an option in the text does not matter, only its rank. The width comes from the
// option that decides and is not borrowed from another: /U3 /X gives hex with width 0. Widths are
// decimal, so 010 is 10 here, though it is 8 as a field number. They keep the low 8 bits: 300 -
// 256 = 44, and -3 becomes 253.
TEST(ParseDisplayOptions, OptionsAndWidthsInOrderOfPrecedence) {
  struct Case {
    std::string text;
    Display display;
    uint8_t width;
  };
  const Case cases[] = {
      {"/U", Display::unsigned_, 0},
      {"/S", Display::signed_, 0},
      {"/X", Display::hex, 0},
      {"/C", Display::chars, 0},
      {" comment /S1 here", Display::signed_, 1},
      {"//X", Display::hex, 0},
      // The latest in the order /U, /S, /X, /C decides, with its own number.
      {" /X4 /U2", Display::hex, 4},
      {" /U2 /X4", Display::hex, 4},
      {"/U3 /X", Display::hex, 0},
      {"/S /C", Display::chars, 0},
      {"/X4 /S2", Display::hex, 4},
      {"/S2 /X4", Display::hex, 4},
      {"/C5 /S2", Display::chars, 5},
      {"/C /X9 /S /U", Display::chars, 0},
      {"/X2 /X7", Display::hex, 2},  // the first occurrence counts
      // Widths: decimal, after whitespace and one sign, low 8 bits.
      {"/U 7", Display::unsigned_, 7},
      {"/U\t\v 7", Display::unsigned_, 7},
      {"/U010", Display::unsigned_, 10},
      {"/U300", Display::unsigned_, 44},
      {"/U-1", Display::unsigned_, 255},
      {"/U -3", Display::unsigned_, 253},
      {"/U+5", Display::unsigned_, 5},
      {"/U- 5", Display::unsigned_, 0},
      {"/U0x10", Display::unsigned_, 0},
      {"/U12ab", Display::unsigned_, 12},
      {"/U4294967297", Display::unsigned_, 1},
      {"comment /X", Display::hex, 0},  // at the very end
      {"/Xw", Display::hex, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FieldDefinition field;
    EXPECT_EQ(field.parseDisplayOptions(c.text), 0);
    EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(c.display));
    EXPECT_EQ(field.width, c.width);
  }
}

// The preset values must survive, so the parser may write only once it has found an option.
// Letters match in upper case alone and must follow the slash at once.
TEST(ParseDisplayOptions, NoOptionLeavesDisplayAndWidthAsTheyWere) {
  for (std::string text : {"", "/", "X", "/x4 /u /s /c", "\\X", "/ X", "UX", "/D /F /A"}) {
    SCOPED_TRACE(text);
    FieldDefinition field;
    field.display = Display::signed_;
    field.width = 9;
    field.parseDisplayOptions(text);
    EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(Display::signed_));
    EXPECT_EQ(field.width, 9);
  }
}

// The text has to be walked character by character from its start, as a plain search for "/X"
// would also match inside a pair. In 0x81 /X/X3 the first slash belongs to 0x81, X stands alone,
// and the second /X gives width 3. A lead byte at the very end has no second byte to skip. Rows
// without a match expect none and 0, the values a new field starts with.
TEST(ParseDisplayOptions, NoMatchStartsAtTheSecondByteOfADoubleByteCharacter) {
  struct Case {
    std::string text;
    Display display;
    uint8_t width;
  };
  const Case cases[] = {
      {"\x81/X", Display::none, 0},  // 0x81 0x2F is one character, and X stands alone
      {"\x9F/X", Display::none, 0},
      {"\xE0/X", Display::none, 0},
      {"\xFC/X", Display::none, 0},
      {"\x81/X /U5", Display::unsigned_, 5},
      {"\x81/X/X3", Display::hex, 3},
      {"\x82\xA0/X2", Display::hex, 2},
      // A second byte in the lead-byte range ends its character: the search goes on after it.
      {"\x83\x81/X2", Display::hex, 2},
      {"\x83\x81\x83\x81/C", Display::chars, 0},
      {"A\x81/U/S1", Display::signed_, 1},
      // Single-byte characters from 0x80 up.
      {"\x80/X", Display::hex, 0},
      {"\xA0/X", Display::hex, 0},
      {"\xDF/X", Display::hex, 0},
      {"\xFD/X", Display::hex, 0},
      {"\x81", Display::none, 0},
  };
  for (const Case& c : cases) {
    // PrintToString escapes the bytes that are not plain text, so the trace stays readable.
    SCOPED_TRACE(::testing::PrintToString(c.text));
    FieldDefinition field;
    field.parseDisplayOptions(c.text);
    EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(c.display));
    EXPECT_EQ(field.width, c.width);
  }
}

// The parser gets the whole string with its length, including what follows the zero byte, so it
// has to stop there by itself and cannot rely on the line reader.
TEST(ParseDisplayOptions, AZeroByteEndsTheText) {
  FieldDefinition field;
  field.parseDisplayOptions("/U2\0/X4"s);
  EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(Display::unsigned_));
  EXPECT_EQ(field.width, 2);
}

}  // namespace
}  // namespace rowsplit
