// Every bundled example listed by the program under test and by the reference build: each
// definition file of examples/ with each data file there and with one that does not exist, in
// text columns and in CSV, run from the top of the source tree as the manual runs them. Both
// builds must write the same bytes on standard output and standard error and end with the same
// exit code. Without a reference build there is nothing to compare with.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/program_case.h"

namespace rowsplit {
namespace {

const std::string kSourceDir = ROWSPLIT_SOURCE_DIR;

// The names of examples/ that end in `extension`, in order.
std::vector<std::string> examples(const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/examples")) {
    if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BundledExamples : public ::testing::TestWithParam<std::string> {};

TEST_P(BundledExamples, ListTheSameOnBothBuilds) {
  const testing::ProgramUnderTest& tested = testing::programUnderTest();
  if (tested.reference.empty()) GTEST_SKIP() << "no reference build (ROWSPLIT_E2E_REFERENCE)";
  std::vector<std::string> data = examples(".dat");
  ASSERT_FALSE(data.empty());
  data.push_back("nosuch.dat");
  testing::ProcessOptions options;
  options.workingDirectory = kSourceDir;
  for (const std::string& datum : data) {
    for (bool csv : {false, true}) {
      std::vector<std::string> arguments = {"examples/" + datum, "examples/" + GetParam()};
      if (csv) arguments.push_back("/CSV");
      SCOPED_TRACE(arguments[0] + " " + arguments[1] + (csv ? " /CSV" : ""));
      testing::ProcessResult tried = testing::runProgram(arguments, options);
      testing::ProcessResult reference = testing::runProcess(tested.reference, arguments, options);
      EXPECT_FALSE(tried.out.empty());
      EXPECT_TRUE(testing::sameBytes(tried.out, reference.out)) << "standard output";
      EXPECT_TRUE(testing::sameBytes(tried.err, reference.err)) << "standard error";
      EXPECT_EQ(tried.exitCode, reference.exitCode);
      EXPECT_EQ(tried.signal, 0);
    }
  }
}

std::vector<std::string> definitions() {
  std::vector<std::string> names = examples(".cfg");
  names.push_back("nosuch.cfg");
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryDefinition, BundledExamples, ::testing::ValuesIn(definitions()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace rowsplit
