// The Windows form of ProgramArguments: the command line in UTF-16 as the system keeps it,
// split as CommandLineToArgvW splits it, each argument in UTF-8. The `argv` that main() gets
// went through the system's ANSI code page, which cannot hold every name.
#include "platform/program_arguments.h"

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/windows/wide_text.h"

namespace rowsplit {

ProgramArguments::ProgramArguments(int argc, char** argv) : count_(argc), values_(argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return;  // keeps the arguments main() was given
  std::vector<std::string> arguments;
  size_t bytes = 0;
  for (int i = 0; i < count; ++i) {
    arguments.push_back(windows::toUtf8(wide[i]));
    bytes += arguments.back().size() + 1;
  }
  ::LocalFree(wide);

  text_ = std::make_unique<char[]>(bytes);
  table_ = std::make_unique<const char*[]>(arguments.size() + 1);
  char* at = text_.get();
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::memcpy(at, arguments[i].c_str(), arguments[i].size() + 1);
    table_[i] = at;
    at += arguments[i].size() + 1;
  }
  table_[arguments.size()] = nullptr;
  count_ = count;
  values_ = table_.get();
}

}  // namespace rowsplit
