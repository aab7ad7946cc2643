// Both programs with a terminal for standard output or standard error, as a user at a POSIX
// terminal runs them: in a UTF-8 locale the terminal is given the characters of rowsplit's
// Shift-JIS, as iconv turns them into UTF-8; in any other locale (LC_ALL=C), and through a pipe,
// the bytes as they are. rowsplit-check writes UTF-8 already, and every terminal gets its bytes.
#include <iconv.h>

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
