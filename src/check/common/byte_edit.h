// A fix as bytes: what to take out of a file at an offset and what to put in its place. The
// edits of a fix are made against the file as it was checked, never against one another.
#ifndef ROWSPLIT_CHECK_COMMON_BYTE_EDIT_H_
#define ROWSPLIT_CHECK_COMMON_BYTE_EDIT_H_

#include <cstdint>
#include <string>

namespace rowsplit {

struct ByteEdit {
  // The offset of the first byte removed (or of the byte the insertion goes before), from 0, in
  // the file's bytes as they are, carriage returns and all.
  uint64_t offset = 0;
  // The bytes removed, as they stand there: an edit whose bytes are no longer there is not
  // made.
  std::string removed;
  // The bytes put in their place: ASCII.
  std::string inserted;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_BYTE_EDIT_H_
