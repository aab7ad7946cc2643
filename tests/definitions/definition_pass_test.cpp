#include "definitions/definition_pass.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "definitions/definition_file.h"
#include "definitions/definition_reader.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "support/definition_text.h"
#include "support/memory_source.h"

namespace rowsplit {
namespace {

void expectSameEntry(const FieldDefinition& field, const FieldDefinition& expected) {
  EXPECT_EQ(field.number, expected.number);
  EXPECT_EQ(textOf(field.name), textOf(expected.name));
  EXPECT_EQ(static_cast<int>(field.kind), static_cast<int>(expected.kind));
  EXPECT_EQ(static_cast<int>(field.display), static_cast<int>(expected.display));
  EXPECT_EQ(field.width, expected.width);
  EXPECT_EQ(field.csv, expected.csv);
  EXPECT_EQ(field.length, expected.length);
  EXPECT_EQ(field.offset, expected.offset);
  EXPECT_EQ(field.bitPosition, expected.bitPosition);
}

// Sizes in which the file's bytes arrive: one at a time, in small pieces, and in the pass's own.
constexpr size_t kPieceSizes[] = {1, 2, 7, 300, SIZE_MAX};

// Reads `raw` in one pass, its bytes arriving in each of kPieceSizes, and checks the header and
// every entry against what the readers from the file's start give: readHeaderLine, and for each
// number its own readFieldLine search followed by the copy of the CSV flag.
void expectSameAsOneSearchPerField(const std::string& raw, uint16_t csv,
                                   std::span<const size_t> pieceSizes = kPieceSizes) {
  std::string text = testing::definitionText(raw);
  RecordDefinition header;
  DefinitionReader headerReader(text);
  header.readHeaderLine(headerReader);
  for (size_t pieceSize : pieceSizes) {
    SCOPED_TRACE(pieceSize);
    testing::MemorySource source(raw, pieceSize);
    ASSERT_TRUE(source.open());
    DefinitionFile file(source);
    DefinitionPass pass(file);
    RecordDefinition definition;
    definition.csv = csv;
    ASSERT_EQ(pass.readHeader(definition), DefinitionPass::Status::ok);
    EXPECT_EQ(definition.id, header.id);
    EXPECT_EQ(textOf(definition.title), textOf(header.title));
    EXPECT_EQ(definition.recordSize, header.recordSize);
    EXPECT_EQ(definition.reserved, header.reserved);
    ASSERT_EQ(definition.fieldCount, header.fieldCount);
    std::optional<FieldTable> table =
        FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
    if (!table) continue;  // a run stops here with the field-count message
    ASSERT_EQ(pass.readFields(definition, *table), DefinitionPass::Status::ok);
    for (int16_t i = 1; i <= definition.fieldCount; ++i) {
      SCOPED_TRACE(i);
      FieldEntry expected;
      expected.readFieldLine(DefinitionReader(text), i);
      expected.csv = static_cast<uint8_t>(csv);
      expectSameEntry((*table)[static_cast<uint16_t>(i)], expected);
    }
    if (table->size() > 0) expectSameEntry((*table)[0], FieldEntry());  // never loaded
  }
}

TEST(DefinitionPass, FillsEveryEntryAsItsOwnSearchWould) {
  struct Case {
    std::string name;
    std::string raw;
  };
  const Case cases[] = {
      {"worked example",
       "186 SAMPLE 8 0 4\n1 CODE CHAR 0 4 0 /C\n2 QTY INT16 4 2 0\n// 3 OLD INT8 6 1 0\n"
       "4 FLG BIT 7 3 5 /X\n"},
      {"duplicates, any order, comments",
       "1 T 8 0 5\n5 E INT8 0 1 0\n2 B CHAR 0 2 0 /C\n//1 X\n\n2 DUP INT8 0 1 0\n"
       "1 A INT16 0 2 0 /U3 /X\n3 C INT32 0 4 0 /S\n5 DUP INT8 0 1 0\n"},
      {"tokens running on", "1 T 8 0 3\n1 A INT8 0 1\n2 B INT16 1 2 0 /X\n3\nC\nBIT 0 1 7 /U1\n"},
      {"number forms",
       "1 T 8 0 9\n0x3 H CHAR 0 1 0\n03 O CHAR\n010 E INT8 0 1 0\n08 Z\n"
       "65539 W\n-3 N\n0 Z\n3FOO CHAR 0 1 0\n9"},
      {"blank first line", "\n5 TITLE 8 0 5\n1 A CHAR 0 1 0\n"},
      {"split header", "186 SAMPLE\n8 0 9\n1 A CHAR 0 1 0\n"},
      {"long lines", "1 T 8 0 8\n//" + std::string(252, 'x') + "7 LONG CHAR 0 1 0\n" + "5" +
                         std::string(254, '.') + "8 NEXT INT8 0 1 0\n" + "6 L" +
                         std::string(60, 'N') + " " + std::string(60, 'K') + " 1 2 3" +
                         std::string(60, ' ') + "/X\n"},
      {"failed tokens", "1 T 8 0 4\n1 A INT8 x 1 0\n2 B INT8 0 - 1\n3 C\n4 D CHAR 0 1 0x"},
      {"Ctrl-Z and CR LF", "1 T 8 0 3\r\n1 A CHAR 0 1 0 /C\r\n2 B\rC INT8 0 1 0\x1A\n3 C\n"},
      {"no field lines", "1 T 8 0 3\n"},
      {"field count 0", "1 T 8 0 0\n1 A CHAR 0 1 0\n"},
      {"field count -1", "1 T 8 0 -1\n1 A CHAR 0 1 0\n"},
      {"empty file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSameAsOneSearchPerField(c.raw, 0);
  }
}

// A definition file made of the pieces that steer the search: field numbers in every form,
// comments, blank lines, lines cut in 254-byte pieces, tokens that run on to the next line,
// numbers glued to words, carriage returns, repeated numbers.
std::string generatedDefinition(std::mt19937& random) {
  static const char* const kNumbers[] = {"1", "2",     "3",  "4",   "5",   "6",   "7",
                                         "8", "0x3",   "03", "010", "08",  "09",  "-3",
                                         "0", "65539", "+2", "0x",  "- 4", "0X7", "5x"};
  static const char* const kWords[] = {"A",     "NAME",     "TOOLONGNAME", "CHAR",  "INT8",
                                       "INT16", "INT32",    "BIT",         "FLOAT", "int8",
                                       "//",    "\x83\x41", "2",           "7Z",    "0x5"};
  static const char* const kRests[] = {"",         " /X",     "/U3",      " /S /C", " /x",
                                       " /X4 /U2", " \x83/X", " comment", "\r",     " /C255"};
  auto pick = [&](const auto& items) { return items[random() % std::size(items)]; };
  // Appending piece by piece: GCC 12 warns falsely about chains of std::string additions.
  std::string text = "1 T 8 0 ";
  text += std::to_string(random() % 9);
  text += '\n';
  int lines = static_cast<int>(random() % 12);
  for (int line = 0; line < lines; ++line) {
    switch (random() % 8) {
      case 0:
        text.append("// ").append(pick(kWords)).append("\n");
        break;
      case 1:
        text += '\n';
        break;
      case 2:
        // A long line: the scan goes on at its 255th byte.
        text.append(240 + random() % 30, 'x').append(pick(kNumbers)).append(" L CHAR 0 1 0\n");
        break;
      default: {
        text.append(pick(kNumbers)).append(random() % 4 == 0 ? "" : " ").append(pick(kWords));
        text.append(" ").append(pick(kWords));
        int numbers = static_cast<int>(random() % 5);  // fewer than 3 run on to the next line
        for (int n = 0; n < numbers; ++n) text.append(" ").append(std::to_string(random() % 20));
        text.append(pick(kRests)).append("\n");
      }
    }
  }
  if (random() % 5 == 0) text += pick(kNumbers);  // a number as the last token
  return text;
}

TEST(DefinitionPass, AgreesWithOneSearchPerFieldOnGeneratedFiles) {
  std::mt19937 random(2620);
  for (int i = 0; i < 400; ++i) {
    std::string raw = generatedDefinition(random);
    SCOPED_TRACE(raw);
    expectSameAsOneSearchPerField(raw, static_cast<uint16_t>(i % 2));
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(DefinitionPass, GivesEveryEntryTheLowByteOfTheCsvFlag) {
  const std::string raw = "1 T 8 0 3\n1 A CHAR 0 1 0\n3 C INT8 0 1 0\n";
  for (uint16_t csv : {0, 1, 0x0101, 0x0100}) {
    SCOPED_TRACE(csv);
    expectSameAsOneSearchPerField(raw, csv);
  }
}

TEST(DefinitionPass, AReadErrorIsReportedWhereverItComes) {
  const std::string raw = "1 T 8 0 2\n1 A CHAR 0 1 0\n2 B INT8 0 1 0\n";
  struct Case {
    size_t failAfter;
    DefinitionPass::Status header;
    DefinitionPass::Status fields;
  };
  const Case cases[] = {
      {0, DefinitionPass::Status::readError, DefinitionPass::Status::ok},
      {5, DefinitionPass::Status::readError, DefinitionPass::Status::ok},
      {12, DefinitionPass::Status::ok, DefinitionPass::Status::readError},
      {30, DefinitionPass::Status::ok, DefinitionPass::Status::readError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failAfter);
    testing::MemorySource source(raw, 4);
    source.failAfter(c.failAfter);
    ASSERT_TRUE(source.open());
    DefinitionFile file(source);
    DefinitionPass pass(file);
    RecordDefinition definition;
    ASSERT_EQ(pass.readHeader(definition), c.header);
    if (c.header != DefinitionPass::Status::ok) continue;
    std::optional<FieldTable> table = FieldTable::create(3);
    EXPECT_EQ(pass.readFields(definition, *table), c.fields);
  }
}

}  // namespace
}  // namespace rowsplit
