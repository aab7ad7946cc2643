// Both programs with a terminal for standard output or standard error, as a user at a POSIX
// terminal runs them: in a UTF-8 locale the terminal is given the characters of rowsplit's
// Shift-JIS, as iconv turns them into UTF-8; in any other locale (LC_ALL=C), and through a pipe,
// the bytes as they are. rowsplit-check writes UTF-8 already, and every terminal gets its bytes.
#include <iconv.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/run_names.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

// `bytes` read as CP932 by iconv, in UTF-8.
std::string iconvUtf8(const std::string& bytes) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << "iconv knows no CP932";
  if (converter == reinterpret_cast<iconv_t>(-1)) return "";
  std::string in = bytes;
  std::string out(3 * in.size() + 1, '\0');
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = out.data();
  size_t outLeft = out.size();
  EXPECT_NE(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<size_t>(-1))
      << "no CP932";
  iconv_close(converter);
  out.resize(out.size() - outLeft);
  return out;
}

// Where the program's output goes, and in which locale.
struct Surroundings {
  const char* name;
  bool terminal;
  std::vector<std::string> environment;
  // The terminal shows characters: rowsplit's bytes reach it as UTF-8.
  bool characters;
};
const Surroundings kSurroundings[] = {
    {"a terminal in a UTF-8 locale", true, {"LC_ALL", "LC_CTYPE", "LANG=C.UTF-8"}, true},
    {"a terminal in the locale LC_CTYPE names before LANG",
     true,
     {"LC_ALL", "LC_CTYPE=C.utf8", "LANG=C"},
     true},
    {"a terminal under LC_ALL=C", true, {"LC_ALL=C", "LC_CTYPE", "LANG=C.UTF-8"}, false},
    {"a pipe in a UTF-8 locale", false, {"LC_ALL", "LC_CTYPE", "LANG=C.UTF-8"}, false},
};

const File kSampleDefinition{"a.cfg", std::string(testing::kSampleDefinition)};
const File kSampleData{"a.dat", std::string(testing::kSampleData)};
// 漢字 as a title, 名前 as a name, 漢字 as the value.
const File kJapaneseDefinition{"j.cfg", testing::toShiftJis(testing::kJapaneseDefinition)};
const File kJapaneseData{"j.dat", testing::toShiftJis("漢字")};

struct Scene {
  const char* name;
  const char* program;
  std::vector<std::string> arguments{};
  std::vector<File> files{};
  // The bytes the program writes to a file or a pipe, on standard output or (with a full disk
  // for standard output) on standard error; empty for those of a run through a pipe.
  std::string bytes{};
  bool onStandardError = false;
  int exitCode = 0;
  // Shift-JIS, shown as characters on a terminal that shows them; else bytes everywhere.
  bool shiftJis = true;
};

ProcessResult run(const Scene& scene, const Surroundings& where, const std::string& directory) {
  ProcessOptions options;
  options.workingDirectory = directory;
  options.environment = where.environment;
  if (scene.onStandardError) {
    options.stdoutPath = "/dev/full";
    options.stderrTerminal = where.terminal;
  } else {
    options.stdoutTerminal = where.terminal;
  }
  return testing::runProcess(scene.program, scene.arguments, options);
}

TEST(Terminal, ShowsRowsplitsCharactersInAUtf8LocaleAndBytesElsewhere) {
  const Scene scenes[] = {
      {.name = "the usage screen",
       .program = ROWSPLIT_BINARY,
       .arguments = {},
       .bytes = testing::dosOutput(testing::kUsageScreen)},
      {.name = "a listing and its short-record warning",
       .program = ROWSPLIT_BINARY,
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSampleDefinition, kSampleData},
       .bytes = testing::dosOutput(testing::kSampleListing)},
      {.name = "a Shift-JIS title, name and value",
       .program = ROWSPLIT_BINARY,
       .arguments = {"j.dat", "j.cfg", "/CSV"},
       .files = {kJapaneseDefinition, kJapaneseData},
       .bytes = testing::dosOutput(
           "\"漢字\",\"1\",\"rec_size=\",4\n\"field:\",\"名前\"\n   1,\"漢字\"\n")},
      {.name = "the message for a data file that cannot be opened",
       .program = ROWSPLIT_BINARY,
       .arguments = {"nosuch.dat", "a.cfg"},
       .files = {kSampleDefinition},
       .bytes = testing::dosOutput(testing::sampleHeader() +
                                   testing::dataCannotOpenMessage("nosuch.dat")),
       .exitCode = 1},
      {.name = "the message on standard error when the disk is full",
       .program = ROWSPLIT_BINARY,
       .arguments = {"a.dat", "a.cfg"},
       .files = {kSampleDefinition, kSampleData},
       .bytes = testing::dosOutput(testing::kCannotWriteOutputMessage),
       .onStandardError = true,
       .exitCode = 1},
      {.name = "the checker's UTF-8 report of a Shift-JIS title and name",
       .program = ROWSPLIT_CHECK_BINARY,
       .arguments = {"j.cfg"},
       .files = {kJapaneseDefinition},
       .shiftJis = false},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    TemporaryDirectory directory;
    ASSERT_FALSE(directory.path().empty());
    for (const File& file : scene.files) testing::makeFile(directory.path(), file);
    std::string bytes = scene.bytes;
    if (bytes.empty()) {
      ProcessResult piped = run(scene, kSurroundings[3], directory.path());
      bytes = piped.out;
      EXPECT_NE(bytes.find("漢字"), std::string::npos) << bytes;
    }
    for (const Surroundings& where : kSurroundings) {
      SCOPED_TRACE(where.name);
      ProcessResult result = run(scene, where, directory.path());
      EXPECT_FALSE(result.timedOut);
      EXPECT_EQ(result.exitCode, scene.exitCode);
      std::string expected = where.characters && scene.shiftJis ? iconvUtf8(bytes) : bytes;
      EXPECT_TRUE(sameBytes(scene.onStandardError ? result.err : result.out, expected));
    }
  }
}

// Data that would drive a terminal: escape sequences that set the window's title and clear the
// screen, BEL, BS, TAB, DEL and a CR LF, in a CHAR field, a title, a name and a file name. A
// terminal is shown each control byte as "?", in a UTF-8 locale and in any other, and only the
// line ends that the program writes; a pipe gets every byte as it is.
TEST(Terminal, ShowsTheDatasControlBytesAsQuestionMarksAndPipesThemAsTheyAre) {
  const File definition{"e.cfg", "1 T\x1B]0;t\x07 8 0 1\n1 A\x1B[7m CHAR 0 8 0 /C\n"};
  const File data{"e.dat", "\x1B]0;X\x07\r\n\x1B[2J\b\t\x7F"s + '\0'};
  const std::string rule(testing::kRuleLine);
  // Through a pipe, and on a terminal before it is turned into UTF-8.
  const std::string header = "T\x1B]0;t\x07(1)recordsize:8\n" + rule + "field:A\x1B[7m \n" + rule;
  const std::string shownHeader = "T?]0;t?(1)recordsize:8\n" + rule + "field:A?[7m \n" + rule;
  struct Shown {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string bytes;
    std::string shown;
  };
  const Shown runs[] = {
      {"a listing",
       {"e.dat", "e.cfg"},
       0,
       testing::dosOutput(header + "   1 \x1B]0;X\x07\r\n\n   2 \x1B[2J\b\t\x7F \n"),
       testing::dosOutput(shownHeader) + "   1 ?]0;X????\r\n   2 ?[2J??? \r\n"},
      {"a message naming a data file that cannot be opened",
       {"no\x1B[2Jsuch.dat", "e.cfg"},
       1,
       testing::dosOutput(header + testing::dataCannotOpenMessage("no\x1B[2Jsuch.dat")),
       testing::dosOutput(shownHeader + testing::dataCannotOpenMessage("no?[2Jsuch.dat"))},
  };
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  testing::makeFile(directory.path(), definition);
  testing::makeFile(directory.path(), data);
  for (const Shown& run : runs) {
    SCOPED_TRACE(run.name);
    for (const Surroundings& where : kSurroundings) {
      SCOPED_TRACE(where.name);
      ProcessOptions options;
      options.workingDirectory = directory.path();
      options.environment = where.environment;
      options.stdoutTerminal = where.terminal;
      ProcessResult result = testing::runProcess(ROWSPLIT_BINARY, run.arguments, options);
      EXPECT_FALSE(result.timedOut);
      EXPECT_EQ(result.exitCode, run.exitCode);
      std::string expected = !where.terminal    ? run.bytes
                             : where.characters ? iconvUtf8(run.shown)
                                                : run.shown;
      EXPECT_TRUE(sameBytes(result.out, expected));
    }
  }
}

// The terminal's memory is had as the program starts, and it does without it: at every
// address-space limit at which the program writes anything, a UTF-8 terminal is shown the
// characters of the listing or of its one memory message, never their Shift-JIS bytes.
TEST(Terminal, TooLittleMemoryStillShowsCharactersAtEveryLimit) {
  if (testing::sanitizedBuild()) GTEST_SKIP() << "sanitizers reserve a large address space";
  std::string wide = "1 T 1 0 9\n";
  for (int i = 1; i <= 9; ++i) {
    wide += std::to_string(i) + " C" + std::to_string(i) + " CHAR 0 65535 0\n";
  }
  // Each CHAR field shows its 65535 bytes as cells: 41, then the zeros past the record as " 0".
  std::string cells = "41";
  for (int i = 1; i < 65535; ++i) cells += " 0";
  std::string wideLine = "   1";
  for (int i = 0; i < 9; ++i) wideLine += " " + cells;
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  testing::makeFile(directory.path(), kSampleDefinition);
  testing::makeFile(directory.path(), kSampleData);
  testing::makeFile(directory.path(), {"wide.cfg", wide});
  testing::makeFile(directory.path(), {"one.dat", "A"});
  auto runUnder = [&](size_t limit, const std::vector<std::string>& arguments, bool terminal) {
    ProcessOptions options;
    options.workingDirectory = directory.path();
    options.environment = kSurroundings[0].environment;
    options.stdoutTerminal = terminal;
    options.addressSpaceLimit = limit;
    return testing::runProcess(ROWSPLIT_BINARY, arguments, options);
  };
  // Where the usage screen comes out through a pipe, the program can start.
  constexpr size_t kStep = 16 << 10;
  size_t startable = 0;
  for (size_t limit = 128 << 10; limit <= (size_t{24} << 20) && startable == 0; limit += kStep) {
    if (runUnder(limit, {}, false).exitCode == 0) startable = limit;
  }
  ASSERT_NE(startable, 0u) << "the program never started";
  const std::string messages[] = {
      iconvUtf8(testing::dosOutput(testing::kTooManyFieldsMessage)),
      iconvUtf8(testing::dosOutput(testing::kRecordSizeTooLargeMessage))};
  struct Run {
    const char* name;
    std::vector<std::string> arguments;
    std::string listing;
  };
  const Run runs[] = {
      {"a listing that needs little",
       {"a.dat", "a.cfg"},
       iconvUtf8(testing::dosOutput(testing::kSampleListing))},
      {"nine fields of 65535 bytes",
       {"one.dat", "wide.cfg"},
       testing::dosOutput(testing::headerBlocks("T(1)recordsize:1", "C1 C2 C3 C4 C5 C6 C7 C8 C9 ") +
                          wideLine + "\n")},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    size_t listed = 0;
    // A step above it, for the longer arguments that exec copies.
    for (size_t limit = startable + kStep; limit <= startable + (size_t{3} << 20); limit += kStep) {
      SCOPED_TRACE(limit);
      ProcessResult result = runUnder(limit, run.arguments, true);
      ASSERT_FALSE(result.timedOut);
      ASSERT_EQ(result.signal, 0);
      if (result.exitCode == 0) {
        ASSERT_TRUE(sameBytes(result.out, run.listing));
        ++listed;
        continue;
      }
      ASSERT_EQ(result.exitCode, 100);
      EXPECT_NE(std::find(std::begin(messages), std::end(messages), result.out), std::end(messages))
          << ::testing::PrintToString(result.out);
    }
    EXPECT_GT(listed, 0u);
  }
}

TEST(Terminal, ShowsCodesWithoutACharacterAsAWindowsConsoleDoes) {
  // A value that is a pair without a character, an A, and a lead byte that ends its line.
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  testing::makeFile(directory.path(), {"t.cfg", "1 T 4 0 1\n1 N CHAR 0 4 0 /C\n"});
  testing::makeFile(directory.path(), {"t.dat",
                                       "\x85\x40"
                                       "A\x83"});
  ProcessOptions options;
  options.workingDirectory = directory.path();
  options.environment = kSurroundings[0].environment;
  options.stdoutTerminal = true;
  ProcessResult result = testing::runProcess(ROWSPLIT_BINARY, {"t.dat", "t.cfg"}, options);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("\r\n   1 ・A?\r\n"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace rowsplit
