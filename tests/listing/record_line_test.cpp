#include "listing/record_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dos_output.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "listing/warning_line.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using ::rowsplit::testing::dosOutput;
using ::rowsplit::testing::StringSink;
using Bytes = std::vector<uint8_t>;

const std::string kRule(71, '-');

struct FieldLine {
  int16_t number;  // 0: no definition line
  std::string_view name;
  FieldKind kind;
  uint16_t offset;
  uint16_t length;
  Display display = Display::none;
  uint8_t width = 0;
  uint16_t bitPosition = 0;
};

// A record definition and its field table, filled as the definition file's readers and the run
// sequence leave them: field i from fieldLines[i - 1], the CSV flag copied into every entry.
struct Definition {
  Definition(int16_t recordSize, std::vector<FieldLine> fieldLines, bool csv)
      : table(*FieldTable::create(static_cast<uint16_t>(fieldLines.size() + 1))) {
    storeText(definition.title, "SAMPLE");
    definition.id = 186;
    definition.recordSize = recordSize;
    definition.fieldCount = static_cast<int16_t>(fieldLines.size());
    definition.csv = csv ? 1 : 0;
    definition.fields = table.first();
    for (size_t i = 0; i < fieldLines.size(); ++i) {
      const FieldLine& line = fieldLines[i];
      FieldEntry& entry = table[static_cast<uint16_t>(i + 1)];
      entry.number = line.number;
      storeText(entry.name, line.name);
      entry.kind = line.kind;
      entry.offset = line.offset;
      entry.length = line.length;
      entry.display = line.display;
      entry.width = line.width;
      entry.bitPosition = line.bitPosition;
      entry.csv = static_cast<uint8_t>(definition.csv);
    }
  }

  FieldTable table;
  RecordDefinition definition;
};

// The sample record set: CODE CHAR 0 4 /C, QTY INT16 4 2, no line for field 3,
// FLG INT8 6 1 /X.
Definition sampleDefinition(bool csv) {
  return Definition(8,
                    {{1, "CODE", FieldKind::CHAR, 0, 4, Display::chars},
                     {2, "QTY", FieldKind::INT16, 4, 2},
                     {0, "", FieldKind::none, 0, 0},
                     {4, "FLG", FieldKind::INT8, 6, 1, Display::hex}},
                    csv);
}

// Lists `records` as the record loop does: one buffer of the record size that each record is
// read into (a short one over what the one before left), a record line for each, and the
// warning line after a short one.
std::string listing(Definition& d, const std::vector<Bytes>& records, StringSink& sink) {
  DosOutput out(sink);
  d.definition.printRecordSetLine(out);
  d.definition.printFieldNames(out);
  RecordLine line(d.definition, d.table);
  size_t recordSize = static_cast<size_t>(d.definition.recordSize);
  std::vector<uint8_t> buffer(recordSize, 0);
  int64_t number = 1;
  for (const Bytes& record : records) {
    std::copy(record.begin(), record.end(), buffer.begin());
    EXPECT_TRUE(line.write(number, RecordBytes(buffer), out));
    if (record.size() < recordSize) {
      EXPECT_TRUE(writeWarningLine(out, number, d.definition.recordSize,
                                   static_cast<int64_t>(record.size())));
    }
    ++number;
  }
  EXPECT_TRUE(out.handOverLines());
  return sink.bytes;
}

const std::vector<Bytes> kSampleRecords = {
    {0x41, 0x30, 0x30, 0x31, 0xD2, 0x04, 0x0A, 0x00},
    {0x42, 0x30, 0x30, 0x32, 0x2E, 0xFB, 0xFF, 0x00},
    {0x43, 0x30, 0x30, 0x33, 0x07, 0x00, 0x01},
};

// The lengths of the lines of `bytes`, each ended by CR LF, without the line end.
std::vector<size_t> lineLengths(const std::string& bytes) {
  std::vector<size_t> lengths;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lengths.push_back(end - start);
  }
  EXPECT_EQ(start, bytes.size()) << "the output does not end with a line end";
  return lengths;
}

TEST(Listing, SampleInTextMode) {
  Definition sample = sampleDefinition(false);
  StringSink sink;
  const std::string bytes = listing(sample, kSampleRecords, sink);
  EXPECT_EQ(bytes, dosOutput("SAMPLE(186)recordsize:8\n" + kRule +
                             "\n"
                             "field:CODE QTY FLG \n" +
                             kRule +
                             "\n"
                             "   1 A001  01234 0A\n"
                             "   2 B002 -01234 FF\n"
                             "   3 C003  00007 01\n"
                             "警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n"));
  EXPECT_EQ(lineLengths(bytes), (std::vector<size_t>{23, 71, 19, 71, 19, 19, 19, 64}));
  EXPECT_EQ(sink.writeCount, 8u);  // one write per line
}

TEST(Listing, SampleInCsvMode) {
  Definition sample = sampleDefinition(true);
  StringSink sink;
  const std::string bytes = listing(sample, kSampleRecords, sink);
  EXPECT_EQ(bytes, dosOutput("\"SAMPLE\",\"186\",\"rec_size=\",8\n"
                             "\"field:\",\"CODE\",\"QTY\",\"FLG\"\n"
                             "   1,\"A001\", 01234,\"0A\"\n"
                             "   2,\"B002\",-01234,\"FF\"\n"
                             "   3,\"C003\", 00007,\"01\"\n"
                             "警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n"));
  EXPECT_EQ(lineLengths(bytes), (std::vector<size_t>{28, 27, 23, 23, 23, 64}));
  EXPECT_EQ(sink.writeCount, 6u);
}

// One record line of `d` for `record`, numbered `number`.
std::string recordLine(Definition& d, const Bytes& record, int64_t number = 1) {
  StringSink sink;
  DosOutput out(sink);
  RecordLine line(d.definition, d.table);
  EXPECT_TRUE(line.write(number, RecordBytes(record), out));
  EXPECT_EQ(sink.writeCount, 0u);  // kept until handed over
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.writeCount, 1u);
  return sink.bytes;
}

TEST(RecordLine, NoListedFieldLeavesThePaddedNumberAlone) {
  for (bool csv : {false, true}) {
    SCOPED_TRACE(csv);
    Definition none(4, {}, csv);
    EXPECT_EQ(recordLine(none, {1, 2, 3, 4}), "   1\r\n");
    Definition undefined(4, {{0, "", FieldKind::none, 0, 0}, {0, "", FieldKind::none, 0, 0}}, csv);
    EXPECT_EQ(recordLine(undefined, {1, 2, 3, 4}), "   1\r\n");
  }
}

TEST(RecordLine, RecordNumberRightAlignedInFourPositions) {
  struct Case {
    int64_t number;
    std::string text;
    std::string csv;
  };
  const Case cases[] = {
      {1, "   1 0A", "   1,\"0A\""},          {9999, "9999 0A", "9999,\"0A\""},
      {10000, "10000 0A", "10000,\"0A\""},    {123456, "123456 0A", "123456,\"0A\""},
      {32768, "32768 0A", "32768,\"0A\""},    {0, "   0 0A", "   0,\"0A\""},
      {-1, "  -1 0A", "  -1,\"0A\""},         {-999, "-999 0A", "-999,\"0A\""},
      {-32768, "-32768 0A", "-32768,\"0A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Definition text(1, {{1, "FLG", FieldKind::INT8, 0, 1, Display::hex}}, false);
    EXPECT_EQ(recordLine(text, {0x0A}, c.number), c.text + "\r\n");
    Definition csv(1, {{1, "FLG", FieldKind::INT8, 0, 1, Display::hex}}, true);
    EXPECT_EQ(recordLine(csv, {0x0A}, c.number), c.csv + "\r\n");
  }
}

TEST(RecordLine, LineFeedInACharFieldBecomesCrLf) {
  const Bytes record = {'A', 0x0A, 'B', 0x0A};
  Definition text(4, {{1, "CODE", FieldKind::CHAR, 0, 4, Display::chars}}, false);
  EXPECT_EQ(recordLine(text, record), "   1 A\r\nB\r\n\r\n");
  Definition csv(4, {{1, "CODE", FieldKind::CHAR, 0, 4, Display::chars}}, true);
  EXPECT_EQ(recordLine(csv, record), "   1,\"A\r\nB\r\n\"\r\n");
  // In hexadecimal cells the byte is " A", no line feed.
  Definition hex(4, {{1, "CODE", FieldKind::CHAR, 0, 2, Display::hex}}, false);
  EXPECT_EQ(recordLine(hex, record), "   1 41 A\r\n");
  // Other control bytes pass unchanged.
  Definition control(2, {{1, "C", FieldKind::CHAR, 0, 2, Display::chars}}, false);
  EXPECT_EQ(recordLine(control, {0x1A, 0x0D}), "   1 \x1A\r\r\n");
}

TEST(RecordLine, CommasAndQuotesInFieldTextsAreNotEscaped) {
  Definition csv(4,
                 {{1, "A", FieldKind::CHAR, 0, 2, Display::chars},
                  {2, "B", FieldKind::CHAR, 2, 2, Display::chars}},
                 true);
  // The two fields hold the bytes ," and ", and come each in its quotes.
  EXPECT_EQ(recordLine(csv, {',', '"', '"', ','}),
            std::string("   1,") + "\",\"\"" + "," + "\"\",\"" + "\r\n");
  Definition text(4, {{1, "A", FieldKind::CHAR, 0, 4, Display::chars}}, false);
  EXPECT_EQ(recordLine(text, {',', '"', '"', ','}), "   1 ,\"\",\r\n");
}

TEST(RecordLine, FieldWithoutValueTextKeepsItsSeparator) {
  const Bytes record = {0x0A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0B};
  auto fields = [](Display middle) {
    return std::vector<FieldLine>{{1, "A", FieldKind::INT8, 0, 1, Display::hex},
                                  {2, "D", FieldKind::DOUBLE, 1, 8, middle},
                                  {3, "B", FieldKind::INT8, 9, 1, Display::hex}};
  };
  Definition text(10, fields(Display::none), false);
  EXPECT_EQ(recordLine(text, record), "   1 0A  0B\r\n");
  Definition csv(10, fields(Display::none), true);
  EXPECT_EQ(recordLine(csv, record), "   1,\"0A\",,\"0B\"\r\n");
  Definition quoted(10, fields(Display::hex), true);
  EXPECT_EQ(recordLine(quoted, record), "   1,\"0A\",\"\",\"0B\"\r\n");
}

TEST(RecordLine, ListsOnlyEntriesUpToTheFieldCount) {
  Definition d(2,
               {{1, "A", FieldKind::INT8, 0, 1, Display::hex},
                {2, "B", FieldKind::INT8, 1, 1, Display::hex}},
               false);
  d.definition.fieldCount = 1;
  EXPECT_EQ(recordLine(d, {0x0A, 0x0B}), "   1 0A\r\n");
  d.definition.fieldCount = 0;
  EXPECT_EQ(recordLine(d, {0x0A, 0x0B}), "   1\r\n");
}

TEST(RecordLine, CharWidthTakesTheLengthForEveryRecord) {
  Definition d(4, {{1, "C", FieldKind::CHAR, 0, 4, Display::chars, 2}}, false);
  StringSink sink;
  DosOutput out(sink);
  RecordLine line(d.definition, d.table);
  line.write(1, RecordBytes(Bytes{'A', 'B', 'C', 'D'}), out);
  line.write(2, RecordBytes(Bytes{'E', 'F', 'G', 'H'}), out);
  out.handOverLines();
  EXPECT_EQ(sink.bytes, "   1 AB\r\n   2 EF\r\n");
  EXPECT_EQ(d.table[1].length, 2);
}

// Fields whose texts are as long as they get: widths of 255, CHAR fields of line feeds only.
std::vector<FieldLine> longestFields() {
  return {{1, "C", FieldKind::CHAR, 0, 4, Display::chars, 255},
          {2, "X", FieldKind::CHAR, 0, 4, Display::hex, 255},
          {3, "I", FieldKind::INT32, 0, 4, Display::signed_, 255},
          {4, "H", FieldKind::INT32, 0, 4, Display::hex, 255},
          {5, "F", FieldKind::FLOAT, 0, 4, Display::none, 255},
          {6, "B", FieldKind::BIT, 0, 16, Display::hex, 255, 7},
          {7, "L", FieldKind::CHAR, 0, 300, Display::chars}};
}

TEST(RecordLine, LongestLineFitsMaxLineLengthInOneWrite) {
  // Line feeds only: every CHAR text is line feeds up to the record end, each of which becomes
  // two bytes, and blanks after it.
  const Bytes record = {0x0A, 0x0A, 0x0A, 0x0A};
  for (bool csv : {false, true}) {
    SCOPED_TRACE(csv);
    Definition d(4, longestFields(), csv);
    RecordLine line(d.definition, d.table);
    StringSink sink;
    DosOutput out(sink, line.maxLineLength());
    EXPECT_TRUE(line.write(123456, RecordBytes(record), out));
    EXPECT_TRUE(out.handOverLines());
    EXPECT_EQ(sink.writeCount, 1u);
    EXPECT_LE(sink.bytes.size(), line.maxLineLength());
    EXPECT_TRUE(sink.bytes.starts_with("123456"));
    EXPECT_TRUE(sink.bytes.ends_with("\r\n"));
  }
}

TEST(RecordLine, LineLongerThanTheOutputBufferArrivesWhole) {
  const Bytes record = {0xFF, 0xFF, 0x7F, 0x0A};
  Definition wide(4, longestFields(), true);
  std::string whole = recordLine(wide, record, 7);
  // An output buffer of one field's room: the line reaches the sink in pieces, unchanged.
  Definition d(4, longestFields(), true);
  RecordLine line(d.definition, d.table);
  StringSink sink;
  DosOutput out(sink, line.maxPieceLength());
  EXPECT_TRUE(line.write(7, RecordBytes(record), out));
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.bytes, whole);
  EXPECT_GT(sink.writeCount, 1u);
}

// Fields of every way of being written: texts taken from a byte's table (INT8, a BIT field within
// one byte, FLOAT in hex), texts formatted for each record, line feeds, an empty text.
std::vector<FieldLine> mixedFields() {
  return {{1, "I8", FieldKind::INT8, 0, 1},
          {2, "B4", FieldKind::BIT, 1, 4, Display::hex, 0, 5},
          {3, "FX", FieldKind::FLOAT, 2, 4, Display::hex, 1},
          {4, "TXT", FieldKind::CHAR, 3, 3, Display::chars},
          {0, "", FieldKind::none, 0, 0},
          {6, "I16", FieldKind::INT16, 6, 2, Display::signed_},
          {7, "U8", FieldKind::INT8, 8, 1, Display::unsigned_, 7},
          {8, "B9", FieldKind::BIT, 8, 9, Display::none, 0, 0},
          {9, "D", FieldKind::DOUBLE, 0, 8},
          {10, "CX", FieldKind::CHAR, 0, 2, Display::hex},
          {11, "LAST", FieldKind::INT8, 9, 1, Display::hex}};
}

// The record line as its parts make it: the number in four positions, then each listed field's
// separator and text from fieldText, every line feed as CR LF.
std::string composed(const std::vector<FieldLine>& fieldLines, bool csv, int64_t number,
                     const Bytes& record) {
  Definition d(static_cast<int16_t>(record.size()), fieldLines, csv);
  std::string digits = std::to_string(number);
  std::string line(digits.size() < 4 ? 4 - digits.size() : 0, ' ');
  line += digits;
  for (uint16_t i = 1; i <= fieldLines.size(); ++i) {
    FieldEntry& field = d.table[i];
    if (field.number == 0) continue;
    std::vector<char> text(field.maxTextLength() + 1);
    field.fieldText(RecordBytes(record), text.data());
    line += csv ? ',' : ' ';
    line += text.data();
  }
  return testing::dosLines(line + "\n");
}

TEST(RecordLine, EveryOutputBufferSizeGivesTheComposedLine) {
  const std::vector<Bytes> records = {
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0x0A, 0xB5, 0x42, 'A', '\n', 'B', 0x2E, 0xFB, 0x81, 0x0A},
      {0x7F, 0x5F, 0x0F, '\n', '\n', '\n', 0x00, 0x80, 0x01, 0x10},
  };
  for (bool csv : {false, true}) {
    Definition sizing(10, mixedFields(), csv);
    RecordLine sized(sizing.definition, sizing.table);
    // The line written in place at once, and field by field into buffers too small for it.
    for (size_t capacity : {DosOutput::kDefaultCapacity, sized.maxLineLength(),
                            sized.maxLineLength() - 1, sized.maxPieceLength()}) {
      SCOPED_TRACE(::testing::Message() << "csv " << csv << " capacity " << capacity);
      Definition d(10, mixedFields(), csv);
      RecordLine line(d.definition, d.table);
      StringSink sink;
      DosOutput out(sink, capacity);
      std::string expected;
      int64_t number = 9998;
      for (const Bytes& record : records) {
        EXPECT_TRUE(line.write(number, RecordBytes(record), out));
        expected += composed(mixedFields(), csv, number, record);
        ++number;
      }
      EXPECT_TRUE(out.handOverLines());
      EXPECT_EQ(sink.bytes, expected);
      if (capacity >= sized.maxLineLength()) {
        EXPECT_EQ(sink.writeCount, records.size());
      }
    }
  }
}

TEST(RecordLine, RunsOfFieldsShownAlikeEachShowTheirOwnBytes) {
  // Each writer after the first is made from the one before it: runs of fields that differ in
  // their offset alone, with entries without a line inside them, fields beyond the record's end
  // and back, and neighbours that differ in one thing each.
  const std::vector<FieldLine> fieldLines = {
      {1, "A", FieldKind::INT8, 0, 1},
      {2, "B", FieldKind::INT8, 1, 1},
      {0, "", FieldKind::none, 0, 0},
      {4, "C", FieldKind::INT8, 2, 1},
      {5, "D", FieldKind::INT8, 12, 1},
      {6, "E", FieldKind::INT8, 3, 1},
      {7, "F", FieldKind::INT8, 4, 1, Display::hex},
      {8, "G", FieldKind::INT8, 5, 1, Display::hex, 2},
      {9, "H", FieldKind::CHAR, 4, 2, Display::chars},
      {10, "I", FieldKind::CHAR, 6, 2, Display::chars},
      {11, "J", FieldKind::CHAR, 6, 3, Display::chars, 1},
      {12, "K", FieldKind::CHAR, 7, 1, Display::chars},
      {13, "L", FieldKind::CHAR, 8, 1, Display::chars},
      {14, "LL", FieldKind::CHAR, 8, 3, Display::chars},
      {15, "M", FieldKind::BIT, 9, 3, Display::none, 0, 7},
      {16, "N", FieldKind::BIT, 9, 3, Display::none, 0, 4},
      {17, "O", FieldKind::BIT, 10, 3, Display::none, 0, 4},
      {18, "P", FieldKind::INT16, 9, 2},
      {19, "Q", FieldKind::INT16, 10, 2},
      {20, "R", FieldKind::INT16, 11, 2},
      {21, "S", FieldKind::BIT, 10, 3, Display::hex, 0, 7},
      {22, "T", FieldKind::BIT, 10, 6, Display::hex, 0, 7},
  };
  const std::vector<Bytes> records = {
      {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 'a', 'b', 'c', 0xE3, 0x9C, 0xFF},
      {0xFF, 0xFE, 0x80, 0x7F, 0x0A, 0xA5, 'x', '\n', 'y', 0x1C, 0x63, 0x80},
  };
  for (bool csv : {false, true}) {
    SCOPED_TRACE(::testing::Message() << "csv " << csv);
    Definition d(12, fieldLines, csv);
    RecordLine line(d.definition, d.table);
    StringSink sink;
    DosOutput out(sink);
    std::string expected;
    int64_t number = 1;
    for (const Bytes& record : records) {
      // Bytes follow the record in memory, which a field beyond its end must not show.
      Bytes bytes = record;
      bytes.resize(record.size() + 8, 0xA5);
      EXPECT_TRUE(line.write(number, RecordBytes(bytes.data(), record.size()), out));
      expected += composed(fieldLines, csv, number, record);
      ++number;
    }
    EXPECT_TRUE(out.handOverLines());
    EXPECT_EQ(sink.bytes, expected);
  }
}

TEST(RecordLine, ReportsAFailedOutput) {
  Definition d(1, {{1, "FLG", FieldKind::INT8, 0, 1, Display::hex}}, false);
  RecordLine line(d.definition, d.table);
  StringSink sink(0);
  DosOutput out(sink);
  EXPECT_TRUE(line.write(1, RecordBytes(Bytes{0x0A}), out));  // kept, not yet refused
  EXPECT_FALSE(out.handOverLines());
  EXPECT_FALSE(line.write(2, RecordBytes(Bytes{0x0B}), out));
}

}  // namespace
}  // namespace rowsplit
