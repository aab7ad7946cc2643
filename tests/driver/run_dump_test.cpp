#include "driver/run_dump.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "base/dos_output.h"
#include "definitions/text_mode_file.h"
#include "driver/command_line.h"
#include "support/expected_texts.h"
#include "support/memory_source.h"
#include "support/platform_form.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using testing::dosOutput;
using testing::MemorySource;
using testing::StringSink;

struct Outcome {
  int exitCode;
  std::string output;
  size_t writes;
};

// The third value selects CSV. The two names reach only the messages here, since definition and
// data come from memory.
const CommandLine kTextMode{"a.dat", "a.cfg", false};
const CommandLine kCsvMode{"a.dat", "a.cfg", true};

Outcome runInMemory(ByteSource& definition, ByteSource& data,
                    const CommandLine& command = kTextMode) {
  StringSink sink;
  StringSink errorSink;
  DosOutput out(sink);
  DosOutput errors(errorSink, 256);
  int exitCode = runDump(command, definition, data, out, errors);
  // A failed write would leave sink.bytes cut short, so it is reported here as the cause. EXPECT
  // is used because ASSERT cannot return from a function that has a result.
  EXPECT_FALSE(out.failed());
  return {exitCode, sink.bytes, sink.writeCount};
}

Outcome runInMemory(std::string_view definition, ByteSource& data,
                    const CommandLine& command = kTextMode) {
  MemorySource source(definition);
  return runInMemory(source, data, command);
}

Outcome runInMemory(std::string_view definition, std::string_view data,
                    const CommandLine& command = kTextMode) {
  MemorySource source(data);
  return runInMemory(definition, source, command);
}

// A definition file that cannot be opened.
MemorySource unopenedDefinition() {
  MemorySource source("");
  // Refusing to open is not the same as being empty: an empty definition opens and is refused for
  // its record size, with another exit code.
  source.refuseToOpen();
  return source;
}

// The lines of `output` without their CR LF ends.
std::vector<std::string> linesOf(const std::string& output) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each search starts behind the last CR LF. For "a\r\nb\r\n" the ends are 1 and 4, so start goes
  // from 0 to 3 to 6, the size of the output.
  for (size_t end; (end = output.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(output.substr(start, end - start));
  }
  // Text behind the last CR LF would otherwise be lost without notice. Empty output passes and
  // gives no lines.
  EXPECT_EQ(start, output.size()) << "output ends inside a line";
  return lines;
}

constexpr std::string_view kRule =
    "-----------------------------------------------------------------------\n";

TEST(RunDump, ListsTheSampleInTextMode) {
  Outcome run = runInMemory(testing::kSampleDefinition, testing::kSampleData);
  EXPECT_EQ(run.exitCode, kExitSuccess);
  EXPECT_EQ(run.output, dosOutput(testing::kSampleListing));
}

TEST(RunDump, ListsTheSampleInCsvMode) {
  Outcome run = runInMemory(testing::kSampleDefinition, testing::kSampleData, kCsvMode);
  EXPECT_EQ(run.exitCode, kExitSuccess);
  EXPECT_EQ(run.output, dosOutput(testing::kSampleCsvListing));
}

// Checks what the bytes cannot show: the same text would come out if a line were written in
// several parts or several lines at once.
TEST(RunDump, HandsEachLineOverWithOneWrite) {
  Outcome text = runInMemory(testing::kSampleDefinition, testing::kSampleData);
  EXPECT_EQ(text.writes, 8u);
  Outcome csv = runInMemory(testing::kSampleDefinition, testing::kSampleData, kCsvMode);
  EXPECT_EQ(csv.writes, 6u);
}

TEST(RunDump, ListsTheSameWhateverPiecesTheDataArrivesIn) {
  // The sample's records are 8 bytes long, so 7, 8 and 9 fall just short of, on and just past a
  // record's end, and 15 is one byte less than two records.
  for (size_t pieceSize : {1, 2, 3, 7, 8, 9, 15}) {
    SCOPED_TRACE(pieceSize);
    MemorySource data(testing::kSampleData, pieceSize);
    Outcome run = runInMemory(testing::kSampleDefinition, data);
    EXPECT_EQ(run.exitCode, kExitSuccess);
    EXPECT_EQ(run.output, dosOutput(testing::kSampleListing));
  }
}

// Records of 4 bytes: two characters and a 16-bit number in hexadecimal.
constexpr std::string_view kSmallDefinition =
    "7 T 4 0 2\n"
    "1 C CHAR  0 2 0 /C\n"
    "2 N INT16 2 2 0 /X\n";

constexpr std::string_view kSmallHeader =
    "T(7)recordsize:4\n"
    "-----------------------------------------------------------------------\n"
    "field:C N \n"
    "-----------------------------------------------------------------------\n";

// A short record is still listed, its missing bytes being those of the record before, or 0 for the
// first. "GH\x07" lacks its fourth byte and keeps the 06 of record 3, so the number with its low
// byte first is 0607. After a lone "A" the number is 0000.
TEST(RunDump, ListsEveryRecordAndWarnsOnlyAfterAShortOne) {
  struct Case {
    const char* name;
    std::string_view data;
    std::string_view records;
  };
  // The data literals are split after each escape because "\x02CD" would take C and D as further
  // hexadecimal digits.
  const Case cases[] = {
      {"no byte at all", "", ""},
      {"whole records only",
       "AB\x01\x02"
       "CD\x03\x04"
       "EF\x05\x06",
       "   1 AB 0201\n"
       "   2 CD 0403\n"
       "   3 EF 0605\n"},
      {"a short record after whole ones",
       "AB\x01\x02"
       "CD\x03\x04"
       "EF\x05\x06"
       "GH\x07",
       "   1 AB 0201\n"
       "   2 CD 0403\n"
       "   3 EF 0605\n"
       "   4 GH 0607\n"
       "警告:レコード 4 は、4バイトのはずが3バイトしかありませんでした。\n"},
      {"fewer bytes than one record", "A",
       "   1 A  0000\n"
       "警告:レコード 1 は、4バイトのはずが1バイトしかありませんでした。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome run = runInMemory(kSmallDefinition, c.data);
    EXPECT_EQ(run.exitCode, kExitSuccess);
    EXPECT_EQ(run.output, dosOutput(std::string(kSmallHeader) + std::string(c.records)));
  }
}

TEST(RunDump, FieldsWithoutALineLeaveNoTrace) {
  struct Case {
    const char* name;
    std::string_view definition;
    std::string_view listing;
  };
  // Records are numbered and listed even when no field is left, with no space behind the number.
  // In the last case field 3 is defined before field 1, yet C comes before N: columns follow the
  // field numbers, not the order of the lines.
  const Case cases[] = {
      {"field count 0",
       "7 T 4 0 0\n"
       "1 C CHAR 0 2 0 /C\n",
       "T(7)recordsize:4\n"
       "RULE"
       "field:\n"
       "RULE"
       "   1\n"
       "   2\n"},
      {"field count -1",
       "7 T 4 0 -1\n"
       "1 C CHAR 0 2 0 /C\n",
       "T(7)recordsize:4\n"
       "RULE"
       "field:\n"
       "RULE"
       "   1\n"
       "   2\n"},
      {"no field has a line",
       "7 T 4 0 3\n"
       "//1 C CHAR 0 2 0 /C\n",
       "T(7)recordsize:4\n"
       "RULE"
       "field:\n"
       "RULE"
       "   1\n"
       "   2\n"},
      {"the fields around a missing one close up",
       "7 T 4 0 3\n"
       "3 N INT16 2 2 0 /X\n"
       "1 C CHAR  0 2 0 /C\n",
       "T(7)recordsize:4\n"
       "RULE"
       "field:C N \n"
       "RULE"
       "   1 AB 0201\n"
       "   2 CD 0403\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string listing(c.listing);
    // Searching from the start again ends because kRule does not contain the word RULE. Its own
    // line feed closes the line, so the placeholder has none.
    for (size_t at; (at = listing.find("RULE")) != std::string::npos;) {
      listing.replace(at, 4, kRule);
    }
    Outcome run = runInMemory(c.definition,
                              "AB\x01\x02"
                              "CD\x03\x04");
    EXPECT_EQ(run.exitCode, kExitSuccess);
    EXPECT_EQ(run.output, dosOutput(listing));
  }
}

TEST(RunDump, CountsRecordsPast32767WithoutWrapping) {
  // 65539 bytes in records of 2 make 32769 whole records and a single byte for record 32770, past
  // the largest signed 16-bit number, 32767.
  Outcome run = runInMemory("1 T 2 0 0\n", std::string(2 * 32769 + 1, 'x'));
  EXPECT_EQ(run.exitCode, kExitSuccess);
  std::vector<std::string> lines = linesOf(run.output);
  // Four header lines, 32770 records and one warning. Record n is therefore lines[4 + n - 1], and
  // the ASSERT keeps the indexes below in range.
  ASSERT_EQ(lines.size(), 4 + 32770 + 1u);
  EXPECT_EQ(lines[4], "   1");
  EXPECT_EQ(lines[4 + 9998], "9999");
  EXPECT_EQ(lines[4 + 9999], "10000");
  EXPECT_EQ(lines[4 + 32766], "32767");
  EXPECT_EQ(lines[4 + 32767], "32768");
  EXPECT_EQ(lines[4 + 32768], "32769");
  EXPECT_EQ(lines[4 + 32769], "32770");
  EXPECT_EQ(lines.back() + "\r\n",
            dosOutput("警告:レコード 32770 は、2バイトのはずが1バイトしかありませんでした。\n"));
}

// Every definition whose field count or record size cannot be used: its message alone, exit
// code 100, and the data file never opened.
TEST(RunDump, UnusableFieldCountsAndRecordSizesAreRefused) {
  struct Case {
    const char* name;
    std::string_view definition;
    std::string_view message;
  };
  const std::string_view tooMany = testing::kTooManyFieldsMessage;
  const std::string_view tooLarge = testing::kRecordSizeTooLargeMessage;
  const std::string_view invalid = testing::kRecordSizeInvalidMessage;
  // The limits are tested from just outside: 2620 fields and a record size of 21844 run in the
  // tests below, while 2621 and 21845 are refused here. A field count of -1 is accepted as no
  // fields, so -2 is the first negative one refused. Where both values are bad, the field count's
  // message wins.
  const Case cases[] = {
      {"2621 fields", "1 T 2 0 2621\n", tooMany},
      {"32767 fields", "1 T 2 0 32767\n", tooMany},
      {"-2 fields, 65535 elements", "1 T 2 0 -2\n", tooMany},
      {"-32768 fields", "1 T 2 0 -32768\n", tooMany},
      {"the field count is checked before the record size", "1 T 0 0 2621\n", tooMany},
      {"record size 21845", "1 T 21845 0 1\n", tooLarge},
      {"record size 32767", "1 T 32767 0 1\n", tooLarge},
      {"record size 0x7fff", "1 T 0x7fff 0 1\n", tooLarge},
      {"record size 0", "1 T 0 0 1\n1 A INT8 0 1 0\n", invalid},
      {"record size -1", "1 T -1 0 1\n1 A INT8 0 1 0\n", invalid},
      {"record size -32768", "1 T -32768 0 1\n", invalid},
      {"0x10000 keeps its low 16 bits, 0", "1 T 0x10000 0 1\n", invalid},
      {"no record size", "1 T\n", invalid},
      {"a word for the record size", "1 T size 0 1\n", invalid},
      {"an empty definition file", "", invalid},
      {"a blank definition file", " \n\n", invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource data("ab");
    Outcome run = runInMemory(c.definition, data);
    EXPECT_EQ(run.exitCode, kExitNoMemory);
    EXPECT_EQ(run.output, dosOutput(c.message));
    EXPECT_EQ(data.opens(), 0u);
  }
}

// The largest field count accepted. Only the first and the last field have a line, so the highest
// number is put to use and the 2618 between them leave no column.
TEST(RunDump, FieldCount2620Runs) {
  Outcome run = runInMemory(
      "1 T 2 0 2620\n"
      "1 A INT8 0 1 0 /X\n"
      "2620 Z INT8 1 1 0 /X\n",
      "\x01\x02");
  EXPECT_EQ(run.exitCode, kExitSuccess);
  EXPECT_EQ(run.output, dosOutput(std::string("T(1)recordsize:2\n") + std::string(kRule) +
                                  "field:A Z \n" + std::string(kRule) + "   1 01 02\n"));
}

TEST(RunDump, RecordSize21844Runs) {
  // The largest record size accepted, with its first and last bytes marked; field Z reads offset
  // 21843, the last one. The lone CC that follows replaces the first byte only, so record 3 still
  // shows the BB of record 2.
  std::string record(21844, '\0');
  record.front() = '\xAA';
  record.back() = '\xBB';
  Outcome run = runInMemory(
      "1 T 21844 0 2\n"
      "1 A INT8 0 1 0 /X\n"
      "2 Z INT8 21843 1 0 /X\n",
      record + record + "\xCC");
  EXPECT_EQ(run.exitCode, kExitSuccess);
  EXPECT_EQ(run.output,
            dosOutput(std::string("T(1)recordsize:21844\n") + std::string(kRule) + "field:A Z \n" +
                      std::string(kRule) +
                      "   1 AA BB\n"
                      "   2 AA BB\n"
                      "   3 CC BB\n"
                      "警告:レコード 3 は、21844バイトのはずが1バイトしかありませんでした。\n"));
}

TEST(RunDump, DefinitionFileThatIsNotOpenStopsTheRunBeforeAnyListing) {
  for (std::string name : {"a.cfg", ""}) {
    SCOPED_TRACE(name);
    MemorySource data(testing::kSampleData);
    MemorySource definition = unopenedDefinition();
    Outcome run = runInMemory(definition, data, CommandLine{"a.dat", name, false});
    EXPECT_EQ(run.exitCode, kExitFileError);
    EXPECT_EQ(run.output, dosOutput(testing::definitionCannotOpenMessage(name)));
    EXPECT_EQ(data.opens(), 0u);
  }
}

TEST(RunDump, NamesTheDefinitionFileByteForByte) {
  if (testing::kNamesAreUtf8) {
    GTEST_SKIP() << "on Windows names are UTF-8, written in code page 932";
  }
  MemorySource data(testing::kSampleData);
  MemorySource definition = unopenedDefinition();
  Outcome run = runInMemory(definition, data, CommandLine{"a.dat", "\x92\xE8\x8B\x60.cfg", false});
  // The name is joined on outside dosOutput because it is already in code page 932 and must come
  // out unchanged. Its bytes are not valid UTF-8.
  EXPECT_EQ(run.output,
            dosOutput("定義ファイル ") + "\x92\xE8\x8B\x60.cfg" + dosOutput(" を開けません。\n"));
}

// The data file is opened only after the header has been written, so the message follows the
// header instead of standing alone.
TEST(RunDump, DataThatCannotBeOpenedEndsAfterTheHeaderBlocks) {
  MemorySource data(testing::kSampleData);
  data.refuseToOpen();
  Outcome run = runInMemory(testing::kSampleDefinition, data, CommandLine{"b.dat", "a.cfg", false});
  EXPECT_EQ(run.exitCode, kExitFileError);
  EXPECT_EQ(run.output,
            dosOutput(testing::sampleHeader() + testing::dataCannotOpenMessage("b.dat")));
  EXPECT_EQ(data.reads(), 0u);
}

TEST(RunDump, ReadErrorKeepsTheLinesWrittenAndDropsTheCutRecord) {
  struct Case {
    const char* name;
    size_t failAfter;
    std::string_view records;
  };
  // With records of 8 bytes, 16 falls right behind record 2 and 20 inside record 3. The 4 bytes
  // read of record 3 are dropped, whereas at a plain end of file they would be listed as a short
  // record.
  const Case cases[] = {
      {"before any byte", 0, ""},
      {"at a record's end", 16, "   1 A001  01234 0A\n   2 B002 -01234 FF\n"},
      {"inside a record", 20, "   1 A001  01234 0A\n   2 B002 -01234 FF\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t pieceSize : {1, 8, 64}) {
      SCOPED_TRACE(pieceSize);
      MemorySource data(testing::kSampleData, pieceSize);
      data.failAfter(c.failAfter);
      Outcome run = runInMemory(testing::kSampleDefinition, data);
      EXPECT_EQ(run.exitCode, kExitFileError);
      EXPECT_EQ(run.output, dosOutput(testing::sampleHeader() + std::string(c.records) +
                                      testing::dataReadErrorMessage("a.dat")));
    }
  }
}

// One stream that holds the definition and then the data, which can be read only once, as
// standard input in a pipe named for both files: the definition ends at its first Ctrl-Z, and
// the data is every byte after it, whatever the definition's reader read ahead and whatever
// pieces the stream arrives in. The listing is that of the two read as files of their own.
TEST(RunDump, OneStreamForBothFilesHasTheDataAfterTheDefinitionsCtrlZ) {
  const std::string definition(testing::kSampleDefinition);
  const std::string data(testing::kSampleData);
  // Comment lines that take the definition on to `ctrlZAt` bytes, past the pieces it is read in:
  // its readers are done long before its end.
  auto padded = [&](size_t ctrlZAt) {
    std::string text = definition;
    while (text.size() + 64 <= ctrlZAt) text += "// " + std::string(60, '-') + "\n";
    return text + std::string(ctrlZAt - text.size() - 1, ' ') + "\n";
  };
  constexpr size_t kPiece = TextModeFile::kPieceSize;
  struct Case {
    std::string name;
    std::string definition;
    bool ctrlZ;  // the definition ends at a Ctrl-Z, and the data follows it
    std::string data;
  };
  const Case cases[] = {
      {"the data after the Ctrl-Z", definition, true, data},
      {"no Ctrl-Z: the definition runs to the end, and there is no data", definition, false, ""},
      {"a Ctrl-Z as the last byte: no data", definition, true, ""},
      {"a definition of several pieces", padded(3 * kPiece + 100), true, data},
      {"the Ctrl-Z the last byte of a piece", padded(kPiece - 1), true, data},
      {"the Ctrl-Z the first byte of a piece", padded(kPiece), true, data},
      {"Ctrl-Z, carriage returns and line feeds among the data are data", definition, true,
       "\x1A\r\r\n\x1A\r\n\x00\x1A\x1A"},
      {"a Ctrl-Z inside the header line, and the data after it", "186 SAMPLE 8 0 3", true, data},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome apart = runInMemory(c.definition, c.data);
    ASSERT_EQ(apart.exitCode, kExitSuccess);
    const std::string stream = c.definition + (c.ctrlZ ? "\x1A" : "") + c.data;
    for (size_t pieceSize :
         {SIZE_MAX, size_t{1}, size_t{7}, size_t{4096}, kPiece - 1, kPiece, kPiece + 1}) {
      SCOPED_TRACE(pieceSize);
      MemorySource source(stream, pieceSize);
      Outcome run = runInMemory(source, source);
      EXPECT_EQ(run.exitCode, kExitSuccess);
      EXPECT_EQ(run.output, apart.output);
      EXPECT_EQ(source.opens(), 1u) << "the stream was opened again";
    }
  }
  // The listings themselves, of the data and of none.
  const std::string withData = padded(kPiece) + "\x1A" + data;
  MemorySource both(withData, 4096);
  EXPECT_EQ(runInMemory(both, both).output, dosOutput(testing::kSampleListing));
  const std::string withoutData = padded(kPiece);
  MemorySource definitionOnly(withoutData, 4096);
  EXPECT_EQ(runInMemory(definitionOnly, definitionOnly).output, dosOutput(testing::sampleHeader()));
}

// A read error in the definition is the definition's while its readers need it, and the data's
// after that: the data was never found.
TEST(RunDump, OneStreamForBothFilesThatFailsToBeReadFailsAsTheDefinitionOrTheData) {
  // Both fields have their lines at once, so that the readers are done after the first piece.
  const std::string definition = std::string(kSmallDefinition) + std::string(40000, '\n');
  const std::string stream = definition + "\x1A" + "AB\x01\x02" + "CD\x03\x04";
  struct Case {
    const char* name;
    size_t failAfter;
    std::string listing;
  };
  const size_t data = definition.size() + 1;
  const std::string header(kSmallHeader);
  const std::string readError = testing::dataReadErrorMessage("a.dat");
  const Case cases[] = {
      {"in the header line", 5, testing::definitionCannotOpenMessage("a.cfg")},
      {"in the definition past what its readers need", 30000, header + readError},
      {"right after the Ctrl-Z", data, header + readError},
      {"inside the second record", data + 6, header + "   1 AB 0201\n" + readError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t pieceSize : {SIZE_MAX, size_t{5}, size_t{4096}}) {
      SCOPED_TRACE(pieceSize);
      MemorySource source(stream, pieceSize);
      source.failAfter(c.failAfter);
      Outcome run = runInMemory(source, source);
      EXPECT_EQ(run.exitCode, kExitFileError);
      EXPECT_EQ(run.output, dosOutput(c.listing));
    }
  }
}

TEST(RunDump, RefusedWriteStopsTheRunAtOnce) {
  // Records of 1 byte, one line each, read one at a time.
  const std::string data(1000, 'x');
  // The refused write is in turn the title line, the first rule, the second rule and, after four
  // header lines, the line of the third record.
  for (size_t writesTaken : {0, 1, 3, 6}) {
    SCOPED_TRACE(writesTaken);
    StringSink sink(writesTaken);
    StringSink errorSink;
    DosOutput out(sink);
    DosOutput errors(errorSink);
    MemorySource source(data, 1);
    MemorySource definition("1 T 1 0 0\n");
    int exitCode = runDump(kTextMode, definition, source, out, errors);
    EXPECT_EQ(exitCode, kExitFileError);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(sink.writeCount, writesTaken + 1);
    // Even the longest run is refused at record 3, which takes three reads of one byte. More would
    // mean reading on after the refusal.
    EXPECT_LE(source.reads(), 3u);
  }
}

TEST(RunDump, RefusedWriteOfAMessageGivesExitCode1) {
  // No write is taken at all, so the exit code changes from the kExitNoMemory this definition
  // otherwise gives to kExitFileError.
  StringSink sink(0);
  StringSink errorSink;
  DosOutput out(sink);
  DosOutput errors(errorSink);
  MemorySource data("ab");
  MemorySource definition("1 T 2 0 2621\n");
  EXPECT_EQ(runDump(kTextMode, definition, data, out, errors), kExitFileError);
  EXPECT_TRUE(out.failed());
}

}  // namespace
}  // namespace rowsplit
