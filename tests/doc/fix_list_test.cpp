// The man page's FIXES and the manual's list of what --fix can fix name the codes of the
// findings that carry a fix (check/common/fixable_findings.h), in order, each once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "check/common/fixable_findings.h"

namespace rowsplit {
namespace {

const std::string kSourceDir = ROWSPLIT_SOURCE_DIR;

std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> fixableCodes() {
  std::vector<std::string> codes;
  for (Finding finding : kFindingsWithFixes) codes.emplace_back(codeOf(finding));
  return codes;
}

bool isCode(std::string_view word) {
  return word.size() == 5 && word.starts_with("RC") &&
         word.find_first_not_of("0123456789", 2) == std::string_view::npos;
}

TEST(FixList, TheManPageNamesTheCodesThatHaveAFix) {
  std::vector<std::string> codes;
  bool inFixes = false;
  for (const std::string& line : linesOf(kSourceDir + "/doc/rowsplit-check.1")) {
    if (line.starts_with(".SH")) inFixes = line == ".SH FIXES";
    if (inFixes && line.starts_with(".B ") && isCode(std::string_view(line).substr(3))) {
      codes.push_back(line.substr(3));
    }
  }
  EXPECT_EQ(codes, fixableCodes());
}

TEST(FixList, TheManualNamesTheCodesThatHaveAFix) {
  std::vector<std::string> codes;
  bool inFixes = false;
  for (const std::string& line : linesOf(kSourceDir + "/doc/rowsplit.doc.txt")) {
    if (line.starts_with("  直せるもの:")) inFixes = true;
    if (inFixes && line.starts_with("  【例 ")) break;
    if (inFixes && line.starts_with("    RC") && isCode(std::string_view(line).substr(4, 5))) {
      codes.push_back(line.substr(4, 5));
    }
  }
  EXPECT_EQ(codes, fixableCodes());
}

}  // namespace
}  // namespace rowsplit
