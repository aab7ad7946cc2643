// Rewriting a file in place, as a careful editor saves one: the new bytes go to a new file in
// the same directory, which is then renamed over the old, so that the name holds the old bytes
// or the new, whole, at every moment, and a failure on the way leaves the old as it was.
#ifndef ROWSPLIT_PLATFORM_FILE_REPLACE_H_
#define ROWSPLIT_PLATFORM_FILE_REPLACE_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace rowsplit {

enum class ReplaceFailure : uint8_t {
  none,
  cannotOpen,    // no such file, or it cannot be read
  notRegular,    // a directory, a device, a pipe
  hardLinks,     // other names share its bytes, which a new file would part from them
  tooLong,       // more bytes than the caller takes
  cannotRead,    // a read error
  changed,       // another program changed it since it was read
  cannotWrite,   // no new file can be made beside it, or the bytes do not all go in
  cannotRename,  // the new file cannot take the old one's place
};

// The file a name leads to, symbolic links followed, as it was when it was read.
struct ReplacedFile {
  // The system's path of the file itself (the target of the links).
  std::string path;
  // What tells that it is the same file with the same bytes, and the permissions it keeps.
  uint64_t device = 0;
  uint64_t identity = 0;
  uint64_t size = 0;
  int64_t modified = 0;
  uint32_t mode = 0;
};

// Reads the file `name` leads to (the program's spelling of names, see InputFile) into `bytes`,
// when it is a regular file of at most `most` bytes with no other hard link, and notes in `file`
// what replaceFile needs.
ReplaceFailure readToReplace(std::string_view name, uint64_t most, std::string& bytes,
                             ReplacedFile& file);

// Puts `bytes` in the place of `file`, read by readToReplace as `original`, keeping its
// permissions (and its owner where the system lets), unless it has changed since (its identity,
// size or time, or its bytes, looked at once more just before): written whole and flushed to a
// new file beside it, then renamed over it. On failure the file is as it was and the new one
// gone.
ReplaceFailure replaceFile(const ReplacedFile& file, std::string_view original,
                           std::string_view bytes);

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_FILE_REPLACE_H_
