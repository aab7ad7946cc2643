// Hostile surroundings rather than hostile files: definitions of any size and from pipes, too
// little memory, an output pipe left non-blocking, standard output that is the data file itself,
// and standard input handed over as /dev/stdin. Every run ends by itself, in bounded memory,
// with its listing whole or with one of its messages.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/expected_texts.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit {
namespace {

using testing::Case;
using testing::dosOutput;
using testing::runCase;
using testing::writeRepeated;

const std::string kRule(testing::kRuleLine);
const std::string kExamples = std::string(ROWSPLIT_SOURCE_DIR) + "/examples/";

// Bounds of the runs below: memory in the program's address space and resident, and time.
constexpr size_t kAddressSpace = 64 << 20;
constexpr long kResidentKiB = 4096;
constexpr std::chrono::seconds kTimeLimit{30};

// Limits on memory and descriptors of the POSIX kind bind the program only when it is started
// itself: through a launcher (Wine) they would bind the launcher.
bool startedItself() { return testing::programUnderTest().launcher.empty(); }
bool posixProgram() { return !testing::programUnderTest().windows; }

std::string header(std::string_view recordSetLine, std::string_view names) {
  return testing::headerBlocks(recordSetLine, names);
}

TEST(HostileSurroundings, DefinitionsOfAnySizeAreReadInBoundedMemory) {
  testing::TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  const std::string& dir = directory.path();
  // 64 MiB of comment lines, then the one field line.
  writeRepeated(dir + "/comments.cfg", "1 T 4 0 1\n",
                "// one of a million comment lines, 64 bytes long in all...... \n", 1 << 20,
                "1 A CHAR 0 4 0 /C\n");
  // A field line whose parts run on across 64 MiB of blank lines.
  writeRepeated(dir + "/runon.cfg", "1 T 4 0 2\n1 A CHAR\n", "\n", 64 << 20,
                "0 4 0 /X\n2 B INT8 0 1 0\n");
  // A data file of 5 GiB given as the definition: its first bytes are zeros, no header.
  std::string big = dir + "/big.dat";
  int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  bool sparse = ::ftruncate(fd, off_t{5} << 30) == 0;
  ::close(fd);

  const std::string invalidSize = dosOutput(testing::kRecordSizeInvalidMessage);
  std::vector<Case> cases = {
      {.name = "64 MiB of comment lines",
       .arguments = {"abcd.dat", dir + "/comments.cfg"},
       .files = {{"abcd.dat", "ABCD"}},
       .out = dosOutput(header("T(1)recordsize:4", "A ") + "   1 ABCD\n")},
      {.name = "a field line whose parts run on across 64 MiB of blank lines",
       .arguments = {"abcd.dat", dir + "/runon.cfg"},
       .files = {{"abcd.dat", "ABCD"}},
       .out = dosOutput(header("T(1)recordsize:4", "A B ") + "   1 41424344  065\n")},
      // Zero bytes are no number: the record size is never read.
      {.name = "/dev/zero as the definition",
       .arguments = {"abcd.dat", "/dev/zero"},
       .files = {{"abcd.dat", "ABCD"}},
       .out = invalidSize,
       .exitCode = 100},
  };
  if (!posixProgram()) cases.pop_back();  // /dev/zero is no file name on Windows
  if (sparse && posixProgram()) {
    cases.push_back({.name = "the arguments swapped, a 5 GiB data file as the definition",
                     .arguments = {"a.cfg", big},
                     .files = {{"a.cfg", std::string(testing::kSampleDefinition)}},
                     .out = invalidSize,
                     .exitCode = 100});
  }
  for (Case& c : cases) {
    c.addressSpaceLimit = kAddressSpace;
    c.residentLimitKiB = kResidentKiB;
    c.timeLimit = kTimeLimit;
    runCase(c);
  }
}

TEST(HostileSurroundings, DefinitionsFromPipesAreReadAsFiles) {
  // Long enough to take many reads of the pipe.
  std::string definition = std::string(testing::kSampleDefinition);
  for (int i = 0; i < 20000; ++i) definition += "// a comment between the field lines\n";
  definition += "5 LATE INT8 7 1 0\n";
  const std::string definitionHeader = "186 SAMPLE 8 0 5\n";
  definition.replace(0, definition.find('\n') + 1, definitionHeader);
  const std::string listing =
      dosOutput("SAMPLE(186)recordsize:8\n" + kRule + "field:CODE QTY FLG LATE \n" + kRule +
                "   1 A001  01234 0A  000\n   2 B002 -01234 FF  000\n   3 C003  00007 01  000\n"
                "警告:レコード 3 は、8バイトのはずが7バイトしかありませんでした。\n");

  // Through standard input, in pieces, named /dev/stdin.
  {
    SCOPED_TRACE("/dev/stdin");
    testing::TemporaryDirectory directory;
    testing::makeFile(directory.path(), {"a.dat", std::string(testing::kSampleData)});
    testing::ProcessOptions options;
    options.workingDirectory = directory.path();
    for (size_t at = 0; at < definition.size(); at += 4000) {
      options.stdinPieces.push_back(definition.substr(at, 4000));
    }
    if (!testing::sanitizedBuild() && startedItself()) options.addressSpaceLimit = kAddressSpace;
    testing::ProcessResult result = testing::runProgram({"a.dat", "/dev/stdin"}, options);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(testing::sameBytes(result.out, listing));
    EXPECT_EQ(result.err, "");
  }
  // Through a named pipe that another process writes.
  if (posixProgram()) {
    SCOPED_TRACE("FIFO");
    testing::TemporaryDirectory directory;
    std::string fifo = directory.path() + "/def.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
      int fd = ::open(fifo.c_str(), O_WRONLY);
      if (fd < 0) return;
      for (size_t at = 0; at < definition.size();) {
        ssize_t put =
            ::write(fd, definition.data() + at, std::min<size_t>(1000, definition.size() - at));
        if (put <= 0) break;
        at += static_cast<size_t>(put);
      }
      ::close(fd);
    });
    runCase({.name = "a FIFO",
             .arguments = {"a.dat", fifo},
             .files = {{"a.dat", std::string(testing::kSampleData)}},
             .out = listing,
             .timeLimit = kTimeLimit,
             .inputReadOnce = true,
             .addressSpaceLimit = kAddressSpace,
             .residentLimitKiB = kResidentKiB});
    writer.join();
  }
}

// At every address-space limit at which the program can start at all, the run either lists the
// whole file or ends with exactly one memory message and exit code 100; it never aborts.
TEST(HostileSurroundings, TooLittleMemoryGivesOneMessageAtEveryLimit) {
  if (testing::sanitizedBuild()) GTEST_SKIP() << "sanitizers reserve a large address space";
  if (!startedItself()) GTEST_SKIP() << "an address-space limit would bind the launcher";
  constexpr size_t kStep = 128 << 10;
  constexpr size_t kMost = size_t{24} << 20;
  struct Run {
    std::string name;
    std::vector<std::string> arguments;
    std::string listing;
    // The limits tried, from the least the program starts with: every `step` bytes for `span`.
    size_t step = kStep;
    size_t span = kMost;
  };
  std::string wide = "1 T 1 0 9\n";
  for (int i = 1; i <= 9; ++i) {
    wide += std::to_string(i) + " C" + std::to_string(i) + " CHAR 0 65535 0\n";
  }
  // Each CHAR field shows its 65535 bytes as cells: 41, then the zeros past the record as " 0".
  std::string wideLine = "   1";
  std::string cells = "41";
  for (int i = 1; i < 65535; ++i) cells += " 0";
  for (int i = 0; i < 9; ++i) wideLine += " " + cells;
  // The most fields: the field table, the pass's readers and the line's writers are each had
  // within a few hundred KiB of each other, so that only a fine step meets each of them failing.
  std::string many = "5 MANY 5240 0 2620\n";
  std::string manyNames = "";
  std::string manyLine = "   1";
  for (int i = 1; i <= 2620; ++i) {
    std::string name = std::to_string(i % 1000).insert(0, 1, 'F');
    many.append(std::to_string(i)).append(" ").append(name).append(" INT16 ");
    many.append(std::to_string((i - 1) * 2)).append(" 2 0\n");
    manyNames.append(name).append(" ");
    manyLine += "  00000";  // a blank where the sign of a negative value stands
  }
  const Run runs[] = {
      {"2620 fields",
       {"many.dat", "many.cfg"},
       dosOutput(header("MANY(5)recordsize:5240", manyNames) + manyLine + "\n"),
       16 << 10,
       size_t{4} << 20},
      {"nine fields of 65535 bytes",
       {"one.dat", "wide.cfg"},
       dosOutput(header("T(1)recordsize:1", "C1 C2 C3 C4 C5 C6 C7 C8 C9 ") + wideLine + "\n")},
      {"the bundled example",
       {kExamples + "sample.dat", kExamples + "sample.cfg"},
       dosOutput(testing::kSampleListing)},
      {"the usage screen", {}, dosOutput(testing::kUsageScreen)},
  };
  const std::string messages[] = {dosOutput(testing::kTooManyFieldsMessage),
                                  dosOutput(testing::kRecordSizeTooLargeMessage)};
  testing::TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"wide.cfg", wide});
  testing::makeFile(directory.path(), {"one.dat", "A"});
  testing::makeFile(directory.path(), {"many.cfg", many});
  testing::makeFile(directory.path(), {"many.dat", std::string(5240, '\0')});
  auto runUnder = [&](size_t limit, const std::vector<std::string>& arguments) {
    testing::ProcessOptions options;
    options.workingDirectory = directory.path();
    options.addressSpaceLimit = limit;
    return testing::runProgram(arguments, options);
  };
  // Below some limit the system cannot even start the program: exec fails, the process dies
  // while the system builds it, or the C library's start-up cannot have its memory, before any
  // code of the program runs (as the man page says). Where the usage screen, which needs no
  // memory of the program's own, comes out whole, the program can start.
  size_t startable = 0;
  for (size_t limit = kStep; limit <= kMost && startable == 0; limit += kStep) {
    testing::ProcessResult usage = runUnder(limit, {});
    if (usage.exitCode == 0 && usage.out == dosOutput(testing::kUsageScreen)) {
      startable = limit;
      break;
    }
    SCOPED_TRACE(limit);
    EXPECT_EQ(usage.out, "") << "written by a program that cannot start";
    EXPECT_TRUE(usage.signal == SIGSEGV || usage.exitCode == 127)
        << "signal " << usage.signal << ", exit code " << usage.exitCode << ": " << usage.err;
  }
  ASSERT_NE(startable, 0u) << "the program never started";
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    size_t listed = 0;
    size_t refused = 0;
    // A step above that, for the longer arguments that exec copies.
    for (size_t limit = startable + kStep; limit <= std::min(kMost, startable + run.span);
         limit += run.step) {
      SCOPED_TRACE(limit);
      testing::ProcessResult result = runUnder(limit, run.arguments);
      ASSERT_FALSE(result.timedOut);
      ASSERT_EQ(result.signal, 0) << result.err;
      if (result.exitCode == 100) {
        EXPECT_NE(std::find(std::begin(messages), std::end(messages), result.out),
                  std::end(messages))
            << result.out;
        ++refused;
        continue;
      }
      ASSERT_EQ(result.exitCode, 0) << result.err;
      ASSERT_TRUE(testing::sameBytes(result.out, run.listing));
      ++listed;
    }
    // The limits reach from too little memory to enough (the usage screen needs none).
    if (!run.arguments.empty()) {
      EXPECT_GT(refused, 0u);
    }
    EXPECT_GT(listed, 0u);
  }
}

TEST(HostileSurroundings, NonBlockingOutputPipeGetsEveryByte) {
  if (!posixProgram()) GTEST_SKIP() << "O_NONBLOCK is a flag of POSIX pipes";
  // 100,000 records of one byte, a line each, into a pipe that the reader empties slowly.
  const std::string data(100000, 'x');
  std::string expected = header("T(1)recordsize:1", "A ");
  for (int n = 1; n <= 100000; ++n) {
    std::string number = std::to_string(n);
    expected += std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number + " x\n";
  }
  testing::TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"a.cfg", "1 T 1 0 1\n1 A CHAR 0 1 0 /C\n"});
  testing::makeFile(directory.path(), {"a.dat", data});
  testing::ProcessOptions options;
  options.workingDirectory = directory.path();
  options.stdoutNonBlocking = true;
  // 2 MB/s: well below what the program writes, so that the pipe is full again and again.
  options.outputReadSize = 4096;
  options.outputReadPause = std::chrono::milliseconds(2);
  options.timeLimit = kTimeLimit;
  testing::ProcessResult result = testing::runProgram({"a.dat", "a.cfg"}, options);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(testing::sameBytes(result.out, dosOutput(expected)));
}

// A listing written into its own data file would read itself back and grow without end.
// Under Wine the handles made of the descriptors that this test hands over tell the file only by
// its id, with no volume, and the Windows build still knows the file.
TEST(HostileSurroundings, DataFileThatIsStandardOutputIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    std::string name;
    int flags;
    std::string dataName;  // the name the data file is given as
  };
  const Case cases[] = {
      {">> self.dat", O_WRONLY | O_APPEND, "self.dat"},
      {"1<> self.dat", O_RDWR, "self.dat"},
      {"a hard link to it", O_WRONLY | O_APPEND, "link.dat"},
      {"a symbolic link to it", O_WRONLY | O_APPEND, "symlink.dat"},
      {"/dev/stdin that is the same file", O_WRONLY | O_APPEND, "/dev/stdin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TemporaryDirectory directory;
    const std::string& dir = directory.path();
    testing::makeFile(dir, {"a.cfg", std::string(testing::kSampleDefinition)});
    testing::makeFile(dir, {"self.dat", std::string(testing::kSampleData)});
    ASSERT_EQ(::link((dir + "/self.dat").c_str(), (dir + "/link.dat").c_str()), 0);
    ASSERT_EQ(::symlink("self.dat", (dir + "/symlink.dat").c_str()), 0);
    int out = ::open((dir + "/self.dat").c_str(), c.flags | O_CLOEXEC);
    int in = ::open((dir + "/self.dat").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(out, 0);
    testing::ProcessOptions options;
    options.workingDirectory = dir;
    options.stdoutFd = out;
    options.stdinFd = in;
    // Should the file grow, it stops at once rather than when the disk is full.
    options.fileSizeLimit = 1 << 20;
    testing::ProcessResult result = testing::runProgram({c.dataName, "a.cfg"}, options);
    ::close(out);
    ::close(in);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, dosOutput(testing::dataIsStandardOutputMessage(c.dataName)));
    std::ifstream file(dir + "/self.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, testing::kSampleData) << "the data file was written to";
  }
  // Another file as standard output is no reason to refuse.
  testing::TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"out.lst", ""});
  runCase({.name = "another file",
           .arguments = {"a.dat", "a.cfg"},
           .files = {{"a.cfg", std::string(testing::kSampleDefinition)},
                     {"a.dat", std::string(testing::kSampleData)}},
           .out = "",
           .stdoutPath = directory.path() + "/out.lst"});
}

TEST(HostileSurroundings, DevStdinReadsStandardInputFromWhereItStands) {
  if (!posixProgram())
    GTEST_SKIP() << "a socket and a file offset handed over are POSIX descriptors";
  testing::TemporaryDirectory directory;
  const std::string& dir = directory.path();
  testing::makeFile(dir, {"a.cfg", std::string(testing::kSampleDefinition)});
  testing::makeFile(dir, {"a.dat", std::string(testing::kSampleData)});
  const std::string sampleHeader = testing::sampleHeader();

  // A socket, which cannot be opened anew at all.
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  ASSERT_EQ(::write(ends[0], testing::kSampleData.data(), testing::kSampleData.size()),
            static_cast<ssize_t>(testing::kSampleData.size()));
  ::shutdown(ends[0], SHUT_WR);
  testing::ProcessOptions options;
  options.workingDirectory = dir;
  options.stdinFd = ends[1];
  testing::ProcessResult result = testing::runProgram({"/dev/stdin", "a.cfg"}, options);
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(testing::sameBytes(result.out, dosOutput(testing::kSampleListing))) << "socket";

  // A regular file whose first record another program has already read.
  int file = ::open((dir + "/a.dat").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(file, 0);
  ASSERT_EQ(::lseek(file, 8, SEEK_SET), 8);
  options.stdinFd = file;
  result = testing::runProgram({"/dev/stdin", "a.cfg"}, options);
  ::close(file);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(testing::sameBytes(
      result.out, dosOutput(sampleHeader +
                            "   1 B002 -01234 FF\n   2 C003  00007 01\n"
                            "警告:レコード 2 は、8バイトのはずが7バイトしかありませんでした。\n")))
      << "a file read on from its ninth byte";
}

// Standard input named for both files is one stream. A regular file is read from its start by
// each, as naming the file twice reads it; a pipe is read once, the definition up to its first
// Ctrl-Z and the data from the byte after it, however far the definition's reader read ahead.
// The pipe is filled before the program starts, so that every read finds all it asks for.
TEST(HostileSurroundings, StandardInputNamedForBothFilesIsOneStream) {
  testing::TemporaryDirectory directory;
  const std::string& dir = directory.path();
  // Longer than the pieces the definition is read in, so that its reader reads ahead.
  std::string definition(testing::kSampleDefinition);
  while (definition.size() < 40000) definition += "// a comment after the field lines\n";
  const std::string data(testing::kSampleData);
  testing::makeFile(dir, {"a.cfg", definition});
  testing::makeFile(dir, {"a.dat", data});
  testing::makeFile(dir, {"both", definition + "\x1A" + data});
  testing::ProcessOptions options;
  options.workingDirectory = dir;

  // A regular file: the listing of the file as its own data, the definition's bytes and all.
  {
    SCOPED_TRACE("< both");
    testing::ProcessResult named = testing::runProgram({"both", "both"}, options);
    ASSERT_EQ(named.exitCode, 0);
    ASSERT_GT(named.out.size(), 40000u);
    int file = ::open((dir + "/both").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    options.stdinFd = file;
    testing::ProcessResult result = testing::runProgram({"/dev/stdin", "/dev/stdin"}, options);
    ::close(file);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(testing::sameBytes(result.out, named.out));
    EXPECT_EQ(result.err, "");
  }
  // A pipe: the definition, then after its Ctrl-Z the data; and a definition without one.
  const struct {
    const char* name;
    std::string stream;
    std::string listing;
  } pipes[] = {
      {"a pipe with a Ctrl-Z after the definition", definition + "\x1A" + data,
       dosOutput(testing::kSampleListing)},
      {"a pipe without a Ctrl-Z", definition, dosOutput(testing::sampleHeader())},
  };
  for (const auto& pipe : pipes) {
    SCOPED_TRACE(pipe.name);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(::write(ends[1], pipe.stream.data(), pipe.stream.size()),
              static_cast<ssize_t>(pipe.stream.size()));
    ::close(ends[1]);
    options.stdinFd = ends[0];
    testing::ProcessResult result = testing::runProgram({"/dev/stdin", "/dev/stdin"}, options);
    ::close(ends[0]);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(testing::sameBytes(result.out, pipe.listing));
    EXPECT_EQ(result.err, "");
  }
}

// A FIFO that is both the data file and standard output would wait for itself; standard error
// that is the data file as well takes no refusal message into it.
TEST(HostileSurroundings, DataFileThatIsStandardOutputAndMoreIsRefused) {
  testing::TemporaryDirectory directory;
  const std::string& dir = directory.path();
  testing::makeFile(dir, {"a.cfg", std::string(testing::kSampleDefinition)});
  testing::makeFile(dir, {"self.dat", std::string(testing::kSampleData)});
  ASSERT_EQ(::mkfifo((dir + "/p").c_str(), 0600), 0);

  // p a.cfg 1<> p: opened for reading and writing, the FIFO does not block its opener. (Windows
  // compares files on disk alone.)
  if (posixProgram()) {
    SCOPED_TRACE("1<> p");
    int fifo = ::open((dir + "/p").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fifo, 0);
    testing::ProcessOptions options;
    options.workingDirectory = dir;
    options.stdoutFd = fifo;
    options.timeLimit = std::chrono::seconds(10);
    testing::ProcessResult result = testing::runProgram({"p", "a.cfg"}, options);
    ::close(fifo);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, dosOutput(testing::dataIsStandardOutputMessage("p")));
  }
  // self.dat a.cfg >> self.dat 2>&1
  {
    SCOPED_TRACE(">> self.dat 2>&1");
    int out = ::open((dir + "/self.dat").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(out, 0);
    testing::ProcessOptions options;
    options.workingDirectory = dir;
    options.stdoutFd = out;
    options.stderrFd = out;
    options.fileSizeLimit = 1 << 20;
    testing::ProcessResult result = testing::runProgram({"self.dat", "a.cfg"}, options);
    ::close(out);
    EXPECT_EQ(result.exitCode, 1);
    std::ifstream file(dir + "/self.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, testing::kSampleData) << "the data file was written to";
  }
}

// Started with a standard stream closed, neither program opens a file in its place: a closed
// standard input is no file to read, and a closed standard output still refuses the first line.
TEST(HostileSurroundings, ClosedStandardStreamsStayClosed) {
  if (!posixProgram()) GTEST_SKIP() << "closed descriptors are POSIX ones";
  struct Run {
    std::string name;
    bool checker;
    int closed;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;  // rowsplit's whole output; a part of the checker's
    std::string err;  // rowsplit's whole standard error; a part of the checker's
  };
  const std::string listing = dosOutput(testing::kSampleListing);
  const std::string cannotWrite = dosOutput(testing::kCannotWriteOutputMessage);
  const Run runs[] = {
      {"rowsplit, /dev/stdin as the data file <&-",
       false,
       0,
       {"/dev/stdin", "a.cfg"},
       1,
       dosOutput(testing::sampleHeader() + "データファイル /dev/stdin を開けません。\n"),
       ""},
      {"rowsplit, /dev/stdin as the definition <&-",
       false,
       0,
       {"a.dat", "/dev/stdin"},
       1,
       dosOutput("定義ファイル /dev/stdin を開けません。\n"),
       ""},
      {"rowsplit, named files <&-", false, 0, {"a.dat", "a.cfg"}, 0, listing, ""},
      {"rowsplit >&-", false, 1, {"a.dat", "a.cfg"}, 1, "", cannotWrite},
      {"rowsplit, the usage screen >&-", false, 1, {}, 1, "", cannotWrite},
      {"rowsplit 2>&-", false, 2, {"a.dat", "a.cfg"}, 0, listing, ""},
      {"rowsplit-check, /dev/stdin as the data file <&-",
       true,
       0,
       {"--lang=ja", "a.cfg", "--data=/dev/stdin"},
       2,
       "/dev/stdin: エラー: ファイルを開けません。",
       ""},
      {"rowsplit-check, /dev/stdin as the definition <&-",
       true,
       0,
       {"--lang=ja", "/dev/stdin"},
       2,
       "/dev/stdin: エラー: ファイルを開けません。",
       ""},
      {"rowsplit-check >&-",
       true,
       1,
       {"--lang=ja", "a.cfg", "--data=a.dat"},
       2,
       "",
       "標準出力に書き込めません。"},
      {"rowsplit-check 2>&-", true, 2, {"--lang=ja", "a.cfg", "--data=a.dat"}, 1, "「SAMPLE」", ""},
  };
  testing::TemporaryDirectory directory;
  testing::makeFile(directory.path(), {"a.cfg", std::string(testing::kSampleDefinition)});
  testing::makeFile(directory.path(), {"a.dat", std::string(testing::kSampleData)});
  for (const Run& run : runs) {
    SCOPED_TRACE(run.name);
    testing::ProcessOptions options;
    options.workingDirectory = directory.path();
    options.closedStreams = {run.closed};
    testing::ProcessResult result =
        run.checker ? testing::runProcess(ROWSPLIT_CHECK_BINARY, run.arguments, options)
                    : testing::runProgram(run.arguments, options);
    EXPECT_EQ(result.exitCode, run.exitCode) << result.out << result.err;
    if (run.checker) {
      EXPECT_NE(result.out.find(run.out), std::string::npos) << result.out;
      EXPECT_NE(result.err.find(run.err), std::string::npos) << result.err;
      EXPECT_EQ(result.out.find("0 バイト"), std::string::npos) << result.out;
    } else {
      EXPECT_TRUE(testing::sameBytes(result.out, run.out));
      EXPECT_EQ(result.err, run.err);
    }
  }
}

}  // namespace
}  // namespace rowsplit
