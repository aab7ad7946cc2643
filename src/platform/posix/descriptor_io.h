// Reading and writing a POSIX file descriptor the way every stream of the program needs it.
#ifndef ROWSPLIT_PLATFORM_POSIX_DESCRIPTOR_IO_H_
#define ROWSPLIT_PLATFORM_POSIX_DESCRIPTOR_IO_H_

#include <cstddef>
#include <cstdint>

namespace rowsplit::posix {

// Writes all `size` bytes to `fd`, going on after short writes and interrupts. When the
// descriptor is non-blocking and cannot take more for now, waits until it can. False when a
// write fails, or makes no progress.
bool writeAll(int fd, const char* data, size_t size);

// Reads up to `size` bytes from `fd`, going on after interrupts and waiting on a non-blocking
// descriptor that has nothing yet. Returns the count, 0 at the end, or -1 on an error.
ptrdiff_t readSome(int fd, uint8_t* buffer, size_t size);

// Reads up to `size` bytes from `fd` at `offset` (pread), going on after interrupts, and leaves
// where reading stands as it was. Returns the count, 0 at the end, or -1 on an error.
ptrdiff_t readAt(int fd, uint8_t* buffer, size_t size, uint64_t offset);

}  // namespace rowsplit::posix

#endif  // ROWSPLIT_PLATFORM_POSIX_DESCRIPTOR_IO_H_
