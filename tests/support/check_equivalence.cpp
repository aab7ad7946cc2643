#include "support/check_equivalence.h"

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "base/byte_sink.h"
#include "base/dos_output.h"
#include "check/program/check_program.h"
#include "check/report/diagnostic_text.h"
#include "check/report/field_layout.h"
#include "check/report/shown_text.h"
#include "definitions/definition_pass.h"
#include "definitions/definition_reader.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/line_tokens.h"
#include "definitions/record_definition.h"
#include "definitions/text_area.h"
#include "definitions/text_mode_file.h"
#include "driver/run_dump.h"
#include "fieldtext/field_bytes.h"
#include "support/check_support.h"
#include "support/definition_text.h"
#include "support/dos_lines.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {

namespace {

// Splits at blanks alone; a run of them counts as one separator, so no word is ever empty.
std::vector<std::string> words(std::string_view line) {
  std::vector<std::string> found;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) found.emplace_back(line.substr(start, i - start));
  }
  return found;
}

// The report read back.
struct Report {
  // A value missing from the report stays empty, and an empty optional is unequal to every number,
  // so a missing line counts as a difference.
  std::optional<int64_t> id, recordSize, reserved, fieldCount;
  std::optional<std::string> title;
  bool lists = false;
  std::optional<int> refusalExitCode;
  std::string refusalMessage;
  // Set also by the sentence that there are no fields, which tells an empty table from a missing
  // one.
  bool tableShown = false;
  std::vector<std::vector<std::string>> rows;
};

// These must match the report's wording to the byte, leading blanks included. The first is
// compared with a whole line, the second with the start of one, because the exit code follows it.
constexpr std::string_view kLists = "  rowsplit はこの定義で一覧を書きます。";
constexpr std::string_view kRefuses = "  rowsplit はこの定義で一覧を書けません。";
constexpr std::string_view kExitCode = "終了コード ";

Report readReport(const std::string& out) {
  Report report;
  std::vector<std::string> lines = linesOf(out);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::vector<std::string> w = words(line);
    if (line == kLists) report.lists = true;
    if (line.starts_with(kRefuses)) {
      size_t at = line.find(kExitCode);
      if (at != std::string::npos)
        report.refusalExitCode = std::stoi(line.substr(at + kExitCode.size()));
      // The message stands on the next line, and its indent of four blanks is taken off.
      if (i + 1 < lines.size() && lines[i + 1].starts_with("    ")) {
        report.refusalMessage = lines[i + 1].substr(4);
      }
    }
    // A label and its value make exactly two words: "  識別番号 186" sets the id to 186.
    if (line.starts_with("  ") && w.size() == 2) {
      if (w[0] == "識別番号") report.id = std::stoll(w[1]);
      if (w[0] == "見出し") report.title = w[1];
      if (w[0] == "レコードサイズ") report.recordSize = std::stoll(w[1]);
      if (w[0] == "予備") report.reserved = std::stoll(w[1]);
      if (w[0] == "フィールドの数") report.fieldCount = std::stoll(w[1]);
    }
    if (line == "フィールドはありません。") report.tableShown = true;
    // The first line headed 番号 begins the table, and its rows run to the next empty line. Once a
    // table has been seen, a later line like it does not start another.
    if (!w.empty() && w[0] == "番号" && !report.tableShown) {
      report.tableShown = true;
      for (size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
        report.rows.push_back(words(lines[j]));
      }
    }
  }
  return report;
}

// readFieldLine for `wanted`, telling besides the line its number stood on (0 when none).
uint64_t lookUp(std::string_view text, int16_t wanted, FieldEntry& entry) {
  DefinitionReader reader(text);
  entry.kind = FieldKind::none;
  int16_t found = 0;
  uint64_t at = 0;
  reader.readLine(kLineArea);
  while (!reader.anyCondition() && found != wanted) {
    size_t before = reader.position();
    TokenRead number = reader.read(ReadKind::number);
    if (number.stored()) found = static_cast<int16_t>(number.value());
    at = before + number.skipped();
    if (reader.anyCondition()) {
      found = 0;
      reader.clearState();
    }
    if (found != wanted) {
      reader.readLine(kLineArea);
    } else {
      entry.readFieldTokens(reader, wanted);
    }
  }
  if (entry.number == 0) return 0;
  return 1 + static_cast<uint64_t>(
                 std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(at), '\n'));
}

// Compares member by member, so a member added to FieldDefinition goes unchecked until it is named
// here as well.
bool sameEntry(const FieldDefinition& a, const FieldDefinition& b) {
  return a.number == b.number && a.name == b.name && a.kind == b.kind && a.display == b.display &&
         a.width == b.width && a.length == b.length && a.offset == b.offset &&
         a.bitPosition == b.bitPosition;
}

// Decodes and quotes the name in Japanese as the report does, so that like is compared with like.
std::string shownName(const FieldDefinition& field) {
  return quoted(textOf(field.name), Language::ja);
}

// The row the checker must print for `entry` on `line`, in records of `recordSize` bytes.
std::vector<std::string> expectedRow(int n, const FieldEntry& entry, uint64_t line,
                                     int recordSize) {
  // Number 0 marks an entry that no line filled, and its row has just two cells. A filled one has
  // eleven; outputsDisagree() takes the bytes from cell 9 and the column width from cell 10, so
  // the order matters.
  if (entry.number == 0) return {std::to_string(n), "なし"};
  std::string_view kind = kindKeyword(entry.kind);
  return {std::to_string(n),
          std::to_string(line),
          shownName(entry),
          kind.empty() ? "なし" : std::string(kind),
          std::to_string(entry.offset),
          std::to_string(entry.length),
          std::to_string(entry.bitPosition),
          std::string(displayName(entry.display, Language::ja)),
          std::to_string(entry.width),
          bytesText(fieldBytes(entry)),
          widthText(columnWidth(entry, recordSize))};
}

std::string joinedCells(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& cell : cells) {
    if (!text.empty()) text.append(" | ");
    text.append(cell);
  }
  return text;
}

// "a" or "a-b" as a range.
bool range(const std::string& cell, uint64_t& least, uint64_t& most) {
  // "3-7" gives 3 and 7, and "5" gives 5 and 5. A cell that does not begin with a digit gives
  // false and leaves both numbers as they were.
  size_t dash = cell.find('-');
  if (cell.empty() || !std::isdigit(static_cast<unsigned char>(cell[0]))) return false;
  least = std::stoull(cell.substr(0, dash));
  most = dash == std::string::npos ? least : std::stoull(cell.substr(dash + 1));
  return true;
}

struct Listing {
  std::string out;
  int exitCode;
};

Listing listWithRowsplit(std::string_view raw, std::string_view data, size_t pieceSize) {
  CommandLine command{"d.dat", "d.cfg", false};
  // Both sources deliver pieces of the same size, so a small size makes tokens and records
  // straddle reads.
  MemorySource definition(raw, pieceSize);
  MemorySource dataSource(data, pieceSize);
  testing::StringSink sink;
  testing::StringSink errorSink;
  DosOutput out(sink);
  DosOutput errors(errorSink, 256);
  int exitCode = runDump(command, definition, dataSource, out, errors);
  // The bytes are taken while the output object still lives, so they are those that runDump has
  // already passed on to the sink.
  return {sink.bytes, exitCode};
}

// Records of recordsToList: those before the ones with one byte changed, and how many of
// those there are.
constexpr size_t kChangedFrom = 7;
// A negative option counts as 0, and no more bytes are changed than the record has: 8 bytes with
// an option of 3 give 3 records.
size_t changedRecords(size_t recordSize, const EquivalenceOptions& options) {
  return std::min(recordSize, static_cast<size_t>(std::max(options.changedBytes, 0)));
}
// One byte has 256 values and two have 65536; larger records would be too many to list.
bool listsEveryRecord(size_t recordSize, const EquivalenceOptions& options) {
  return recordSize >= 1 && recordSize <= 2 &&
         recordSize <= static_cast<size_t>(std::max(options.everyRecordUpTo, 0));
}

template <typename Items>
auto pickOne(std::mt19937& random, const Items& items) {
  // Uses the remainder and not a standard distribution, whose results differ between libraries, so
  // a seed gives the same choice everywhere. The items must not be empty.
  return items[random() % std::size(items)];
}

}  // namespace

std::string generatedDefinition(std::mt19937& random) {
  // Each header ends in a blank, because the field count is appended straight after it.
  static const char* const kHeaders[] = {"186 SAMPLE 8 0 ",
                                         "1 T 16 0 ",
                                         "1 ONE 1 0 ",
                                         "0x10 HEX 010 0 ",
                                         "7 INTS\n12 0 ",
                                         "\n5 BLANK 8 0 ",
                                         "1 T 08 0 ",
                                         "1 T 0 0 ",
                                         "1 T 30000 0 ",
                                         ("\xEF\xBB\xBF"
                                          "1 T 8 0 "),
                                         "1 \x8C\xA9\x8F\x6F 24 0 ",
                                         "1 TITLE-WELL-PAST-THIRTY-EIGHT-BYTES-LONG 6 0 "};
  // These and the tables below mix ordinary values with odd spellings, numbers out of range and
  // words that are no number. Adding an item changes what an existing seed generates.
  static const char* const kCounts[] = {"0", "1", "3", "5", "8", "-1", "2621", "x"};
  static const char* const kNumbers[] = {"1",  "2",   "3",  "4", "5",  "6",     "7",  "8", "0x3",
                                         "03", "010", "08", "0", "-2", "65539", "+4", "5x"};
  static const char* const kNames[] = {"A",     "NAME", "LONGNAME", "\x83\x41\x83\x42\x83\x43",
                                       "N\x81", "3",    "//"};
  static const char* const kKinds[] = {"CHAR",   "INT8", "INT16", "INT32", "BIT",    "FLOAT",
                                       "DOUBLE", "BCD",  "int8",  "WORD",  "LDOUBLE"};
  static const char* const kOptions[] = {"",         " /X",  " /U3",     " /S /C", " /x",
                                         " /X4 /U2", " /C2", " /U300",   " /U-1",  " /X2 /X7",
                                         " \x81/X",  "/X1",  " comment", " /C0"};
  std::string text = pickOne(random, kHeaders);
  text += pickOne(random, kCounts);
  text += random() % 6 == 0 ? "\r\n" : "\n";
  // Between 0 and 9 lines, whatever the count in the header says, so there may be too few or too
  // many.
  int lines = static_cast<int>(random() % 10);
  for (int line = 0; line < lines; ++line) {
    switch (random() % 10) {
      case 0:
        text += "// a comment\n";
        break;
      case 1:
        // Pushes the field number behind 240 to 269 dashes, deep into a long line.
        text.append(240 + random() % 30, '-')
            .append(pickOne(random, kNumbers))
            .append(" L CHAR 0 1 0\n");
        break;
      case 2:
        text += pickOne(random, kNumbers);
        text += "\n";  // the parts run on
        break;
      default: {
        text.append(pickOne(random, kNumbers))
            .append(" ")
            .append(pickOne(random, kNames))
            .append(" ");
        text.append(pickOne(random, kKinds));
        int numbers = 2 + static_cast<int>(random() % 3);  // two of them run on to the next line
        for (int n = 0; n < numbers; ++n) {
          // Half the draws stay below 10 and the rest below 30, so small offsets and lengths come
          // up more often.
          text.append(" ").append(std::to_string(random() % 2 ? random() % 10 : random() % 30));
        }
        // The dots follow the last number with no blank between.
        if (random() % 8 == 0) text.append(std::string(45, '.'));
        text.append(pickOne(random, kOptions));
        // One line in ten ends in a carriage return alone, with no line feed after it.
        text.append(random() % 10 == 0 ? "\r" : "\n");
      }
    }
  }
  // Ctrl-Z is the DOS mark for the end of a text, and both programs must treat the line behind it
  // alike. The literal is split because "\x1A9" would be read as one longer escape.
  if (random() % 12 == 0)
    text +=
        "\x1A"
        "9 AFTER INT8 0 1 0\n";
  return text;
}

std::string fuzzedDefinition(std::mt19937& random, std::string text) {
  static const char kBytes[] = {'\n', '\r', ' ', '0',    '1',  '8',    'x',
                                '/',  'X',  '-', '\x1A', '\0', '\x81', '\xFF'};
  int edits = 1 + static_cast<int>(random() % 4);
  // Erasing may use the text up, and a position in an empty text would mean a remainder by zero.
  for (int e = 0; e < edits && !text.empty(); ++e) {
    size_t at = random() % text.size();
    // One byte in three is arbitrary; the others come from the table of bytes likely to matter to
    // a reader of lines and numbers.
    char byte = random() % 3 == 0 ? static_cast<char>(random()) : pickOne(random, kBytes);
    switch (random() % 3) {
      case 0:
        text[at] = byte;
        break;
      case 1:
        text.erase(at, 1);
        break;
      default:
        text.insert(at, 1, byte);
    }
  }
  return text;
}

std::vector<std::string> recordsToList(std::string_view raw, const EquivalenceOptions& options) {
  std::string text = definitionText(raw);
  RecordDefinition header;
  DefinitionReader headerReader(text);
  header.readHeaderLine(headerReader);
  std::vector<std::string> records;
  // No records come back for a refused header or for records above the size limit;
  // outputsDisagree() takes the empty list as a sign that there are no record lines to compare.
  if (headerRefusal(header) != HeaderRefusal::none ||
      header.recordSize > options.listedRecordSize) {
    return records;
  }
  auto recordSize = static_cast<size_t>(header.recordSize);
  std::mt19937 random(options.seed);
  std::string base(recordSize, '\0');
  // The first record is random but fixed by the seed. The changed records further down are copies
  // of it, so it must stay at index 0.
  for (char& c : base) c = static_cast<char>(random());
  records.push_back(base);
  // Five constant records and the alternating one fill indexes 1 to 6, which is why the changed
  // ones begin at kChangedFrom, 7. Another record put in here must move that constant too.
  for (uint8_t constant : {0x00, 0xFF, 0x80, 0x7F, 0x0A}) {
    records.emplace_back(recordSize, static_cast<char>(constant));
  }
  std::string alternating(recordSize, '\0');
  for (size_t i = 0; i < recordSize; ++i) alternating[i] = static_cast<char>(i % 2 ? 0x80 : 0x00);
  records.push_back(alternating);
  for (size_t p = 0; p < changedRecords(recordSize, options); ++p) {
    std::string changed = base;
    // The mask lies between 1 and 255, so it is never zero and the byte really changes.
    changed[p] = static_cast<char>(changed[p] ^ static_cast<char>(1 + random() % 255));
    records.push_back(changed);
  }
  if (listsEveryRecord(recordSize, options)) {
    std::string every(recordSize, '\0');
    // Ends when the value needs more bytes than the record has: after 255 for one byte, after
    // 65535 for two. The low byte goes first, so 0x0102 is stored as 02 01.
    for (uint32_t value = 0; value >> (8 * recordSize) == 0; ++value) {
      for (size_t i = 0; i < recordSize; ++i) every[i] = static_cast<char>(value >> (8 * i));
      records.push_back(every);
    }
  }
  return records;
}

std::string equivalenceFailure(std::string_view raw, const EquivalenceOptions& options) {
  MemorySource definition(raw, options.pieceSize);
  testing::StringSink checkOut;
  testing::StringSink checkErr;
  // The report has to be the Japanese one, since readReport() looks for Japanese labels.
  runCheck("d.cfg", definition, "", nullptr, kJapaneseReport, checkOut, checkErr);
  std::vector<std::string> records = recordsToList(raw, options);
  // Records follow each other with nothing between them, their size alone marking where each ends.
  std::string data;
  for (const std::string& record : records) data += record;
  Listing listing = listWithRowsplit(raw, data, options.pieceSize);
  return outputsDisagree(raw, records, {checkOut.bytes, listing.out, listing.exitCode}, options);
}

std::string outputsDisagree(std::string_view raw, const std::vector<std::string>& records,
                            const ProgramOutputs& outputs, const EquivalenceOptions& options) {
  std::string text = definitionText(raw);
  RecordDefinition header;
  DefinitionReader headerReader(text);
  header.readHeaderLine(headerReader);
  HeaderRefusal refusal = headerRefusal(header);
  Report report = readReport(outputs.report);
  std::string why;
  auto fail = [&](const std::string& what) {
    if (!why.empty()) return;
    why = what;
    why.append("\n--- the report:\n").append(outputs.report);
  };

  // The header line.
  if (report.id != header.id || report.recordSize != header.recordSize ||
      report.reserved != header.reserved || report.fieldCount != header.fieldCount ||
      report.title != quoted(textOf(header.title), Language::ja)) {
    fail("the header line differs from readHeaderLine's");
    return why;
  }

  // The refusal, against rowsplit's own run on the records.
  size_t recordSize = header.recordSize > 0 ? static_cast<size_t>(header.recordSize) : 0;
  bool listed = !records.empty();
  Listing listing{outputs.listing, outputs.listingExitCode};
  if (refusal != HeaderRefusal::none) {
    std::string refused(refusalMessage(refusal));
    if (listing.out != refused.append("\r\n") || listing.exitCode != refusalExitCode(refusal)) {
      fail("rowsplit does not refuse as the header line says");
    } else if (report.lists || report.refusalExitCode != listing.exitCode ||
               report.refusalMessage != shownText(refusalMessage(refusal))) {
      fail("the report does not say rowsplit's refusal");
    }
  } else if (listing.exitCode != kExitSuccess || !report.lists) {
    fail("rowsplit lists, and the report says otherwise");
  }
  if (!why.empty() || refusal == HeaderRefusal::fieldCount) return why;

  // The table, entry by entry, against what a pass of rowsplit's fills and each number looked
  // up on its own.
  std::optional<FieldTable> table =
      FieldTable::create(static_cast<uint16_t>(header.fieldCount + 1));
  {
    MemorySource source(raw, options.pieceSize);
    source.open();
    TextModeFile file(source);
    DefinitionPass pass(file);
    RecordDefinition passHeader;
    pass.readHeader(passHeader);
    pass.readFields(passHeader, *table);
  }
  int fieldCount = std::max<int>(header.fieldCount, 0);
  int widthsRecordSize = refusal == HeaderRefusal::none ? header.recordSize : 0;
  if (!report.tableShown) {
    fail("no table in the report");
    return why;
  }
  if (report.rows.size() != static_cast<size_t>(fieldCount)) {
    fail("the table has " + std::to_string(report.rows.size()) + " rows for " +
         std::to_string(fieldCount) + " fields");
    return why;
  }
  for (int n = 1; n <= fieldCount; ++n) {
    const FieldEntry& used = (*table)[static_cast<uint16_t>(n)];
    const std::vector<std::string>& row = report.rows[static_cast<size_t>(n - 1)];
    if (n <= options.lookedUpFields) {
      FieldEntry alone;
      uint64_t line = lookUp(text, static_cast<int16_t>(n), alone);
      if (!sameEntry(alone, used))
        fail("field " + std::to_string(n) + ": the pass and lookup disagree");
      std::vector<std::string> expected = expectedRow(n, used, line, widthsRecordSize);
      if (row != expected) {
        fail("field " + std::to_string(n) + ": the row is " + joinedCells(row) + "\n  expected " +
             joinedCells(expected));
      }
    } else if (row.size() < 2 || row[0] != std::to_string(n) ||
               (used.number == 0) != (row[1] == "なし")) {
      fail("field " + std::to_string(n) + ": the row is " + joinedCells(row));
    } else if (used.number != 0) {
      std::vector<std::string> expected = expectedRow(n, used, 0, widthsRecordSize);
      expected[1] = row[1];
      if (row != expected) fail("field " + std::to_string(n) + ": the row is " + joinedCells(row));
    }
  }
  if (!why.empty() || !listed) return why;

  // rowsplit's listing: its header blocks, and every record line made from the table's fields.
  std::vector<std::string> listingLines;
  for (size_t from = 0, count = 0; count < 4; ++count) {
    size_t end = listing.out.find("\r\n", from);
    if (end == std::string::npos) return "the listing has no header blocks";
    listingLines.push_back(listing.out.substr(from, end - from));
    from = end + 2;
    if (count == 3) listing.out.erase(0, from);
  }
  std::string expectedSetLine(textOf(header.title));
  expectedSetLine.append("(").append(std::to_string(header.id)).append(")recordsize:");
  expectedSetLine.append(std::to_string(header.recordSize));
  if (listingLines[0] != expectedSetLine) fail("the record-set line is not the report's header");
  std::string names = "field:";
  // The table's own entries: the listing makes a CHAR field's width its length for good.
  std::vector<FieldEntry*> listedFields;
  std::vector<const std::vector<std::string>*> listedRows;
  for (int n = 1; n <= fieldCount; ++n) {
    FieldEntry& used = (*table)[static_cast<uint16_t>(n)];
    if (used.number == 0) continue;
    names.append(textOf(used.name)).append(" ");
    listedFields.push_back(&used);
    listedRows.push_back(&report.rows[static_cast<size_t>(n - 1)]);
  }
  if (listingLines[2] != names) fail("the field-name line is not the table's names");
  std::string expectedRecords;
  std::vector<std::vector<std::string>> texts(records.size());
  for (size_t r = 0; r < records.size(); ++r) {
    std::string number = std::to_string(r + 1);
    std::string line(4 - std::min<size_t>(4, number.size()), ' ');
    line.append(number);
    RecordBytes bytes(reinterpret_cast<const uint8_t*>(records[r].data()), recordSize);
    for (FieldEntry* field : listedFields) {
      std::string fieldText(field->maxTextLength() + 1, '\0');
      char* end = field->appendText(bytes, fieldText.data());
      fieldText.resize(static_cast<size_t>(end - fieldText.data()));
      texts[r].push_back(fieldText);
      line.append(" ").append(fieldText);
    }
    expectedRecords.append(dosLines(line)).append("\r\n");
  }
  if (listing.out != expectedRecords) {
    fail("rowsplit's record lines are not those of the table's fields");
    return why;
  }
  for (size_t f = 0; f < listedFields.size(); ++f) {
    const std::vector<std::string>& row = *listedRows[f];
    uint64_t least = 0, most = 0, first = 0, last = 0;
    if (row.size() != 11 || !range(row[10], least, most)) {
      fail("field " + row[0] + ": no column width");
      continue;
    }
    bool readsBytes = range(row[9], first, last);
    size_t narrowest = SIZE_MAX, widest = 0;
    for (size_t r = 0; r < records.size(); ++r) {
      size_t length = texts[r][f].size();
      narrowest = std::min(narrowest, length);
      widest = std::max(widest, length);
      if (length < least || length > most) {
        fail("field " + row[0] + ": a text of " + std::to_string(length) +
             " characters in a column of " + row[10]);
      }
    }
    if (listsEveryRecord(recordSize, options) && (narrowest != least || widest != most)) {
      fail("field " + row[0] + ": every record gives texts of " + std::to_string(narrowest) +
           " to " + std::to_string(widest) + " characters, and the column is " + row[10]);
    }
    // Records from the eighth on each change one byte of the first.
    size_t changedEnd = kChangedFrom + changedRecords(recordSize, options);
    for (size_t r = kChangedFrom; r < changedEnd && r < records.size(); ++r) {
      size_t p = r - kChangedFrom;
      bool inside = readsBytes && p >= first && p <= last;
      if (texts[r][f] != texts[0][f] && !inside) {
        fail("field " + row[0] + ": byte " + std::to_string(p) +
             " changes its text, and the table says " + row[9]);
      }
    }
  }
  return why;
}

}  // namespace rowsplit::testing
