#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_sink.h"
#include "base/dos_output.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "support/recording_sink.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using ::rowsplit::testing::dosOutput;
using ::rowsplit::testing::StringSink;

const std::string kRule(71, '-');

// Leaves the field count and the field pointer alone, which is enough for the record set line. A
// test of the field names must set both before printing.
RecordDefinition recordSet(std::string_view title, int16_t id, int16_t recordSize, bool csv) {
  RecordDefinition definition;
  storeText(definition.title, title);
  definition.id = id;
  definition.recordSize = recordSize;
  definition.csv = csv ? 1 : 0;
  return definition;
}

// What one print call left behind. The result is the method's own return value: 0 for the record
// set line, the number of names listed for the field line.
struct Printed {
  std::string bytes;
  size_t writes;
  int16_t result;
};

Printed printRecordSetLine(const RecordDefinition& definition) {
  StringSink sink;
  DosOutput out(sink);
  int16_t result = definition.printRecordSetLine(out);
  // The sink is read while the DosOutput still exists and without a call to handOverLines, so the
  // tests also require that the finished lines have reached the sink when the print method
  // returns.
  return {sink.bytes, sink.writeCount, result};
}

Printed printFieldNames(const RecordDefinition& definition) {
  StringSink sink;
  DosOutput out(sink);
  int16_t result = definition.printFieldNames(out);
  return {sink.bytes, sink.writeCount, result};
}

TEST(RecordSetLine, TextModeWithRuleLine) {
  Printed printed = printRecordSetLine(recordSet("SAMPLE", 186, 8, false));
  EXPECT_EQ(printed.bytes, dosOutput("SAMPLE(186)recordsize:8\n" + kRule + "\n"));
  EXPECT_EQ(printed.result, 0);
  EXPECT_EQ(printed.writes, 2u);  // one per line
}

TEST(RecordSetLine, CsvModeHasFourCellsAndNoRuleLine) {
  Printed printed = printRecordSetLine(recordSet("SAMPLE", 186, 8, true));
  // The id is a quoted cell but the record size is a bare number, so 186 and 8 come out
  // differently.
  EXPECT_EQ(printed.bytes, dosOutput("\"SAMPLE\",\"186\",\"rec_size=\",8\n"));
  EXPECT_EQ(printed.result, 0);
  EXPECT_EQ(printed.writes, 1u);
}

TEST(RecordSetLine, NumbersAreWrittenWithTheirSignAndNoFill) {
  struct Case {
    std::string_view title;
    int16_t id;
    int16_t recordSize;
    std::string text;
    std::string csv;
  };
  // The ids include both ends of the int16_t range, -32768 and 32767. Five digits and a sign must
  // fit without being cut.
  const Case cases[] = {
      {"SAMPLE", -5, 8, "SAMPLE(-5)recordsize:8", "\"SAMPLE\",\"-5\",\"rec_size=\",8"},
      {"SAMPLE", 0, 1, "SAMPLE(0)recordsize:1", "\"SAMPLE\",\"0\",\"rec_size=\",1"},
      {"T", -32768, 21844, "T(-32768)recordsize:21844", "\"T\",\"-32768\",\"rec_size=\",21844"},
      {"T", 32767, 32767, "T(32767)recordsize:32767", "\"T\",\"32767\",\"rec_size=\",32767"},
      // An empty title writes nothing.
      {"", 1, 2, "(1)recordsize:2", "\"\",\"1\",\"rec_size=\",2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(printRecordSetLine(recordSet(c.title, c.id, c.recordSize, false)).bytes,
              dosOutput(c.text + "\n" + kRule + "\n"));
    EXPECT_EQ(printRecordSetLine(recordSet(c.title, c.id, c.recordSize, true)).bytes,
              dosOutput(c.csv + "\n"));
  }
}

TEST(RecordSetLine, TitleBytesPassUnchanged) {
  // Commas and quotes are not escaped in CSV mode; Shift-JIS bytes are copied.
  EXPECT_EQ(printRecordSetLine(recordSet("A,\"B\"", 7, 3, true)).bytes,
            dosOutput("\"A,\"B\"\",\"7\",\"rec_size=\",3\n"));
  EXPECT_EQ(printRecordSetLine(recordSet("A,\"B\"", 7, 3, false)).bytes,
            dosOutput("A,\"B\"(7)recordsize:3\n" + kRule + "\n"));
  // The title is stored as Shift-JIS bytes, and dosOutput converts the expected text to the same
  // encoding, so equal bytes show that the title was not converted a second time.
  EXPECT_EQ(printRecordSetLine(recordSet(testing::toShiftJis("売上"), 1, 4, false)).bytes,
            dosOutput("売上(1)recordsize:4\n" + kRule + "\n"));
  // The longest title, 38 bytes.
  std::string longest(38, 'T');
  EXPECT_EQ(printRecordSetLine(recordSet(longest, 1, 4, true)).bytes,
            dosOutput("\"" + longest + "\",\"1\",\"rec_size=\",4\n"));
}

// A field table filled as the field-line reader leaves it: entries with a number and a name,
// and entries without a definition line (number 0) whose name is left over.
struct Fields {
  struct Entry {
    int16_t number;
    std::string_view name;
  };

  Fields(int16_t fieldCount, std::vector<Entry> entries, bool csv)
      : table(*FieldTable::create(static_cast<uint16_t>(fieldCount + 1))) {
    // The definition points into the table's storage, so both are kept in one object. The table
    // has one entry more than the field count because element 0 is not a listed field.
    definition = recordSet("SAMPLE", 186, 8, csv);
    definition.fieldCount = fieldCount;
    definition.fields = table.first();
    for (size_t i = 0; i < entries.size(); ++i) {
      // Entry i of the list goes to element i + 1: with four entries, elements 1 to 4 are filled.
      // The list must not be longer than the field count given to the constructor.
      FieldEntry& entry = table[static_cast<uint16_t>(i + 1)];
      entry.number = entries[i].number;
      storeText(entry.name, entries[i].name);
    }
  }

  FieldTable table;
  RecordDefinition definition;
};

TEST(FieldNames, TextModeNamesEachFollowedByABlank) {
  // Field 3 has no definition line: no name, and the names after it close up.
  Fields fields(4, {{1, "CODE"}, {2, "QTY"}, {0, "GONE"}, {4, "FLG"}}, false);
  Printed printed = printFieldNames(fields.definition);
  EXPECT_EQ(printed.bytes, dosOutput("field:CODE QTY FLG \n" + kRule + "\n"));
  // Four fields are visited but only three have a number other than 0, and only those are counted.
  EXPECT_EQ(printed.result, 3);
  EXPECT_EQ(printed.writes, 2u);
}

TEST(FieldNames, CsvModeQuotesEachName) {
  Fields fields(4, {{1, "CODE"}, {2, "QTY"}, {0, "GONE"}, {4, "FLG"}}, true);
  Printed printed = printFieldNames(fields.definition);
  EXPECT_EQ(printed.bytes, dosOutput("\"field:\",\"CODE\",\"QTY\",\"FLG\"\n"));
  EXPECT_EQ(printed.result, 3);
  EXPECT_EQ(printed.writes, 1u);
}

TEST(FieldNames, NoListedFieldLeavesTheLabelAlone) {
  struct Case {
    int16_t fieldCount;
    std::vector<Fields::Entry> entries;
  };
  // Two ways to have nothing to list: no fields at all, and two fields whose number is 0 although
  // their names are filled in.
  const Case cases[] = {
      {0, {}},
      {2, {{0, "A"}, {0, "B"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fieldCount);
    Fields text(c.fieldCount, c.entries, false);
    Printed printed = printFieldNames(text.definition);
    EXPECT_EQ(printed.bytes, dosOutput("field:\n" + kRule + "\n"));
    EXPECT_EQ(printed.result, 0);
    Fields csv(c.fieldCount, c.entries, true);
    printed = printFieldNames(csv.definition);
    EXPECT_EQ(printed.bytes, dosOutput("\"field:\"\n"));
    EXPECT_EQ(printed.result, 0);
  }
}

TEST(FieldNames, NegativeFieldCountVisitsNoField) {
  Fields fields(3, {{1, "A"}, {2, "B"}, {3, "C"}}, false);
  // Set after construction, because the constructor sizes the table from the count and -1 would
  // ask for 0 entries.
  fields.definition.fieldCount = -1;
  Printed printed = printFieldNames(fields.definition);
  EXPECT_EQ(printed.bytes, dosOutput("field:\n" + kRule + "\n"));
  EXPECT_EQ(printed.result, 0);
}

TEST(FieldNames, OnlyEntriesUpToTheFieldCountAreListed) {
  Fields fields(3, {{1, "A"}, {2, "B"}, {3, "C"}}, false);
  // Entry 3 stays in the table with its number and name, so only the count can keep "C" out of the
  // line.
  fields.definition.fieldCount = 2;
  EXPECT_EQ(printFieldNames(fields.definition).bytes, dosOutput("field:A B \n" + kRule + "\n"));
}

TEST(FieldNames, NameBytesPassUnchanged) {
  std::string kanji = testing::toShiftJis("数量");  // 4 bytes
  Fields fields(3, {{1, "A,\"B"}, {2, kanji}, {3, ""}}, true);
  // An empty name with a nonzero number is still listed. It gives an empty pair of quotes here,
  // and in text mode a lone blank, hence the two blanks after the second name.
  EXPECT_EQ(printFieldNames(fields.definition).bytes,
            dosOutput("\"field:\",\"A,\"B\",\"数量\",\"\"\n"));
  Fields text(3, {{1, "A,\"B"}, {2, kanji}, {3, ""}}, false);
  EXPECT_EQ(printFieldNames(text.definition).bytes,
            dosOutput("field:A,\"B 数量  \n" + kRule + "\n"));
}

TEST(FieldNames, ReachTheSinkAsWritesOfEachPieceWouldInEveryBufferSize) {
  // Names of every length the name area keeps, so that a line of them outgrows the small
  // buffers and is cut wherever a buffer fills: before, inside and after a name's piece.
  const std::vector<Fields::Entry> entries = {{1, "A"},     {2, "BC"},   {0, "GONE"}, {4, ""},
                                              {5, "DEFGH"}, {6, "IJKL"}, {7, "MNO"}};
  for (bool csv : {false, true}) {
    // With its CR LF the names line takes 29 bytes in text mode and 43 in CSV mode, so the sizes
    // run from buffers it overflows many times to ones that hold it whole.
    for (size_t capacity = 2; capacity <= 48; ++capacity) {
      SCOPED_TRACE(::testing::Message() << "csv " << csv << " capacity " << capacity);
      Fields fields(7, entries, csv);
      testing::RecordingSink printed;
      DosOutput out(printed, capacity);
      // Seven entries less the one numbered 0. The entry with the empty name counts.
      EXPECT_EQ(fields.definition.printFieldNames(out), 6);
      // The same line made of one write per piece.
      testing::RecordingSink expected;
      DosOutput reference(expected, capacity);
      reference.write(csv ? "\"field:\"" : "field:");
      for (const Fields::Entry& entry : entries) {
        if (entry.number == 0) continue;
        reference.write(csv ? ",\"" : "");
        reference.write(entry.name);
        reference.write(csv ? "\"" : " ");
      }
      reference.endLine();
      if (!csv) {
        // At 71 bytes the rule is longer than the largest buffer tried, so text mode also covers a
        // single piece that cannot fit.
        reference.write(kRule);
        reference.endLine();
      }
      // Comparing the recorded writes, not just the joined bytes, makes a line cut at a different
      // place fail.
      EXPECT_EQ(printed.writes, expected.writes);
    }
  }
}

TEST(FieldNames, ANameEndsAtItsFirstZeroByte) {
  // Areas as a program may leave them: bytes after the first zero byte, and an area that holds
  // no zero byte at all, whose six bytes are the name.
  struct Case {
    std::array<char, FieldDefinition::kNameArea> area;
    std::string_view name;
  };
  const Case cases[] = {
      {{'A', '\0', 'X', 'Y', '\0', 'Z'}, "A"},    {{'\0', 'X', 'Y', 'Z', 'W', 'V'}, ""},
      {{'A', 'B', 'C', 'D', 'E', '\0'}, "ABCDE"}, {{'A', 'B', 'C', 'D', 'E', 'F'}, "ABCDEF"},
      {{'A', 'B', 'C', 'D', '\0', 'F'}, "ABCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    for (bool csv : {false, true}) {
      Fields fields(1, {{1, ""}}, csv);
      // The whole area is replaced directly, so that the bytes after the first zero byte are
      // exactly those of the case.
      fields.table[1].name = c.area;
      std::string line = csv ? "\"field:\",\"" + std::string(c.name) + "\"\n"
                             : "field:" + std::string(c.name) + " \n" + kRule + "\n";
      EXPECT_EQ(printFieldNames(fields.definition).bytes, dosOutput(line));
    }
  }
}

// An element class larger than FieldEntry: a table of them can be reached only through an
// elementAt that steps by their own size. Final, since the vector below destroys its elements,
// which clang warns of for a class with virtual functions and no virtual destructor that others
// may derive from.
class WideEntry final : public FieldEntry {
 public:
  // The pointer arithmetic uses the type of this, so index 2 lies two whole WideEntry objects
  // further on. The same sum on a FieldEntry pointer would land too early.
  FieldDefinition* elementAt(int16_t index) override { return this + index; }

  // Makes the element larger than its base class. With equal sizes, stepping by the base size
  // would find the right entries too and the test would prove nothing.
  char padding[40] = {};
};

TEST(FieldNames, ReachesTheEntriesThroughElementAtOfElementZero) {
  std::vector<WideEntry> table(4);
  const std::string_view names[] = {"", "ONE", "TWO", "THREE"};
  for (int16_t i = 1; i < 4; ++i) {
    table[static_cast<size_t>(i)].number = i;
    storeText(table[static_cast<size_t>(i)].name, names[i]);
  }
  RecordDefinition definition = recordSet("SAMPLE", 186, 8, false);
  definition.fieldCount = 3;
  // Only the address of element 0 is handed over, as a base class pointer. Indexing it directly
  // would step by the base size, so ONE, TWO and THREE appear only if the virtual call finds each
  // entry.
  definition.fields = &table[0];
  EXPECT_EQ(printFieldNames(definition).bytes, dosOutput("field:ONE TWO THREE \n" + kRule + "\n"));
}

}  // namespace
}  // namespace rowsplit
