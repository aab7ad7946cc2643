// The built program run as a user runs it: real files in a fresh directory, real exit codes, the
// exact bytes on standard output and standard error.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using testing::Case;
using testing::dosOutput;
using testing::File;
using testing::runCase;

// Each run works in its own fresh directory, so the bundled files are named from the source
// directory.
const std::string kExamples = std::string(ROWSPLIT_SOURCE_DIR) + "/examples/";

// Plain text with a bare line feed: the expected listings are put together first and pass through
// dosOutput once, as a whole.
constexpr std::string_view kRule =
    "-----------------------------------------------------------------------\n";

// Records of 4 bytes: two characters and a 16-bit number in hexadecimal.
const File kSmallDefinition{"a.cfg",
                            "7 T 4 0 2\n"
                            "1 C CHAR  0 2 0 /C\n"
                            "2 N INT16 2 2 0 /X\n"};

// The first definition line, "7 T 4 0 2", gives the 7, the T and the 4 here. Each field name is
// followed by a blank, the last one too, so the blank before the line end belongs to the expected
// bytes.
std::string smallHeader() {
  return "T(7)recordsize:4\n" + std::string(kRule) + "field:C N \n" + std::string(kRule);
}

// The listing of kSmallDefinition whose record lines (and warning line) are `records`.
std::string smallListing(std::string_view records) {
  return dosOutput(smallHeader() + std::string(records));
}

// The literal is split after each record because C, D, E and F are hexadecimal digits: written in
// one piece, "\x02CD" would be read as a single escape.
const File kThreeRecords{"a.dat",
                         "AB\x01\x02"
                         "CD\x03\x04"
                         "EF\x05\x06"};
// The number is stored low byte first, so the bytes 01 02 of the first record are shown as 0201.
constexpr std::string_view kThreeRecordLines =
    "   1 AB 0201\n"
    "   2 CD 0403\n"
    "   3 EF 0605\n";

// Both runs read the same two files; only the third argument changes the form of the listing.
TEST(RunProgram, ListsTheBundledExample) {
  const Case cases[] = {
      {.name = "text columns",
       .arguments = {kExamples + "sample.dat", kExamples + "sample.cfg"},
       .out = dosOutput(testing::kSampleListing)},
      {.name = "CSV",
       .arguments = {kExamples + "sample.dat", kExamples + "sample.cfg", "/CSV"},
       .out = dosOutput(testing::kSampleCsvListing)},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, ListsEveryRecordAndWarnsAfterAShortLastOne) {
  // A short last record is listed too, and the run still exits with 0. The bytes it lacks keep
  // what the record before left there: after EF 05 06, the three bytes GH 07 show 0607, the 06
  // being the old high byte. With no record before, they are zero, so AB 09 shows 0009. An empty
  // file gives the header alone, with no warning.
  const Case cases[] = {
      {.name = "whole records only",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, kThreeRecords},
       .out = smallListing(kThreeRecordLines)},
      {.name = "whole records and a short one",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, {"a.dat", kThreeRecords.bytes + "GH\x07"}},
       .out = smallListing(std::string(kThreeRecordLines) +
                           "   4 GH 0607\n"
                           "警告:レコード 4 は、4バイトのはずが3バイトしかありませんでした。\n")},
      {.name = "an empty data file",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, {"a.dat", ""}},
       .out = smallListing("")},
      {.name = "a data file shorter than one record",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, {"a.dat", "AB\x09"}},
       .out = smallListing("   1 AB 0009\n"
                           "警告:レコード 1 は、4バイトのはずが3バイトしかありませんでした。\n")},
      {.name = "CSV",
       .arguments = {"a.dat", "a.cfg", "/CSV"},
       .files = {kSmallDefinition, kThreeRecords},
       .out = dosOutput("\"T\",\"7\",\"rec_size=\",4\n"
                        "\"field:\",\"C\",\"N\"\n"
                        "   1,\"AB\",\"0201\"\n"
                        "   2,\"CD\",\"0403\"\n"
                        "   3,\"EF\",\"0605\"\n")},
      {.name = "the definition file is the second argument's first word",
       .arguments = {"a.dat", "a.cfg b"},
       .files = {kSmallDefinition, kThreeRecords},
       .out = smallListing(kThreeRecordLines)},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, FieldsWithoutALineLeaveNoTrace) {
  // With no fields, a record line is its number and nothing else, without a blank after it, and
  // the name line ends right after the colon.
  const std::string noFields = dosOutput("T(7)recordsize:4\n" + std::string(kRule) + "field:\n" +
                                         std::string(kRule) + "   1\n   2\n   3\n");
  // The first two definitions do hold a field line, but the count in the first line decides, and 0
  // and -1 both mean that none is shown. In the last one field 2 is commented out, and the listing
  // equals that of kSmallDefinition, because the header does not show the count of 3.
  const Case cases[] = {
      {.name = "field count 0",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "7 T 4 0 0\n1 C CHAR 0 2 0 /C\n"}, kThreeRecords},
       .out = noFields},
      {.name = "field count -1",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "7 T 4 0 -1\n1 C CHAR 0 2 0 /C\n"}, kThreeRecords},
       .out = noFields},
      {.name = "a field between two others has no line",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "7 T 4 0 3\n"
                  "1 C CHAR  0 2 0 /C\n"
                  "//2 X INT8 0 1 0\n"
                  "3 N INT16 2 2 0 /X\n"},
                 kThreeRecords},
       .out = smallListing(kThreeRecordLines)},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, FieldCountAndRecordSizeLimits) {
  // The two ends carry different bytes and the rest are zeros, so field Z at offset 21843 shows BB
  // only if the whole record was read and the offset is exact.
  std::string largeRecord(21844, '\0');
  largeRecord.front() = '\xAA';
  largeRecord.back() = '\xBB';
  // The limits are tried on both sides: 2620 fields and 21844 bytes run, one more of either ends
  // with exit code 100. Those refusals expect the message alone, so they must come before any
  // header is written. In the 2620 case only fields 1 and 2620 have lines, and the numbers between
  // leave no trace. The second record of the large file has one byte, CC; its BB is left from the
  // first record.
  const Case cases[] = {
      {.name = "2620 fields run",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "1 T 2 0 2620\n"
                  "1 A INT8 0 1 0 /X\n"
                  "2620 Z INT8 1 1 0 /X\n"},
                 {"a.dat", "\x01\x02"}},
       .out = dosOutput("T(1)recordsize:2\n" + std::string(kRule) + "field:A Z \n" +
                        std::string(kRule) + "   1 01 02\n")},
      {.name = "2621 fields are too many",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 2 0 2621\n1 A INT8 0 1 0 /X\n"}, {"a.dat", "\x01\x02"}},
       .out = dosOutput(testing::kTooManyFieldsMessage),
       .exitCode = 100},
      {.name = "records of 21844 bytes run",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "1 T 21844 0 2\n"
                  "1 A INT8 0 1 0 /X\n"
                  "2 Z INT8 21843 1 0 /X\n"},
                 {"a.dat", largeRecord + "\xCC"}},
       .out = dosOutput("T(1)recordsize:21844\n" + std::string(kRule) + "field:A Z \n" +
                        std::string(kRule) +
                        "   1 AA BB\n"
                        "   2 CC BB\n"
                        "警告:レコード 2 は、21844バイトのはずが1バイトしかありませんでした。\n")},
      {.name = "records of 21845 bytes are too large",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 21845 0 1\n1 A INT8 0 1 0 /X\n"}, {"a.dat", largeRecord}},
       .out = dosOutput(testing::kRecordSizeTooLargeMessage),
       .exitCode = 100},
      {.name = "record size 0",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 0 0 1\n1 A INT8 0 1 0 /X\n"}, {"a.dat", "\x01\x02"}},
       .out = dosOutput(testing::kRecordSizeInvalidMessage),
       .exitCode = 100},
      {.name = "record size -1",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T -1 0 1\n1 A INT8 0 1 0 /X\n"}, {"a.dat", "\x01\x02"}},
       .out = dosOutput(testing::kRecordSizeInvalidMessage),
       .exitCode = 100},
      {.name = "an empty definition file has no record size",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", ""}, {"a.dat", "\x01\x02"}},
       .out = dosOutput(testing::kRecordSizeInvalidMessage),
       .exitCode = 100},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, DefinitionFileThatCannotBeReadEndsTheRunBeforeAnyListing) {
  // These bytes are already Shift_JIS, so the expected message is built around them: only the text
  // before and after the name goes through dosOutput.
  const std::string shiftJisName = "\x92\xE8\x8B\x60.cfg";  // 定義.cfg
  // Nothing but the message may appear, since the header needs the definition. A blank second
  // argument has no first word, so its message names an empty file, just as for an empty argument.
  // As the second argument, /CSV is not taken as the switch.
  const Case cases[] = {
      {.name = "a missing file",
       .arguments = {"a.dat", "none.cfg"},
       .files = {kThreeRecords},
       .out = dosOutput(testing::definitionCannotOpenMessage("none.cfg")),
       .exitCode = 1},
      {.name = "a directory",
       .arguments = {"a.dat", "d"},
       .files = {kThreeRecords, {"d/", ""}},
       .out = dosOutput(testing::definitionCannotOpenMessage("d")),
       .exitCode = 1},
      {.name = "an empty second argument",
       .arguments = {"a.dat", ""},
       .files = {kThreeRecords},
       .out = dosOutput(testing::definitionCannotOpenMessage("")),
       .exitCode = 1},
      {.name = "a blank second argument",
       .arguments = {"a.dat", " \t "},
       .files = {kThreeRecords},
       .out = dosOutput(testing::definitionCannotOpenMessage("")),
       .exitCode = 1},
      {.name = "/CSV second is a file name",
       .arguments = {"a.dat", "/CSV"},
       .files = {kThreeRecords},
       .out = dosOutput(testing::definitionCannotOpenMessage("/CSV")),
       .exitCode = 1},
      {.name = "the name's bytes pass unchanged",
       .arguments = {"a.dat", shiftJisName},
       .files = {kThreeRecords},
       .out = dosOutput("定義ファイル ") + shiftJisName + dosOutput(" を開けません。\n"),
       .exitCode = 1,
       .posixOnly = "names are bytes on POSIX systems, characters on Windows"},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, DataFileThatCannotBeReadEndsTheListingWithAMessage) {
  // Unlike a bad definition, a bad data file is noticed after the header blocks are out, so each
  // expected text is the header followed by the message, both on standard output. A name of 300
  // characters is past the 255 bytes that common file systems allow, yet the message must not cut
  // it.
  const Case cases[] = {
      {.name = "a missing file",
       .arguments = {"none.dat", "a.cfg"},
       .files = {kSmallDefinition},
       .out = smallListing(testing::dataCannotOpenMessage("none.dat")),
       .exitCode = 1},
      {.name = "a directory",
       .arguments = {"d", "a.cfg"},
       .files = {kSmallDefinition, {"d/", ""}},
       .out = smallListing(testing::dataCannotOpenMessage("d")),
       .exitCode = 1},
      {.name = "/CSV first is a file name",
       .arguments = {"/CSV", "a.cfg"},
       .files = {kSmallDefinition},
       .out = smallListing(testing::dataCannotOpenMessage("/CSV")),
       .exitCode = 1},
      {.name = "a name too long for the file system is named whole",
       .arguments = {std::string(300, 'n'), "a.cfg"},
       .files = {kSmallDefinition},
       .out = smallListing(testing::dataCannotOpenMessage(std::string(300, 'n'))),
       .exitCode = 1},
  };
  for (const Case& c : cases) runCase(c);
}

// The memory of a process, read from its start, gives a read error at once.
TEST(RunProgram, ReadErrorOnTheDataFileEndsTheListingWithAMessage) {
  if (::access("/proc/self/mem", R_OK) != 0) GTEST_SKIP() << "no /proc/self/mem";
  // This file can be opened and only the read fails, which leads to the read error message and not
  // to the one for a file that cannot be opened.
  runCase({.name = "reading unmapped memory",
           .arguments = {"/proc/self/mem", "a.cfg"},
           .files = {kSmallDefinition},
           .out = smallListing(testing::dataReadErrorMessage("/proc/self/mem")),
           .exitCode = 1});
}

TEST(RunProgram, FilesWithoutReadPermissionCannotBeRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  // The same two files serve both cases, so the difference comes from the order of work: the
  // definition fails before the header, the data after it. The unreadable file can still be
  // removed afterwards, because deleting depends on the directory's permissions.
  const Case cases[] = {
      {.name = "the definition file",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, kThreeRecords},
       .out = dosOutput(testing::definitionCannotOpenMessage("a.cfg")),
       .exitCode = 1,
       .unreadable = "a.cfg"},
      {.name = "the data file",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, kThreeRecords},
       .out = smallListing(testing::dataCannotOpenMessage("a.dat")),
       .exitCode = 1,
       .unreadable = "a.dat"},
  };
  for (const Case& c : cases) runCase(c);
}

// Records of kSmallDefinition numbered 0 to count - 1, and their record lines.
std::string numberedRecords(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    bytes += static_cast<char>('a' + i % 26);
    bytes += static_cast<char>('A' + i % 26);
    // The index fills the low byte and the high byte is zero, so count must not go above 256, or
    // the bytes would no longer match the lines of numberedRecordLines.
    bytes += static_cast<char>(i);
    bytes += '\0';
  }
  return bytes;
}
std::string numberedRecordLines(int count) {
  std::string lines;
  for (int i = 0; i < count; ++i) {
    char line[32];
    // This has to mirror numberedRecords: for i = 59 the bytes are h, H, 3B and 00, and the line
    // is "  60 hH 003B". The record number counts from 1, the value from 0.
    std::snprintf(line, sizeof line, "%4d %c%c %04X\n", i + 1, 'a' + i % 26, 'A' + i % 26, i);
    lines += line;
  }
  return lines;
}

std::vector<std::string> piecesOf(const std::string& bytes, size_t pieceSize) {
  std::vector<std::string> pieces;
  // The last piece may be shorter, as substr stops at the end of the bytes. pieceSize must not be
  // 0, or the loop would never end.
  for (size_t at = 0; at < bytes.size(); at += pieceSize) {
    pieces.push_back(bytes.substr(at, pieceSize));
  }
  return pieces;
}

// Records of 7 bytes do not fill the program's read blocks evenly, so records are begun in one
// block and ended in the next.
TEST(RunProgram, ListsDataFilesLargerThanOneReadBlock) {
  constexpr int kRecords = 100000;
  std::string data;
  std::string lines = "T(1)recordsize:7\n" + std::string(kRule) + "field:B \n" + std::string(kRule);
  for (int i = 0; i < kRecords; ++i) {
    // The one field shown is the last byte of each record. Its value repeats every 251 records, so
    // data lost or read twice would show as wrong values unless the shift were a multiple of that.
    data.append(6, 'x');
    data += static_cast<char>(i % 251);
    char line[32];
    std::snprintf(line, sizeof line, "%4d %02X\n", i + 1, i % 251);
    lines += line;
  }
  char warning[32];
  // This is the line of the short record, not yet the warning. Its three bytes "xyz" do not reach
  // offset 6, so the field keeps the byte of record 100000: 99999 % 251 is 101, shown as 65.
  std::snprintf(warning, sizeof warning, "%4d %02X\n", kRecords + 1, (kRecords - 1) % 251);
  lines += warning;
  lines += "警告:レコード 100001 は、7バイトのはずが3バイトしかありませんでした。\n";
  runCase({.name = "700003 bytes",
           .arguments = {"a.dat", "a.cfg"},
           .files = {{"a.cfg", "1 T 7 0 1\n1 B INT8 6 1 0 /X\n"}, {"a.dat", data + "xyz"}},
           .out = dosOutput(lines)});
}

TEST(RunProgram, DataThroughAPipeInSmallPiecesIsListedAsFromAFile) {
  const std::string data = numberedRecords(60);
  // Neither piece size divides the 4-byte records evenly, so records arrive split: 240 bytes in
  // pieces of 3 make 80 pieces. In the second case the last piece is just "xy", and record 61
  // keeps 3B 00 from record 60, hence 003B.
  const Case cases[] = {
      {.name = "whole records",
       .arguments = {"/dev/stdin", "a.cfg"},
       .files = {kSmallDefinition},
       .out = smallListing(numberedRecordLines(60)),
       .stdinPieces = piecesOf(data, 3)},
      {.name = "and a short last one",
       .arguments = {"/dev/stdin", "a.cfg"},
       .files = {kSmallDefinition},
       .out = smallListing(numberedRecordLines(60) +
                           "  61 xy 003B\n"
                           "警告:レコード 61 は、4バイトのはずが2バイトしかありませんでした。\n"),
       .stdinPieces = piecesOf(data + "xy", 5)},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, RecordNumbersGoOnPast32767) {
  std::string lines = "T(1)recordsize:1\n" + std::string(kRule) + "field:\n" + std::string(kRule);
  // The count passes 32767, the largest signed 16-bit number, where a narrow counter would turn
  // negative. Numbers of five digits simply widen the column, as %4d sets only a least width.
  for (int number = 1; number <= 32770; ++number) {
    char line[16];
    std::snprintf(line, sizeof line, "%4d\n", number);
    lines += line;
  }
  runCase({.name = "32770 records of 1 byte",
           .arguments = {"a.dat", "a.cfg"},
           .files = {{"a.cfg", "1 T 1 0 0\n"}, {"a.dat", std::string(32770, 'x')}},
           .out = dosOutput(lines)});
}

TEST(RunProgram, StandardOutputThatRefusesWritesGivesAMessageOnStandardError) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const std::string message = dosOutput(testing::kCannotWriteOutputMessage);
  // Every write to /dev/full fails for lack of space. All three kinds of output are tried, and
  // each must exit with 1, even the usage screen, which otherwise exits with 0. The second case
  // makes no files: the message about the missing definition is itself what cannot be written.
  const Case cases[] = {
      {.name = "a listing",
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSmallDefinition, kThreeRecords},
       .err = message,
       .exitCode = 1,
       .stdoutPath = "/dev/full"},
      {.name = "a message",
       .arguments = {"a.dat", "none.cfg"},
       .err = message,
       .exitCode = 1,
       .stdoutPath = "/dev/full"},
      {.name = "the usage screen",
       .arguments = {},
       .err = message,
       .exitCode = 1,
       .stdoutPath = "/dev/full"},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(RunProgram, ClosedOutputPipeEndsTheRunBySigpipe) {
  if (testing::programUnderTest().windows) GTEST_SKIP() << "Windows has no SIGPIPE";
  // The signal is expected in place of an exit code, and standard error stays empty: the program
  // is ended by the write itself and gets no chance to report it.
  runCase({.name = "nobody reads standard output",
           .arguments = {"a.dat", "a.cfg"},
           .files = {kSmallDefinition, kThreeRecords},
           .signal = SIGPIPE,
           .stdoutClosed = true});
}

TEST(RunProgram, WrongCommandLineShowsTheUsageScreen) {
  // The third argument must be exactly /CSV: lower case, a longer word and a leading blank are all
  // refused, although blanks in the second argument are tolerated. A fourth argument is refused
  // even after a correct third.
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"a.dat"},
      {"a.dat", "a.cfg", "/CSV", "x"},
      {"a.dat", "a.cfg", "/csv"},
      {"a.dat", "a.cfg", "/CSVX"},
      {"a.dat", "a.cfg", " /CSV"},
  };
  for (const std::vector<std::string>& arguments : wrong) {
    std::string name = std::to_string(arguments.size()) + " arguments";
    // Three of the lists have three arguments, so the third one is added to tell their failures
    // apart.
    if (arguments.size() == 3) name += ", the third \"" + arguments[2] + "\"";
    // Both files exist and are good, so only the argument list can bring up the usage screen. The
    // exit code expected is the default, 0.
    runCase({.name = name,
             .arguments = arguments,
             .files = {kSmallDefinition, kThreeRecords},
             .out = dosOutput(testing::kUsageScreen)});
  }
}

}  // namespace
}  // namespace rowsplit
