#include "definitions/definition_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definition_reader.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/pass_observer.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "definitions/text_mode_file.h"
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
  // Entry i as its own search fills it, the same for every piece size. An array, not a vector,
  // whose destruction of each element clang warns of for a class with virtual functions and no
  // virtual destructor.
  auto expected = std::make_unique<FieldEntry[]>(
      static_cast<size_t>(std::max<int16_t>(header.fieldCount, 0)) + 1);
  for (int16_t i = 1; i <= header.fieldCount; ++i) {
    FieldEntry& entry = expected[static_cast<size_t>(i)];
    entry.readFieldLine(DefinitionReader(text), i);
    entry.csv = static_cast<uint8_t>(csv);
  }
  for (size_t pieceSize : pieceSizes) {
    SCOPED_TRACE(pieceSize);
    testing::MemorySource source(raw, pieceSize);
    ASSERT_TRUE(source.open());
    TextModeFile file(source);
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
      expectSameEntry((*table)[static_cast<uint16_t>(i)], expected[static_cast<size_t>(i)]);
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
      // Field 1's parts are the whole of the next line, which is field 2's line as well.
      {"parts on the next line", "1 T 8 0 2\n1\n2 B 4 5 6\n"},
      {"number forms",
       "1 T 8 0 9\n0x3 H CHAR 0 1 0\n03 O CHAR\n010 E INT8 0 1 0\n08 Z\n"
       "65539 W\n-3 N\n0 Z\n3FOO CHAR 0 1 0\n9"},
      {"blank first line", "\n5 TITLE 8 0 5\n1 A CHAR 0 1 0\n"},
      {"split header", "186 SAMPLE\n8 0 9\n1 A CHAR 0 1 0\n"},
      {"long lines", "1 T 8 0 8\n//" + std::string(252, 'x') + "7 LONG CHAR 0 1 0\n" + "5" +
                         std::string(254, '.') + "8 NEXT INT8 0 1 0\n" + "6 L" +
                         std::string(60, 'N') + " " + std::string(60, 'K') + " 1 2 3" +
                         std::string(60, ' ') + "/X\n"},
      // Field 1's reader reads "2B" as its name where the scan, cut inside the blanks, finds
      // number 2: from "C" on the two readers stand at one place in one step.
      {"readers that meet", "1 T 8 0 2\n1" + std::string(300, ' ') + "2B C 0 1 0 /X\n"},
      // Field 1's reader reads "2" and "3B" as name and kind where fields 2 and 3 stand at the
      // kind word: one place in two steps, of which only one joins.
      {"readers at one place in other steps",
       "1 T 8 0 3\n1" + std::string(300, ' ') + "2" + std::string(300, ' ') + "3B C 0 1 0\n"},
      // Every reader waits inside the word across the pieces it spans, the pass's own among
      // them, and more of them than the pass holds without memory.
      {"readers that wait in one word and meet after it",
       "1 T 8 0 120\n" + testing::numbersAtCuts(120)},
      {"a reader that waits across pieces",
       "1 T 8 0 3\n1 " + std::string(40000, 'N') + " CHAR 0 1" + std::string(20000, '\n') +
           "0 /X\n2 B INT8 0 1 0\n3" + std::string(17000, ' ') + "C INT16 0 2 0\n"},
      // The rest of a field line fills the scan's 254-byte line area to the line feed, to one
      // byte short of it, and past it, where the cut leaves "9" to be read as a number.
      {"line area filled to its line feed",
       "1 T 8 0 9\n1 A" + std::string(240, ' ') + " INT8 0 1 0\n9 NINE INT8 0 1 0\n"},
      {"line area one byte short",
       "1 T 8 0 9\n1 A" + std::string(241, ' ') + " INT8 0 1 0\n9 NINE INT8 0 1 0\n"},
      {"line area cut before a number",
       "1 T 8 0 9\n1 A" + std::string(242, ' ') + " INT8 0 1 9 0\n9 LATE INT8 0 1 0\n"},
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

// Wherever a piece ends, at each byte of the lines that meet and of the place where they join.
TEST(DefinitionPass, ReadersThatMeetAgreeWhereverAPieceEnds) {
  const std::string raws[] = {
      "1 T 8 0 2\n1" + std::string(300, ' ') + "2B C 0 1 0 /X\n",
      "1 T 8 0 6\n" + testing::numbersAtCuts(6),
  };
  for (const std::string& raw : raws) {
    std::vector<size_t> pieceSizes;
    for (size_t size = 1; size <= raw.size(); ++size) pieceSizes.push_back(size);
    expectSameAsOneSearchPerField(raw, 0, pieceSizes);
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
    TextModeFile file(source);
    DefinitionPass pass(file);
    RecordDefinition definition;
    ASSERT_EQ(pass.readHeader(definition), c.header);
    if (c.header != DefinitionPass::Status::ok) continue;
    std::optional<FieldTable> table = FieldTable::create(3);
    EXPECT_EQ(pass.readFields(definition, *table), c.fields);
  }
}

// Every event of a pass written down as a line, with the place it names as line:column (offset),
// worked out from the text: its offset must be in the text, and a token's kept bytes must be the
// text's bytes there.
class RecordingObserver final : public PassObserver {
 public:
  explicit RecordingObserver(std::string_view text) : text_(text) {}

  void headerToken(size_t index, const TokenRead& read, uint64_t at) override {
    expectToken(read, at);
    note("header " + std::to_string(index), read, at);
  }
  void headerRead(const RecordDefinition& definition) override {
    events.push_back("header read, field count " + std::to_string(definition.fieldCount));
  }
  void candidateLine(uint64_t at, const TokenRead& number, bool firstOfNumber) override {
    expectToken(number, at);
    note(firstOfNumber ? "first of its number" : "candidate", number, at);
  }
  void fieldToken(int16_t number, size_t index, const TokenRead& read, uint64_t at) override {
    expectToken(read, at);
    note("field " + std::to_string(number) + " token " + std::to_string(index), read, at);
  }
  void longLine(uint64_t at) override {
    EXPECT_LE(at, text_.size());
    events.push_back("long line at " + place(at));
  }
  void textPiece(uint64_t offset, std::string_view piece) override {
    EXPECT_EQ(offset, pieces.size());
    pieces += piece;
  }

  std::vector<std::string> events;
  std::string pieces;

 private:
  std::string place(uint64_t at) const {
    std::string_view before = text_.substr(0, std::min<uint64_t>(at, text_.size()));
    size_t lineStart = before.rfind('\n');
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    auto line = static_cast<uint64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    return std::to_string(line) + ":" + std::to_string(at - lineStart + 1) + " (" +
           std::to_string(at) + ")";
  }

  void note(const std::string& what, const TokenRead& read, uint64_t at) {
    events.push_back(what + " at " + place(at) + ": " + std::string(read.text()) +
                     (read.stored() ? " = " + std::to_string(read.value()) : "") +
                     (read.refusedToRead() ? " refused" : ""));
  }

  void expectToken(const TokenRead& read, uint64_t at) {
    ASSERT_LE(at, text_.size());
    if (read.refusedToRead() || read.text().empty()) return;
    EXPECT_EQ(text_.substr(at, read.text().size()), read.text());
  }

  std::string_view text_;
};

// The events of a pass over `raw` that reads the whole file, sorted: the scan and the readers of
// lines take turns in an order that depends on where the pieces end.
std::vector<std::string> observedEvents(const std::string& raw, size_t pieceSize) {
  std::string text = testing::definitionText(raw);
  testing::MemorySource source(raw, pieceSize);
  EXPECT_TRUE(source.open());
  TextModeFile file(source);
  RecordingObserver observer(text);
  DefinitionPass pass(file, &observer);
  RecordDefinition definition;
  EXPECT_EQ(pass.readHeader(definition), DefinitionPass::Status::ok);
  std::optional<FieldTable> table =
      FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
  if (table) {
    EXPECT_EQ(pass.readFields(definition, *table, true), DefinitionPass::Status::ok);
    EXPECT_EQ(observer.pieces, text) << "the pieces told are the whole text";
  }
  std::sort(observer.events.begin(), observer.events.end());
  return observer.events;
}

TEST(PassObserver, IsToldWhereEveryTokenStood) {
  const std::string raw =
      "186 SAMPLE 8 0 3\r\n"
      "1 CODE CHAR 0 4 0 /C\r\n"
      "// comment\r\n"
      "2 QTY\r\n"
      "   INT16 4 2 0\r\n"
      "1 DUP\r\n";
  std::vector<std::string> expected = {
      "header 0 at 1:1 (0): 186 = 186",
      "header 1 at 1:5 (4): SAMPLE",
      "header 2 at 1:12 (11): 8 = 8",
      "header 3 at 1:14 (13): 0 = 0",
      "header 4 at 1:16 (15): 3 = 3",
      "header read, field count 3",
      "first of its number at 2:1 (17): 1 = 1",
      "field 1 token 0 at 2:3 (19): CODE",
      "field 1 token 1 at 2:8 (24): CHAR",
      "field 1 token 2 at 2:13 (29): 0 = 0",
      "field 1 token 3 at 2:15 (31): 4 = 4",
      "field 1 token 4 at 2:17 (33): 0 = 0",
      "field 1 token 5 at 2:18 (34):  /C",
      "candidate at 3:1 (38): ",
      "first of its number at 4:1 (49): 2 = 2",
      "field 2 token 0 at 4:3 (51): QTY",
      "field 2 token 1 at 5:4 (58): INT16",
      "field 2 token 2 at 5:10 (64): 4 = 4",
      "field 2 token 3 at 5:12 (66): 2 = 2",
      "field 2 token 4 at 5:14 (68): 0 = 0",
      "field 2 token 5 at 5:15 (69): ",
      "candidate at 5:4 (58): ",  // INT16 is no number
      "candidate at 6:1 (70): 1 = 1",
      "candidate at 7:1 (76): ",  // the end of the file
  };
  std::sort(expected.begin(), expected.end());
  for (size_t pieceSize : kPieceSizes) {
    SCOPED_TRACE(pieceSize);
    EXPECT_EQ(observedEvents(raw, pieceSize), expected);
  }
}

TEST(PassObserver, IsToldOfFailedReadsAndLongLines) {
  const std::string raw = "1 T 8 0 2\n1 A INT8 x 1 0\n" + std::string(260, '-') + "\n2 B";
  std::vector<std::string> expected = {
      "header 0 at 1:1 (0): 1 = 1",
      "header 1 at 1:3 (2): T",
      "header 2 at 1:5 (4): 8 = 8",
      "header 3 at 1:7 (6): 0 = 0",
      "header 4 at 1:9 (8): 2 = 2",
      "header read, field count 2",
      "first of its number at 2:1 (10): 1 = 1",
      "field 1 token 0 at 2:3 (12): A",
      "field 1 token 1 at 2:5 (14): INT8",
      "field 1 token 2 at 2:10 (19): ",
      "field 1 token 3 at 2:10 (19):  refused",
      "field 1 token 4 at 2:10 (19):  refused",
      "field 1 token 5 at 2:10 (19):  refused",
      // The scan's number read takes the sign, and the line read goes on from there.
      "candidate at 3:1 (25): -",
      "long line at 3:256 (280)",
      "candidate at 3:256 (280): -",
      "first of its number at 4:1 (286): 2 = 2",
      "field 2 token 0 at 4:3 (288): B",
      "field 2 token 1 at 4:4 (289):  refused",
      "field 2 token 2 at 4:4 (289):  refused",
      "field 2 token 3 at 4:4 (289):  refused",
      "field 2 token 4 at 4:4 (289):  refused",
      "field 2 token 5 at 4:4 (289):  refused",
  };
  std::sort(expected.begin(), expected.end());
  for (size_t pieceSize : kPieceSizes) {
    SCOPED_TRACE(pieceSize);
    EXPECT_EQ(observedEvents(raw, pieceSize), expected);
  }
}

TEST(PassObserver, HearsTheSameWhereverThePiecesEnd) {
  std::mt19937 random(932);
  for (int i = 0; i < 300; ++i) {
    std::string raw = generatedDefinition(random);
    SCOPED_TRACE(raw);
    std::vector<std::string> whole = observedEvents(raw, SIZE_MAX);
    for (size_t pieceSize : {1, 2, 7, 300}) {
      SCOPED_TRACE(pieceSize);
      EXPECT_EQ(observedEvents(raw, pieceSize), whole);
    }
    if (::testing::Test::HasFailure()) break;
  }
}

// Bytes as they were read, carriage returns and Ctrl-Z included, for a raw-bytes observer.
class RawRecorder final : public RawBytesObserver {
 public:
  void textBytes(std::string_view raw) override {
    EXPECT_TRUE(afterEnd.empty()) << "text after the end";
    text += raw;
  }
  void bytesAfterEnd(std::string_view raw) override { afterEnd += raw; }

  std::string text;
  std::string afterEnd;
};

TEST(TextModeFile, TellsARawObserverEveryByteReadAndWhatFollowsACtrlZ) {
  struct Case {
    std::string raw;
    size_t ctrlZ;  // npos when there is none
  };
  const Case cases[] = {
      {"1 T 8 0 1\r\n1 A CHAR 0 1 0\r\n", std::string::npos},
      {"1 T 8 0 1\r\n\x1A", 11},
      {"1 T\r8 0 1\n\x1A"
       "2 B INT8 0 1 0\n\x1A more",
       10},
      {"\x1A", 0},
      {"", std::string::npos},
      {std::string(40000, '\r') + "x\x1A" + std::string(40000, 'y'), 40001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.raw.substr(0, 40)));
    for (size_t pieceSize : kPieceSizes) {
      SCOPED_TRACE(pieceSize);
      testing::MemorySource source(c.raw, pieceSize);
      ASSERT_TRUE(source.open());
      TextModeFile file(source);
      RawRecorder recorder;
      file.observeRawBytes(&recorder);
      std::string text;
      for (std::string_view piece; !(piece = file.next()).empty();) text += piece;
      EXPECT_EQ(text, testing::definitionText(c.raw)) << "the text is the same with an observer";
      EXPECT_EQ(recorder.afterEnd, c.ctrlZ < c.raw.size() ? "\x1A" : "")
          << "what follows the Ctrl-Z waits until it is asked for";
      file.readPastText();
      EXPECT_EQ(file.next(), "");
      EXPECT_EQ(recorder.text + recorder.afterEnd, c.raw);
      EXPECT_EQ(recorder.text.size(), std::min(c.ctrlZ, c.raw.size()));
      EXPECT_EQ(file.endedAtCtrlZ(), c.ctrlZ != std::string::npos);
    }
  }
}

// Until the file is read past its text, the observer is told the text and its Ctrl-Z alone: what
// follows may be another reader's (the data after a definition in one stream), and goes to it
// whole, what the read that met the Ctrl-Z took past it first, at every piece size.
TEST(TextModeFile, LeavesWhatFollowsTheTextToTheReaderAfterIt) {
  const std::string definition = "1 T\r\n8 0 1\n" + std::string(20000, '/') + "\n";
  const std::string data = std::string("\x1A\x00", 2) + std::string(30000, 'd') + "\x1A";
  const std::string raw = definition + "\x1A" + data;
  for (size_t pieceSize : kPieceSizes) {
    SCOPED_TRACE(pieceSize);
    testing::MemorySource source(raw, pieceSize);
    ASSERT_TRUE(source.open());
    TextModeFile file(source);
    RawRecorder recorder;
    file.observeRawBytes(&recorder);
    std::string text;
    for (std::string_view piece; !(piece = file.next()).empty();) text += piece;
    EXPECT_EQ(file.next(), "");
    EXPECT_EQ(text, testing::definitionText(definition));
    EXPECT_EQ(recorder.text, definition);
    EXPECT_EQ(recorder.afterEnd, "\x1A");
    std::string after(file.readPastCtrlZ());
    uint8_t block[4096];
    for (ptrdiff_t got; (got = file.readAfterText(block, sizeof block)) > 0;) {
      after.append(reinterpret_cast<const char*>(block), static_cast<size_t>(got));
    }
    EXPECT_EQ(after, data);
  }
}

TEST(TextModeFile, AReadErrorAfterACtrlZIsNotTheText) {
  const std::string raw =
      "1 T 8 0 0\n\x1A"
      "after";
  testing::MemorySource source(raw, 4);
  source.failAfter(13);
  ASSERT_TRUE(source.open());
  TextModeFile file(source);
  RawRecorder recorder;
  file.observeRawBytes(&recorder);
  while (!file.next().empty()) {
  }
  file.readPastText();
  EXPECT_FALSE(file.readError());
  EXPECT_EQ(recorder.text, "1 T 8 0 0\n");
  EXPECT_EQ(recorder.afterEnd,
            "\x1A"
            "af");
}

}  // namespace
}  // namespace rowsplit
