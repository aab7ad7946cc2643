// The Windows form of ProgramArguments: the command line in UTF-16 as the system keeps it,
// split into words as CommandLineToArgvW splits it, each word in UTF-8. The `argv` that main()
// gets went through the system's ANSI code page, which cannot hold every name.
#include "platform/program_arguments.h"

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/windows/command_line_words.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {

ProgramArguments::ProgramArguments(int, char**) {
  std::vector<std::string> arguments;
  size_t bytes = 0;
  for (const std::wstring& word : windows::commandLineWords(::GetCommandLineW())) {
    arguments.push_back(windows::toUtf8(word));
    bytes += arguments.back().size() + 1;
  }
  text_ = std::make_unique<char[]>(bytes);
  table_ = std::make_unique<const char*[]>(arguments.size() + 1);
  char* at = text_.get();
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::memcpy(at, arguments[i].c_str(), arguments[i].size() + 1);
    table_[i] = at;
    at += arguments[i].size() + 1;
  }
  table_[arguments.size()] = nullptr;
  count_ = static_cast<int>(arguments.size());
  values_ = table_.get();
}

}  // namespace rowsplit
