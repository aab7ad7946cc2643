// rowsplit-check's --fix and --diff as a user runs them: each fix on a real file, the file's
// bytes after it (every other byte kept, CR LF and Shift-JIS too), the finding gone, and the
// record line that rowsplit then lists; the diff through patch; and the files it refuses to
// rewrite, left as they were.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "check/common/fixable_findings.h"
#include "support/process.h"
#include "support/program_case.h"

namespace rowsplit {
namespace {

using testing::ProcessOptions;
using testing::ProcessResult;
using testing::runProcess;
using testing::TemporaryDirectory;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ProcessResult check(const std::string& directory, std::vector<std::string> arguments,
                    std::vector<std::string> stdinPieces = {}) {
  ProcessOptions options;
  options.workingDirectory = directory;
  options.stdinPieces = std::move(stdinPieces);
  arguments.insert(arguments.begin(), "--lang=en");
  return runProcess(ROWSPLIT_CHECK_BINARY, arguments, options);
}

// The last line of rowsplit's listing of `data` by `definition`: the first record's, without
// its CR LF.
std::string listedRecord(const std::string& directory, const std::string& definition,
                         const std::string& data) {
  ProcessOptions options;
  options.workingDirectory = directory;
  ProcessResult listing = runProcess(ROWSPLIT_BINARY, {data, definition}, options);
  std::string out = listing.out;
  if (out.ends_with("\r\n")) out.resize(out.size() - 2);
  return out.substr(out.rfind("\r\n") == std::string::npos ? 0 : out.rfind("\r\n") + 2);
}

struct FixCase {
  std::string name;
  std::string code;
  std::string definition;
  std::string fixed;
  // The first record of kRecord as rowsplit lists it by the fixed definition: what the finding
  // said was meant.
  std::string meant;
  int count = 1;
};

// A record of 4 bytes: 0xAB, the INT16 12345 (little-endian), "Z".
const std::string kRecord = "\xAB\x39\x30Z";

TEST(CheckFix, EachFixTakesItsFindingAwayAndRowsplitListsWhatWasMeant) {
  // Field 3's name is a kanji in Shift-JIS, kept byte for byte.
  const std::string tail = "2 B INT16 1 2 0\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n";
  const std::string header = "1 T 4 0 3\r\n";
  const FixCase cases[] = {
      {"a display option in lower case", "RC601", header + "1 A INT8 0 1 0 /x\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a kind in lower case", "RC506",
       header + "1 A INT8 0 1 0 /X\r\n2 B int16 1 2 0\r\n" + "3 \x96\xBC CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a kind in mixed case", "RC506", header + "1 A Int8 0 1 0 /X\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a full-width slash and letter", "RC607",
       header + "1 A INT8 0 1 0 \x81\x5E\x82\x77\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a backslash for the slash", "RC607", header + "1 A INT8 0 1 0 \\X\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a width in a full-width digit", "RC611",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 2 0 /U\x82\x56\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 2 0 /U7\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n",
       "   1 AB 0012345 Z"},
      {"a byte-order mark", "RC111", "\xEF\xBB\xBF" + header + "1 A INT8 0 1 0 /X\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"carriage returns alone", "RC113",
       "1 T 4 0 3\r1 A INT8 0 1 0 /X\r2 B INT16 1 2 0\r3 \x96\xBC CHAR 3 1 0 /C\r",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"a run of them, at the end of each line", "RC113",
       "1 T 4 0 3\r\r1 A INT8 0 1 0 /X\r\n" + tail, "1 T 4 0 3\r\r\n1 A INT8 0 1 0 /X\r\n" + tail,
       "   1 AB  12345 Z"},
      {"a line that begins with a full-width digit", "RC408",
       header + "1 A INT8 0 1 0 /X\r\n\x82\x51 B INT16 1 2 0\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"an ideographic space before the number, and full-width digits after it", "RC408",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 2 0\r\n\x81\x40 \x81\x40\x82\x52 \x96\xBC CHAR 3 "
                "1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 2 0\r\n 3 \x96\xBC CHAR 3 1 0 /C\r\n",
       "   1 AB  12345 Z"},
      {"a record size in a full-width digit", "RC201",
       "1 T \x82\x53 0 3\r\n1 A INT8 0 1 0 /X\r\n" + tail, header + "1 A INT8 0 1 0 /X\r\n" + tail,
       "   1 AB  12345 Z"},
      {"a CHAR's length in a full-width digit", "RC503",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 2 0\r\n3 \x96\xBC CHAR 3 \x82\x50 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"an offset in full-width digits and a length with a full-width plus", "RC503",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 \x82\x50 \x81\x7B\x82\x51 0\r\n3 \x96\xBC "
                "CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n2 B INT16 1 +2 0\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n",
       "   1 AB  12345 Z", 2},
      {"a Ctrl-Z before field lines", "RC115", header + "\x1A" + "1 A INT8 0 1 0 /X\r\n" + tail,
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z"},
      {"fixes that need a second round", "RC111",
       "\xEF\xBB\xBF" + header + "1 A INT8 0 1 0 /x\r\n2 B int16 1 2 0\r\n" +
           "3 \x96\xBC CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z", 3},
      {"a carriage return alone, then the option on its line", "RC113",
       "1 T 4 0 3\r\n1 A INT8 0 1 0 /x\r2 B INT16 1 2 0\r\n3 \x96\xBC CHAR 3 1 0 /C\r\n",
       header + "1 A INT8 0 1 0 /X\r\n" + tail, "   1 AB  12345 Z", 2},
  };
  // A row for each finding that can carry a fix.
  std::set<std::string> codes, fixable;
  for (const FixCase& c : cases) codes.insert(c.code);
  for (Finding finding : kFindingsWithFixes) fixable.emplace(codeOf(finding));
  EXPECT_EQ(codes, fixable);
  for (const FixCase& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"t.cfg", c.definition});
    testing::makeFile(directory.path(), {"t.dat", kRecord});
    ProcessResult before = check(directory.path(), {"--format=gcc", "t.cfg"});
    EXPECT_NE(before.out.find("[" + c.code + "]"), std::string::npos) << before.out;
    ProcessResult fixed = check(directory.path(), {"--fix", "--format=gcc", "t.cfg"});
    EXPECT_EQ(readFile(directory.path() + "/t.cfg"), c.fixed);
    // What it writes is how many it fixed and the check of the fixed file, and its status is
    // that check's.
    EXPECT_EQ(fixed.out, "t.cfg: " + std::to_string(c.count) + " fixed.\n");
    EXPECT_EQ(fixed.err, "");
    EXPECT_EQ(fixed.exitCode, 0) << fixed.out;
    EXPECT_EQ(listedRecord(directory.path(), "t.cfg", "t.dat"), c.meant);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                            std::filesystem::directory_iterator()),
              2);
  }
}

constexpr char kWithZeroByte[] = "1 T 4 0 1\r\n1 A INT8 0 1 0\r\n\x1A\x00\x01 2 B INT8 1 1 0\r\n";

TEST(CheckFix, LeavesAloneWhatNamesNoOneFix) {
  const std::string kept[] = {
      // Two kinds a letter or two away: which was meant is a guess.
      "1 T 4 0 1\r\n1 A INTT16 0 2 0\r\n",
      // "/c" after an option that decides: more likely a comment's.
      "1 T 4 0 1\r\n1 A INT8 0 1 0 /X see /c\r\n",
      // A Ctrl-Z in a file with zero bytes: a data file, most likely.
      std::string(kWithZeroByte, sizeof kWithZeroByte - 1),
  };
  for (const std::string& definition : kept) {
    SCOPED_TRACE(definition);
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"t.cfg", definition});
    ProcessResult plain = check(directory.path(), {"--format=gcc", "t.cfg"});
    ProcessResult fixed = check(directory.path(), {"--fix", "--format=gcc", "t.cfg"});
    EXPECT_EQ(readFile(directory.path() + "/t.cfg"), definition);
    EXPECT_EQ(fixed.out, plain.out);
    EXPECT_EQ(fixed.err, "");
    EXPECT_EQ(fixed.exitCode, plain.exitCode);
  }
}

TEST(CheckFix, FixesMoreThanACheckShows) {
  // 300 fixes, where a check keeps 200 findings.
  std::string definition = "1 T 8 0 300\r\n", fixed = definition;
  for (int n = 1; n <= 300; ++n) {
    std::string line = std::to_string(n) + " F INT8 0 1 0 /";
    definition += line + "x\r\n";
    fixed += line + "X\r\n";
  }
  TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"t.cfg", definition});
  ProcessResult run = check(directory.path(), {"--fix", "--format=gcc", "--ignore=RC708", "t.cfg"});
  EXPECT_EQ(run.out, "t.cfg: 300 fixed.\n");
  EXPECT_EQ(readFile(directory.path() + "/t.cfg"), fixed);
  testing::makeFile(directory.path(), {"t.cfg", definition});
  ProcessResult diff = check(directory.path(), {"--diff", "t.cfg"});
  size_t added = 0;
  for (size_t at = diff.out.find("\n+"); at != std::string::npos;
       at = diff.out.find("\n+", at + 1)) {
    ++added;
  }
  EXPECT_EQ(added, 300u + 1);  // and the +++ line
}

TEST(CheckFix, KeepsTheModeAndFollowsASymbolicLinkToItsTarget) {
  TemporaryDirectory directory;
  const std::string& d = directory.path();
  testing::makeFile(d, {"t.cfg", "1 T 4 0 1\r\n1 A INT8 0 1 0 /x\r\n"});
  ASSERT_EQ(chmod((d + "/t.cfg").c_str(), 0640), 0);
  ASSERT_EQ(symlink("t.cfg", (d + "/link.cfg").c_str()), 0);
  ProcessResult fixed = check(d, {"--fix", "-q", "link.cfg"});
  EXPECT_EQ(fixed.exitCode, 0) << fixed.out << fixed.err;
  EXPECT_EQ(fixed.out, "link.cfg: 1 fixed.\nlink.cfg: errors 0, warnings 0, notes 0\n");
  EXPECT_EQ(fixed.err, "");
  EXPECT_EQ(readFile(d + "/t.cfg"), "1 T 4 0 1\r\n1 A INT8 0 1 0 /X\r\n");
  struct stat status {};
  ASSERT_EQ(lstat((d + "/link.cfg").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  ASSERT_EQ(stat((d + "/t.cfg").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(CheckFix, RefusesWhatItCannotRewriteAndLeavesItAsItWas) {
  const std::string definition = "1 T 4 0 1\r\n1 A INT8 0 1 0 /x\r\n";
  const std::string finding =
      "t.cfg:2:16: warning: \"/x\" is not a display option. The display options are /U, /S, /X "
      "and /C, in capitals. [RC601]\n";
  {
    SCOPED_TRACE("another hard link");
    TemporaryDirectory directory;
    const std::string& d = directory.path();
    testing::makeFile(d, {"t.cfg", definition});
    ASSERT_EQ(link((d + "/t.cfg").c_str(), (d + "/other.cfg").c_str()), 0);
    ProcessResult fixed = check(d, {"--fix", "--format=gcc", "t.cfg"});
    EXPECT_EQ(fixed.err,
              "rowsplit-check: t.cfg is not fixed: it has other hard links, which a rewrite would "
              "part from it.\n");
    EXPECT_EQ(fixed.out, finding);
    EXPECT_EQ(fixed.exitCode, 2);
    EXPECT_EQ(readFile(d + "/t.cfg"), definition);
  }
  {
    SCOPED_TRACE("standard input");
    TemporaryDirectory directory;
    ProcessResult fixed = check(directory.path(), {"--fix", "--format=gcc", "-"}, {definition});
    EXPECT_EQ(fixed.err, "rowsplit-check: - is not fixed: standard input cannot be rewritten.\n");
    EXPECT_EQ(fixed.exitCode, 2);
  }
  {
    SCOPED_TRACE("a directory");
    TemporaryDirectory directory;
    std::filesystem::create_directory(directory.path() + "/t.cfg");
    ProcessResult fixed = check(directory.path(), {"--fix", "--format=gcc", "t.cfg"});
    EXPECT_EQ(fixed.err, "rowsplit-check: t.cfg is not fixed: it is not a regular file.\n");
    EXPECT_EQ(fixed.exitCode, 2);
  }
  {
    SCOPED_TRACE("a file that cannot be written whole");
    TemporaryDirectory directory;
    const std::string& d = directory.path();
    // Long enough that the new file passes the limit on what the program may write.
    std::string longer = definition + std::string(8192, '\n');
    testing::makeFile(d, {"t.cfg", longer});
    ProcessOptions options;
    options.workingDirectory = d;
    options.fileSizeLimit = 4096;
    // A write past the limit fails as one to a full disk does, rather than raise SIGXFSZ: the
    // program inherits the signal ignored.
    auto disposition = std::signal(SIGXFSZ, SIG_IGN);
    ProcessResult fixed =
        runProcess(ROWSPLIT_CHECK_BINARY, {"--lang=en", "--fix", "-q", "t.cfg"}, options);
    std::signal(SIGXFSZ, disposition);
    EXPECT_EQ(fixed.err,
              "rowsplit-check: t.cfg is not fixed: no new file can be written in its directory; "
              "the file is as it was.\n");
    EXPECT_EQ(fixed.exitCode, 2);
    EXPECT_EQ(readFile(d + "/t.cfg"), longer);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d),
                            std::filesystem::directory_iterator()),
              1);
  }
  if (geteuid() != 0) {
    SCOPED_TRACE("a directory that cannot be written");
    TemporaryDirectory directory;
    const std::string& d = directory.path();
    std::filesystem::create_directory(d + "/ro");
    testing::makeFile(d + "/ro", {"t.cfg", definition});
    ASSERT_EQ(chmod((d + "/ro").c_str(), 0555), 0);
    ProcessResult fixed = check(d, {"--fix", "-q", "ro/t.cfg"});
    EXPECT_EQ(fixed.err,
              "rowsplit-check: ro/t.cfg is not fixed: no new file can be written in its "
              "directory; the file is as it was.\n");
    EXPECT_EQ(fixed.exitCode, 2);
    EXPECT_EQ(readFile(d + "/ro/t.cfg"), definition);
    chmod((d + "/ro").c_str(), 0755);
  }
  {
    SCOPED_TRACE("--diff with --fix");
    TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"t.cfg", definition});
    ProcessResult both = check(directory.path(), {"--fix", "--diff", "t.cfg"});
    EXPECT_EQ(both.err,
              "rowsplit-check: --diff and --fix cannot be given together.\n"
              "See rowsplit-check --help for more.\n");
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_EQ(readFile(directory.path() + "/t.cfg"), definition);
  }
}

TEST(CheckFix, DiffIsWhatFixMakesAndPatchTakesIt) {
  std::string patch = testing::programOnPath("patch");
  // Two fixes far apart make two hunks; the Shift-JIS name and the CR LF line ends go through.
  std::string definition = "1 T 4 0 12\r\n1 \x96\xBC INT8 0 1 0 /x\r\n";
  for (int n = 2; n <= 11; ++n) definition += std::to_string(n) + " F INT8 0 1 0\r\n";
  definition += "12 L int8 0 1 0";  // and no line end at the end
  TemporaryDirectory directory;
  const std::string& d = directory.path();
  testing::makeFile(d, {"t.cfg", definition});
  ProcessResult diff = check(d, {"--diff", "t.cfg"});
  EXPECT_EQ(diff.exitCode, 1);
  EXPECT_EQ(diff.err, "");
  EXPECT_EQ(diff.out,
            "--- t.cfg\n+++ t.cfg\n"
            "@@ -1,5 +1,5 @@\n"
            " 1 T 4 0 12\r\n"
            "-1 \x96\xBC INT8 0 1 0 /x\r\n"
            "+1 \x96\xBC INT8 0 1 0 /X\r\n"
            " 2 F INT8 0 1 0\r\n"
            " 3 F INT8 0 1 0\r\n"
            " 4 F INT8 0 1 0\r\n"
            "@@ -10,4 +10,4 @@\n"
            " 9 F INT8 0 1 0\r\n"
            " 10 F INT8 0 1 0\r\n"
            " 11 F INT8 0 1 0\r\n"
            "-12 L int8 0 1 0\n\\ No newline at end of file\n"
            "+12 L INT8 0 1 0\n\\ No newline at end of file\n");
  // The file is as it was; a clean file gives no diff.
  EXPECT_EQ(readFile(d + "/t.cfg"), definition);
  testing::makeFile(d, {"clean.cfg", "1 T 4 0 1\r\n1 A INT8 0 1 0\r\n"});
  ProcessResult clean = check(d, {"--diff", "clean.cfg"});
  EXPECT_EQ(clean.out, "");
  EXPECT_EQ(clean.exitCode, 0);
  if (patch.empty()) GTEST_SKIP() << "no patch program";
  testing::makeFile(d, {"t.diff", diff.out});
  ProcessOptions options;
  options.workingDirectory = d;
  ProcessResult patched = runProcess(patch, {"-p0", "-i", "t.diff"}, options);
  EXPECT_EQ(patched.exitCode, 0) << patched.out << patched.err;
  std::string afterPatch = readFile(d + "/t.cfg");
  testing::makeFile(d, {"t.cfg", definition});
  check(d, {"--fix", "t.cfg"});
  EXPECT_EQ(afterPatch, readFile(d + "/t.cfg"));
  // A name with a blank, a backslash and a quote stands in quotes, which patch reads.
  const std::string name = "a b\\\"c.cfg";
  testing::makeFile(d, {name, "1 T 4 0 1\n1 A INT8 0 1 0 /x\n"});
  ProcessResult named = check(d, {"--diff", name});
  EXPECT_TRUE(named.out.starts_with("--- \"a b\\\\\\\"c.cfg\"\n+++ \"a b\\\\\\\"c.cfg\"\n"))
      << named.out;
  testing::makeFile(d, {"t.diff", named.out});
  patched = runProcess(patch, {"-p0", "-i", "t.diff"}, options);
  EXPECT_EQ(patched.exitCode, 0) << patched.out << patched.err;
  EXPECT_EQ(readFile(d + "/" + name), "1 T 4 0 1\n1 A INT8 0 1 0 /X\n");
}

}  // namespace
}  // namespace rowsplit
