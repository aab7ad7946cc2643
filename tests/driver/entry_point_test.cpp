/*
 * Runs runProgram on in-memory sinks and checks its exit code and what reaches each output. A
 * wrong command line must put the usage screen on the normal output, and a sink that refuses a
 * write must lead to a message on the error output.
 */
#include "driver/entry_point.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/byte_sink.h"
#include "base/dos_output.h"
#include "driver/run_dump.h"
#include "support/expected_texts.h"
#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using testing::dosOutput;
using testing::StringSink;

int run(const std::vector<const char*>& arguments, ByteSink& output, StringSink& errors) {
  std::vector<const char*> argv = {"rowsplit"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(nullptr);
  // Both streams are gone when run() returns, so the tests look at the sinks only after that.
  DosOutput out(output);
  DosOutput err(errors, 256);
  return runProgram(static_cast<int>(argv.size() - 1), argv.data(), out, err);
}

TEST(EntryPoint, WrongCommandLineShowsTheUsageScreenAndSucceeds) {
  const std::vector<std::vector<const char*>> wrong = {
      {}, {"a.dat"}, {"a.dat", "a.cfg", "/csv"}, {"a.dat", "a.cfg", "/CSV", "x"}};
  for (const std::vector<const char*>& arguments : wrong) {
    SCOPED_TRACE(arguments.size());
    StringSink output;
    StringSink errors;
    EXPECT_EQ(run(arguments, output, errors), kExitSuccess);
    EXPECT_EQ(output.bytes, dosOutput(testing::kUsageScreen));
    EXPECT_EQ(errors.bytes, "");
  }
}

TEST(EntryPoint, RefusedOutputIsReportedOnTheErrorOutputWithExitCode1) {
  for (size_t writesTaken : {0, 5}) {
    SCOPED_TRACE(writesTaken);
    // The sink takes this many writes and refuses the next.
    StringSink output(writesTaken);
    StringSink errors;
    EXPECT_EQ(run({}, output, errors), kExitFileError);
    EXPECT_EQ(errors.bytes, dosOutput(testing::kCannotWriteOutputMessage));
    // The refused write is counted too, so 5 taken writes give 6. A higher count would mean the
    // program kept writing after the refusal.
    EXPECT_EQ(output.writeCount, writesTaken + 1);
  }
}

}  // namespace
}  // namespace rowsplit
