// Inputs that nobody writes by hand: garbage, extremes and broken files. Whatever it is given,
// the program ends by itself, within the time limit, with a listing or one of its messages.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using testing::Case;
using testing::dosLines;
using testing::dosOutput;
using testing::File;
using testing::runCase;

// Held as a std::string so that it can be joined with + in the two Shift-JIS title cases, which
// build their header blocks by hand.
const std::string kRule(testing::kRuleLine);

// The two header blocks of text mode for `names`, as UTF-8 with line feeds.
std::string header(std::string_view recordSetLine, std::string_view names) {
  return testing::headerBlocks(recordSetLine, names);
}

// The engine is seeded by the caller, so one build gets the same bytes on each run and a failing
// seed can be repeated. Another standard library may map the same engine output to different
// bytes, so no test may depend on particular values. Both bounds are inclusive.
std::string randomBytes(size_t count, uint32_t seed, int lowest = 0, int highest = 255) {
  std::mt19937 random(seed);
  // The distribution is over int because the standard does not allow char types here; the cast
  // below then turns 128 to 255 into the upper half of char.
  std::uniform_int_distribution<int> byte(lowest, highest);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

std::string repeated(std::string_view piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(HostileInput, BrokenAndGarbageDefinitionFiles) {
  const std::string invalidSize = dosOutput(testing::kRecordSizeInvalidMessage);
  // 39 bytes a line, so about 390 kB lie between the header line and its field line.
  const std::string comments = repeated("// a comment line, one of ten thousand\n", 10000);
  // The expected texts also fix the order of work. With both files missing only the definition
  // file is reported, so it is opened first; with a directory as data file the header blocks come
  // before the message, so they are printed before the data is opened. In the huge line case the
  // header asks for one field, but no field line follows: the record is still listed, by its
  // number alone.
  const Case cases[] = {
      {.name = "a directory as definition file, in CSV mode",
       .arguments = {"a.dat", "cfg", "/CSV"},
       .files = {{"cfg/", ""}, {"a.dat", "x"}},
       .out = dosOutput(testing::definitionCannotOpenMessage("cfg")),
       .exitCode = 1},
      {.name = "a missing definition file and a missing data file",
       .arguments = {"none.dat", "none.cfg"},
       .out = dosOutput(testing::definitionCannotOpenMessage("none.cfg")),
       .exitCode = 1},
      {.name = "a directory as data file",
       .arguments = {"dat", "a.cfg"},
       .files = {{"dat/", ""}, {"a.cfg", "1 T 4 0 0\n"}},
       .out = dosOutput(header("T(1)recordsize:4", "") + testing::dataCannotOpenMessage("dat")),
       .exitCode = 1},
      // No number starts them, so the record size is never read.
      {.name = "bytes from 0x80 up",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", randomBytes(4096, 1, 0x80, 0xFF)}, {"a.dat", "data"}},
       .out = invalidSize,
       .exitCode = 100},
      {.name = "zero bytes",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", std::string(4096, '\0')}, {"a.dat", "data"}},
       .out = invalidSize,
       .exitCode = 100},
      {.name = "one huge line: the header, then megabytes on the same line",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 8 0 1 " + std::string(8 << 20, 'x')}, {"a.dat", "12345678"}},
       .out = dosOutput(header("T(1)recordsize:8", "") + "   1\n")},
      {.name = "ten thousand comment lines before the field line",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 4 0 1\n" + comments + "1 A CHAR 0 4 0 /C\n"}, {"a.dat", "ABCD"}},
       .out = dosOutput(header("T(1)recordsize:4", "A ") + "   1 ABCD\n")},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(HostileInput, WordsFarOverTheirAreas) {
  // A double-byte character, 2 bytes: 19 of them fill 38 bytes; with one byte in front the 38th
  // byte would begin the 19th, which is then left out whole.
  const std::string kanji = "\x8A\xBF";
  // 80 bytes, more than twice the room for a title, so the cut is reached well before the text
  // ends.
  const std::string longTitle = repeated(kanji, 40);
  // The single byte in front makes the characters start at odd offsets: 1 + 18 * 2 = 37 bytes are
  // kept, and one byte of the area stays unused.
  const std::string shiftedTitle = "A" + repeated(kanji, 40);
  const std::string longName = std::string(1000, 'N');
  // The Shift-JIS titles go through dosLines because their bytes are already in the output's
  // encoding, while dosOutput is given UTF-8. In the name case K adds only its separator, hence
  // the blank after 41. In the last case the dashes use up the option text, so /X is lost and 0x41
  // is shown in decimal as 065 instead of 41.
  const Case cases[] = {
      {.name = "a title of 1000 bytes keeps 38",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 " + std::string(1000, 'T') + " 4 0 0\n"}, {"a.dat", ""}},
       .out = dosOutput(header(std::string(38, 'T') + "(1)recordsize:4", ""))},
      {.name = "a Shift-JIS title keeps whole characters",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 " + longTitle + " 4 0 0\n"}, {"a.dat", ""}},
       .out = dosLines(repeated(kanji, 19) + "(1)recordsize:4\n" + kRule + "field:\n" + kRule)},
      {.name = "a Shift-JIS title cut before a character's first byte",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 " + shiftedTitle + " 4 0 0\n"}, {"a.dat", ""}},
       .out =
           dosLines("A" + repeated(kanji, 18) + "(1)recordsize:4\n" + kRule + "field:\n" + kRule)},
      {.name = "a name of 1000 bytes keeps 5, a kind word of 1000 bytes is no kind",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "1 T 4 0 2\n"
                  "1 " +
                      longName +
                      " INT8 0 1 0 /X\n"
                      "2 K " +
                      std::string(1000, 'K') + " 0 1 0 /X\n"},
                 {"a.dat", "\x41\x42\x43\x44"}},
       .out = dosOutput(header("T(1)recordsize:4", "NNNNN K ") + "   1 41 \n")},
      {.name = "options beyond the 49 bytes of option text are not seen",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg", "1 T 4 0 1\n1 N INT8 0 1 0 " + std::string(1000, '-') + " /X\n"},
                 {"a.dat", "\x41\x42\x43\x44"}},
       .out = dosOutput(header("T(1)recordsize:4", "N ") + "   1  065\n")},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(HostileInput, FieldCountsAndRecordSizesAtAndPastTheirLimits) {
  const std::string tooMany = dosOutput(testing::kTooManyFieldsMessage);
  const std::string tooLarge = dosOutput(testing::kRecordSizeTooLargeMessage);
  const std::string invalidSize = dosOutput(testing::kRecordSizeInvalidMessage);
  // Only what differs between the rows; the arguments and the two data bytes are the same for all
  // of them.
  struct Limit {
    std::string headerLine;
    std::string out;
    int exitCode;
  };
  // The data is two bytes long, so the number of listed records shows which size was really used:
  // size 2 gives one record, size 1 gives two. 65537 also gives two, since only its low 16 bits,
  // 1, count. A field count of -1 is listed like 0, while -2 is refused. The 0x rows show that
  // hexadecimal is read too: 0x5555 is 21845, one more than the largest size accepted.
  const Limit limits[] = {
      {"1 T 1 0 0", dosOutput(header("T(1)recordsize:1", "") + "   1\n   2\n"), 0},
      {"1 T 2 0 -1", dosOutput(header("T(1)recordsize:2", "") + "   1\n"), 0},
      {"1 T 2 0 -2", tooMany, 100},
      {"1 T 2 0 32767", tooMany, 100},
      {"1 T 2 0 -32768", tooMany, 100},
      {"1 T 2 0 0x7FFF", tooMany, 100},
      {"1 T 32767 0 0", tooLarge, 100},
      {"1 T 0x5555 0 0", tooLarge, 100},  // 21845
      {"1 T -32768 0 0", invalidSize, 100},
      {"1 T 65536 0 0", invalidSize, 100},  // its low 16 bits are 0
      {"1 T 65537 0 0", dosOutput(header("T(1)recordsize:1", "") + "   1\n   2\n"), 0},
  };
  for (const Limit& limit : limits) {
    // The header line doubles as the case name, so a failure shows the input that caused it.
    runCase({.name = limit.headerLine,
             .arguments = {"a.dat", "a.cfg"},
             .files = {{"a.cfg", limit.headerLine + "\n"}, {"a.dat", "xy"}},
             .out = limit.out,
             .exitCode = limit.exitCode});
  }
}

TEST(HostileInput, FieldsOutsideTheRecordAndOutOfRangeBits) {
  // Each byte holds its offset plus one, so a shown value tells which byte it was read from.
  const std::string record = "\x01\x02\x03\x04\x05\x06\x07\x08";
  const Case cases[] = {
      {.name = "bit positions above 7 and lengths above 24 show nothing",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "1 T 8 0 4\n"
                  "1 A BIT 0 4 8\n"
                  "2 B BIT 0 4 65535 /X\n"
                  "3 C BIT 0 25 7\n"
                  "4 D BIT 0 65535 0 /U\n"},
                 {"a.dat", record}},
       .out = dosOutput(header("T(1)recordsize:8", "A B C D ") + "   1    \n")},
      {.name = "the same in CSV mode, the hex one quoted",
       .arguments = {"a.dat", "a.cfg", "/CSV"},
       .files = {{"a.cfg",
                  "1 T 8 0 2\n"
                  "1 A BIT 0 4 8\n"
                  "2 B BIT 0 4 65535 /X\n"},
                 {"a.dat", record}},
       .out = dosOutput("\"T\",\"1\",\"rec_size=\",8\n\"field:\",\"A\",\"B\"\n   1,,\"\"\n")},
      {.name = "fields reaching past the record end read zeros there",
       .arguments = {"a.dat", "a.cfg"},
       .files = {{"a.cfg",
                  "1 T 8 0 5\n"
                  "1 I INT32 6 4 0\n"
                  "2 C CHAR 4 6 0 /X\n"
                  "3 S CHAR 6 5 0 /C\n"
                  "4 F INT16 65535 2 0\n"
                  "5 B BIT 7 16 7 /X\n"},
                 {"a.dat", record}},
       .out = dosOutput(header("T(1)recordsize:8", "I C S F B ") +
                        "   1  0000002055  5 6 7 8 0 0 \x07\x08     00000 0800\n")},
  };
  for (const Case& c : cases) runCase(c);
}

TEST(HostileInput, WidthsOf255OnEveryKind) {
  // The record holds 1.5 as an IEEE-754 single, least significant byte first: 00 00 C0 3F.
  const std::string record("\x00\x00\xC0\x3F", 4);
  const std::string definition =
      "1 T 4 0 8\n"
      "1 C CHAR  0 4 0 /C255\n"
      "2 X CHAR  0 4 0 /X255\n"
      "3 B INT8  3 1 0 /S255\n"
      "4 W INT16 2 2 0 /U255\n"
      "5 D INT32 0 4 0 /X255\n"
      "6 I BIT   3 8 7 /X255\n"
      "7 F FLOAT 0 4 0 /S255\n"
      "8 G FLOAT 3 4 0 /X255\n";
  // One text for each field line, in the same order. Width 255 means 255 characters in the decimal
  // forms but 255 two-digit cells, 510 characters, in the hexadecimal ones. F is the exception:
  // "1.5" and 253 zeros make 256 characters, because its 254 decimals are kept even though they
  // overrun the width.
  const std::string texts[] = {
      std::string(255, ' '),                // a zero byte first: blanks only
      " 0 0C03F" + repeated(" 0", 251),     // 255 cells, the record's end as zeros
      " " + std::string(251, '0') + "063",  // 0x3F in 254 digits after a blank
      std::string(250, '0') + "16320",      // 0x3FC0
      std::string(502, '0') + "3FC00000",   // 510 hexadecimal digits
      std::string(508, '0') + "3F",         //
      "1.5" + std::string(253, '0'),        // 254 decimals, longer than the width
      std::string(508, '0') + "3F",         // FLOAT in hex: its first byte
  };
  // The record number takes four columns, and each field then follows one separating blank.
  std::string line = "   1";
  for (const std::string& text : texts) line += " " + text;
  runCase({.name = "width 255",
           .arguments = {"a.dat", "a.cfg"},
           .files = {{"a.cfg", definition}, {"a.dat", record}},
           .out = dosLines(header("T(1)recordsize:4", "C X B W D I F G ") + line + "\n")});
}

TEST(HostileInput, DataThroughAPipeOneByteAtATime) {
  std::vector<std::string> pieces;
  // Each byte becomes a piece of its own. A read from a pipe may return fewer bytes than were
  // asked for, so the listing comes out right only if short reads are joined into full records and
  // not taken for the end of the data.
  for (char c : testing::kSampleData) pieces.emplace_back(1, c);
  runCase({.name = "the sample, byte by byte",
           .arguments = {"/dev/stdin", "a.cfg"},
           .files = {{"a.cfg", std::string(testing::kSampleDefinition)}},
           .out = dosOutput(testing::kSampleListing),
           .stdinPieces = pieces});
}

// Definitions and data of random bytes: no exact listing to expect, but the shape of one.
TEST(HostileInput, RandomDefinitionsAndDataEndInAListingOrAMessage) {
  // The messages that may come with exit code 100. They are compared with the complete output, so
  // a message after part of a listing does not pass.
  const std::string messages[] = {dosOutput(testing::kTooManyFieldsMessage),
                                  dosOutput(testing::kRecordSizeTooLargeMessage),
                                  dosOutput(testing::kRecordSizeInvalidMessage)};
  // Parity selects the header line and divisibility by 3 selects CSV mode, so twelve seeds run
  // each of the four combinations at least twice.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    // Half of them start with a header line of their own, so that they get past it.
    std::string definition = randomBytes(2000, seed);
    // Seed 2 gives "1 R 14 0 9": nine fields, and 500 data bytes make 35 full records and one of
    // 10 bytes. The random bytes then stand where the field lines belong.
    if (seed % 2 == 0) definition = "1 R " + std::to_string(seed * 7) + " 0 9\n" + definition;
    std::vector<std::string> arguments = {"a.dat", "a.cfg"};
    if (seed % 3 == 0) arguments.push_back("/CSV");
    // The output cannot be predicted, so none is given here and the checks below judge the result.
    // The data has a seed of its own, so that it does not repeat the definition's bytes.
    testing::ProcessResult result =
        runCase({.name = "seed " + std::to_string(seed),
                 .arguments = arguments,
                 .files = {{"a.cfg", definition}, {"a.dat", randomBytes(500, seed + 100)}},
                 .outcomeCheckedByCaller = true});
    // This also rules out empty output. A failed ASSERT ends the test at this seed, which the
    // trace names.
    ASSERT_TRUE(result.out.ends_with("\r\n"));
    for (size_t at = result.out.find('\n'); at != std::string::npos;
         at = result.out.find('\n', at + 1)) {
      ASSERT_EQ(result.out[at - 1], '\r') << "a line feed without its carriage return";
    }
    if (seed % 2 == 0) {
      EXPECT_EQ(result.exitCode, 0);  // a listing, whatever the field lines hold
    } else if (result.exitCode == 100) {
      EXPECT_NE(std::find(std::begin(messages), std::end(messages), result.out),
                std::end(messages));
    } else {
      // Without one of the messages only success is accepted; exit code 1, used for files that
      // cannot be opened, fails here.
      EXPECT_EQ(result.exitCode, 0);
    }
  }
}

// A sparse data file just over 4 GiB, with records of the largest size: the last record lies
// beyond every 32-bit offset. Its bytes are read from the holes of the file, not from the disk.
TEST(HostileInput, DataFileOverFourGibibytes) {
  testing::TemporaryDirectory directory;
  // With an empty path the data file would be created in the root directory.
  ASSERT_FALSE(directory.path().empty());
  const std::string data = directory.path() + "/big.dat";
  // The shift is done in off_t because 4 << 30 does not fit in a 32-bit int. The extra 100000
  // bytes are more than four records, so the last record starts past the 4 GiB mark.
  constexpr off_t kSize = (off_t{4} << 30) + 100000;
  constexpr off_t kRecordSize = 21844;
  // Rounded up to count the short record at the end: 4295067296 bytes make 196624 full records and
  // a 196625th of 12640 bytes, which starts at offset 4295054656.
  constexpr off_t kRecords = (kSize + kRecordSize - 1) / kRecordSize;
  constexpr off_t kLastRecord = (kRecords - 1) * kRecordSize;
  int fd = ::open(data.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // ftruncate sets the length without writing data, so the file becomes one large hole. The only
  // bytes written are the four that the TAIL field reads, at offset 10 of the last record.
  bool sparse = ::ftruncate(fd, kSize) == 0 && ::pwrite(fd, "TAIL", 4, kLastRecord + 10) == 4;
  struct stat status;
  // st_blocks counts units of 512 bytes. A file system that fills holes would have allocated about
  // 4 GiB, far over the 64 MiB allowed here.
  sparse = sparse && ::fstat(fd, &status) == 0 && status.st_blocks * 512 < (off_t{64} << 20);
  ::close(fd);
  // A skip and not a failure, because this depends on the machine and not on the program.
  if (!sparse) GTEST_SKIP() << "the file system here cannot hold a sparse file of 4 GiB";
  // Nearly 200000 lines are listed, so the time limit is set for this case and only the end of the
  // output is compared, below.
  Case c{.name = "over 4 GiB",
         .arguments = {data, "big.cfg"},
         .files = {{"big.cfg", "9 BIG 21844 0 1\n1 TAIL CHAR 10 4 0 /C\n"}},
         .timeLimit = std::chrono::seconds(60),
         .outcomeCheckedByCaller = true};
  // The definition goes to the run's own directory; the data file stays where it is.
  testing::ProcessResult result = runCase(c);
  EXPECT_EQ(result.exitCode, 0);
  const std::string last = std::to_string(kRecords);
  // Record 196624 lies in the hole, so its four zero bytes show as blanks after the separator.
  // Record 196625 shows TAIL, which an offset cut to 32 bits would miss, and the warning reports
  // 12640 bytes in place of 21844.
  const std::string expectedEnd =
      dosOutput(std::to_string(kRecords - 1) + "     \n" + last + " TAIL\n" + "警告:レコード " +
                last + " は、21844バイトのはずが" + std::to_string(kSize - kLastRecord) +
                "バイトしかありませんでした。\n");
  EXPECT_TRUE(result.out.ends_with(expectedEnd)) << result.out.substr(result.out.size() - 200);
}

}  // namespace
}  // namespace rowsplit
