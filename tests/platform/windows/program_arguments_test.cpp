#include "platform/program_arguments.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/windows/wide_text.h"

namespace rowsplit {
namespace {

// The test program's own command line, which is all a process has: every argument the system
// split from it, in UTF-8, in order, with a null pointer after the last.
TEST(ProgramArguments, AreTheWideCommandLineInUtf8) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  ASSERT_NE(wide, nullptr);
  char name[] = "ignored";
  char* argv[] = {name, nullptr};
  ProgramArguments arguments(1, argv);
  ASSERT_EQ(arguments.count(), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(std::string(arguments.values()[i]), windows::toUtf8(wide[i]));
  }
  EXPECT_EQ(arguments.values()[count], nullptr);
  ::LocalFree(wide);
}

}  // namespace
}  // namespace rowsplit
