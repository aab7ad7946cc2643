// The command line as the program reads it: the arguments, the program's own name first, each a
// zero-terminated byte string that lives as long as the program.
#ifndef ROWSPLIT_PLATFORM_PROGRAM_ARGUMENTS_H_
#define ROWSPLIT_PLATFORM_PROGRAM_ARGUMENTS_H_

#include <memory>

namespace rowsplit {

class ProgramArguments {
 public:
  // The arguments main() was given. On POSIX systems they are used as they are; on Windows the
  // command line is taken in Unicode from the system instead, and every argument becomes UTF-8,
  // so that any file name reaches the program whole.
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;

  int count() const { return count_; }
  const char* const* values() const { return values_; }

 private:
  int count_;
  const char* const* values_;
  // The converted arguments and the table of them, where the platform converts them.
  std::unique_ptr<char[]> text_;
  std::unique_ptr<const char*[]> table_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_PROGRAM_ARGUMENTS_H_
