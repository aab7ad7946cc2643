// The path CreateFileW is given for a name from the command line. Plain paths stop at MAX_PATH
// (260) characters; the extended-length form of a full path (\\?\C:\... or
// \\?\UNC\server\share\...) has no such limit, so that paths of any length open.
#ifndef ROWSPLIT_PLATFORM_WINDOWS_FILE_PATH_H_
#define ROWSPLIT_PLATFORM_WINDOWS_FILE_PATH_H_

#include <string>
#include <string_view>

namespace rowsplit::windows {

// `name` itself while its full path fits in MAX_PATH, so that short names mean what they mean
// to every other program; otherwise its full path in the extended-length form. Empty when the
// system cannot make a full path of it.
std::wstring systemPath(std::wstring_view name);

// The absolute, normalised path of `name` as the system makes it (GetFullPathNameW): "a.dat" in
// C:\work is C:\work\a.dat, "NUL" is \\.\NUL. Empty when the system cannot make one.
std::wstring fullPath(std::wstring_view name);

// The extended-length form of `path`, an absolute path as GetFullPathNameW makes it: a
// drive path gets \\?\ before it, a UNC path \\server\share\... becomes \\?\UNC\server\share\...
// A path already in the \\?\ or device (\\.\) namespace, or of any other form, is kept as it is.
std::wstring extendedLengthPath(std::wstring_view path);

// True when `path` is in the device namespace (\\.\NUL, \\.\pipe\...), where opening a name
// may talk to a device rather than look at a file.
bool isDevicePath(std::wstring_view path);

}  // namespace rowsplit::windows

#endif  // ROWSPLIT_PLATFORM_WINDOWS_FILE_PATH_H_
