// Reading and writing a Windows handle the way every stream of the program needs it: bytes as
// they are, with no translation.
#ifndef ROWSPLIT_PLATFORM_WINDOWS_HANDLE_IO_H_
#define ROWSPLIT_PLATFORM_WINDOWS_HANDLE_IO_H_

#include <cstddef>
#include <cstdint>

namespace rowsplit::windows {

// Writes all `size` bytes to `handle` (WriteFile), going on after short writes. False when a
// write fails, as it does on a full disk or a pipe whose reader has gone, or makes no progress.
bool writeAll(void* handle, const char* data, size_t size);

// Reads up to `size` bytes from `handle` (ReadFile). Returns the count, 0 at the end (a pipe
// whose writer has gone ends there too), or -1 on an error.
ptrdiff_t readSome(void* handle, uint8_t* buffer, size_t size);

// Reads up to `size` bytes of the file on disk `handle` at `offset` (ReadFile with an OVERLAPPED
// offset), and sets its file pointer back to where it stood. Returns the count, 0 at the end, or
// -1 on an error.
ptrdiff_t readAt(void* handle, uint8_t* buffer, size_t size, uint64_t offset);

}  // namespace rowsplit::windows

#endif  // ROWSPLIT_PLATFORM_WINDOWS_HANDLE_IO_H_
