// The POSIX form of writeFileName: a name is bytes, and written as they are; a backslash is one
// of them.
#include "platform/file_name_text.h"

namespace rowsplit {

void writeFileName(DosOutput& out, std::string_view name) { out.write(name); }

bool backslashSeparatesNames() { return false; }

}  // namespace rowsplit
