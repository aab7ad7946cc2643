// The checker with each of its allocations failing in turn, the first, the second, and so on
// until a check meets no failure: every check ends with its whole report, or with the report so
// far that ends in its memory error and the error exit status; none ends the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/program/check_program.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/failing_allocation.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {
namespace {

bool isMemoryFinding(std::string_view line) {
  return line.find(": エラー: ") != std::string_view::npos &&
         (line.find("行目を読んでいる途中でメモリが足りなくなりました。") !=
              std::string_view::npos ||
          line.find("調べるためのメモリが足りません。") != std::string_view::npos);
}

// The check of `definition` (and of `data`) with its `n`th allocation failing; only the check
// itself runs so, for the program holds no reserve before it.
CheckRun runFailing(std::string_view definition, const std::optional<std::string>& data, size_t n,
                    bool& failed, const CheckSettings& settings = kJapaneseReport) {
  MemorySource definitionSource(definition);
  std::optional<MemorySource> dataSource;
  if (data) dataSource.emplace(*data);
  StringSink out;
  StringSink err;
  out.bytes.reserve(1 << 16);
  CheckRun run;
  failAllocation(n);
  run.exitStatus = runCheck(kDefinitionName, definitionSource, data ? kDataName : "",
                            dataSource ? &*dataSource : nullptr, settings, out, err);
  failed = allocationFailed();
  failAllocation(0);
  run.out = std::move(out.bytes);
  run.err = std::move(err.bytes);
  return run;
}

TEST(CheckAllocation, EveryFailureEndsInTheWholeReportOrTheMemoryError) {
  std::string manyFields = "7 MANY 16 0 40\n";
  for (int n = 1; n <= 40; ++n) {
    manyFields += std::to_string(n) + " F" + std::to_string(n) + " INT8 " + std::to_string(n % 17) +
                  " 1 0 /x\n// a comment\n";
  }
  std::string pieces = "9 PIECES 4 0 4\n";
  for (int n = 1; n <= 4; ++n) {
    for (int i = 0; i < 160; ++i)
      pieces += "// one of the comments that fill the pieces: 64 bytes\n";
    pieces += std::to_string(n) + " P" + std::to_string(n) + " CHAR 0 4 0 /c\n";
  }
  struct Case {
    const char* name;
    std::string definition;
    std::optional<std::string> data;
  };
  const Case cases[] = {
      {"the worked example with its data file", std::string(kSampleDefinition),
       std::string(23, 'x')},
      {"forty fields with findings on each", manyFields, std::nullopt},
      {"a header rowsplit refuses", "1 T 0 0 3000\n1 A CHAR 0 4 0\n", std::nullopt},
      // Read in several pieces: memory runs out with pieces still unread.
      {"field lines among 40 KiB of comments", pieces, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckRun whole = runCheckOn(c.definition, c.data);
    std::vector<std::string> wholeLines = linesOf(whole.out);
    std::vector<std::string> wholeFound = findingLines(whole.out);
    ASSERT_EQ(std::count_if(wholeLines.begin(), wholeLines.end(), isMemoryFinding), 0);
    size_t failures = 0;
    uint64_t lastLine = 0;
    for (size_t n = 1;; ++n) {
      bool failed = false;
      CheckRun run = runFailing(c.definition, c.data, n, failed);
      if (!failed) break;
      ++failures;
      // A failure where the reserve took the allocation's place loses nothing.
      if (run.out == whole.out && run.exitStatus == whole.exitStatus) continue;
      EXPECT_EQ(run.exitStatus, kCheckError) << "allocation " << n;
      std::vector<std::string> lines = linesOf(run.out);
      ASSERT_GE(lines.size(), 2u) << "allocation " << n;
      EXPECT_EQ(run.err, "") << "allocation " << n;
      EXPECT_TRUE(lines.back().starts_with("エラー ")) << "allocation " << n << "\n" << run.out;
      auto memory = std::find_if(lines.begin(), lines.end(), isMemoryFinding);
      ASSERT_NE(memory, lines.end()) << "allocation " << n << "\n" << run.out;
      EXPECT_EQ(std::count_if(memory + 1, lines.end(), isMemoryFinding), 0) << run.out;
      // What the report so far finds, the whole report finds too: the stop adds nothing.
      std::vector<std::string> found = findingLines(run.out);
      for (const std::string& finding : found) {
        if (isMemoryFinding(finding)) continue;
        EXPECT_NE(std::find(wholeFound.begin(), wholeFound.end(), finding), wholeFound.end())
            << "allocation " << n << ": " << finding;
      }
      // Later failures come at the same line or further on.
      uint64_t line = std::strtoull(memory->c_str() + kDefinitionName.size() + 1, nullptr, 10);
      // A finding of a whole line stands at its first column.
      if (line > 0) {
        EXPECT_TRUE(
            memory->starts_with(std::string(kDefinitionName) + ":" + std::to_string(line) + ":1: "))
            << *memory;
      }
      EXPECT_GE(line, lastLine) << "allocation " << n;
      lastLine = line;
    }
    EXPECT_GT(failures, 10u);
  }
}

// Memory that runs out while a line is read makes a finding of that line as a whole: every
// format places it at the line's first column, where the SARIF schema wants a column from 1.
TEST(CheckAllocation, TheFindingOfALineStandsAtItsFirstColumnInEveryFormat) {
  std::string definition = "1 T 8 0 4\n";
  for (int n = 1; n <= 4; ++n) definition += std::to_string(n) + " F INT8 0 1 0 /x\n";
  struct Case {
    OutputFormat format;
    // Where the finding stands, for the line its message names.
    std::string (*place)(const std::string& line);
  };
  const Case cases[] = {
      {OutputFormat::report, [](const std::string& line) { return "t.cfg:" + line + ":1: "; }},
      {OutputFormat::gcc, [](const std::string& line) { return "t.cfg:" + line + ":1: "; }},
      {OutputFormat::json,
       [](const std::string& line) {
         return "\"line\": " + line + ", \"column\": 1, \"endColumn\": 2";
       }},
      {OutputFormat::sarif,
       [](const std::string& line) {
         return "\"startLine\": " + line + ", \"startColumn\": 1, \"endColumn\": 2";
       }},
  };
  const std::string memory = " 行目を読んでいる途中でメモリが足りなくなりました。";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    // The first allocation whose failure stops the reading partway.
    CheckRun run;
    size_t at = std::string::npos;
    for (size_t n = 1; at == std::string::npos; ++n) {
      bool failed = false;
      run = runFailing(definition, std::nullopt, n, failed, CheckSettings{Language::ja, c.format});
      ASSERT_TRUE(failed) << "no failure stopped the reading partway";
      at = run.out.find(memory);
    }
    size_t digits = at;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(run.out[digits - 1]))) --digits;
    std::string line = run.out.substr(digits, at - digits);
    EXPECT_EQ(run.exitStatus, kCheckError);
    EXPECT_NE(run.out.find(c.place(line)), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace rowsplit::testing
