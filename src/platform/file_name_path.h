// A file name as the path of a URI, for the logs that tools read (SARIF): whether it leads from
// the file system's root or from where the program runs, and its names parted by "/". The
// percent-encoding is the caller's.
#ifndef ROWSPLIT_PLATFORM_FILE_NAME_PATH_H_
#define ROWSPLIT_PLATFORM_FILE_NAME_PATH_H_

#include <string>
#include <string_view>

namespace rowsplit {

struct UriPath {
  // From the root: a file: URI of its own. Else relative to the current directory.
  bool absolute = false;
  // The server of a UNC path (Windows); else empty.
  std::string host;
  // The names parted by "/", as the program spells them (bytes on POSIX systems, UTF-8 on
  // Windows); an absolute path begins with "/", and on Windows its first name is the drive,
  // "/C:/data/a.cfg".
  std::string path;
};

// The path of `name`, spelled as the program keeps names (see InputFile). On POSIX systems a
// name that begins with "/" is absolute and any other relative, as it is. On Windows a
// backslash parts names too; a drive path and a UNC path (in the \\?\ forms as well) are
// absolute, and a name that stands on a drive or a root without both (C:a.cfg, \a.cfg) is
// made absolute as the system makes it.
UriPath uriPathOf(std::string_view name);

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_FILE_NAME_PATH_H_
