#include "platform/program_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "platform/windows/command_line_words.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {
namespace {

// The test program's own command line, which is all a process has: every word of it in UTF-8,
// in order, with a null pointer after the last, whatever main() was given.
TEST(ProgramArguments, AreTheWordsOfTheWideCommandLineInUtf8) {
  std::vector<std::wstring> words = windows::commandLineWords(::GetCommandLineW());
  ASSERT_GE(words.size(), 1u);
  char name[] = "ignored";
  char* argv[] = {name, nullptr};
  ProgramArguments arguments(1, argv);
  ASSERT_EQ(arguments.count(), static_cast<int>(words.size()));
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(std::string(arguments.values()[i]), windows::toUtf8(words[i]));
  }
  EXPECT_EQ(arguments.values()[words.size()], nullptr);
}

}  // namespace
}  // namespace rowsplit
