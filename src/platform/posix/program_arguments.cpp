// The POSIX form of ProgramArguments: the bytes main() was given.
#include "platform/program_arguments.h"

namespace rowsplit {

ProgramArguments::ProgramArguments(int argc, char** argv) : count_(argc), values_(argv) {}

}  // namespace rowsplit
