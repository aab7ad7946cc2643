// Runs the checker in memory, as the program runs it on files: the definition's bytes, and a
// data file's, arriving in pieces of a chosen size.
#ifndef ROWSPLIT_TESTS_SUPPORT_CHECK_SUPPORT_H_
#define ROWSPLIT_TESTS_SUPPORT_CHECK_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/report/check_writer.h"

namespace rowsplit::testing {

// The report in Japanese, the checker's first language, which the tests read.
inline const CheckSettings kJapaneseReport{Language::ja};

// The names the reports give the files.
inline constexpr std::string_view kDefinitionName = "t.cfg";
inline constexpr std::string_view kDataName = "t.dat";

struct CheckRun {
  std::string out;
  std::string err;
  int exitStatus = -1;
};

// The check of `definition` (and of `data`, when given), its bytes arriving `pieceSize` at a
// time, reported as `settings` say.
CheckRun runCheckOn(std::string_view definition, const std::optional<std::string>& data = {},
                    size_t pieceSize = SIZE_MAX, const CheckSettings& settings = kJapaneseReport);

// The lines of `text`, without their line feeds.
std::vector<std::string> linesOf(std::string_view text);

// The report's finding lines: those that begin with one of the two file names.
std::vector<std::string> findingLines(std::string_view report);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_CHECK_SUPPORT_H_
