/*
 * Moves raw bytes through a handle: writing loops until all are out, while reading makes one call
 * and may return fewer than asked.
 */
#include "platform/windows/handle_io.h"

#include <algorithm>

#include <windows.h>

namespace rowsplit::windows {

namespace {

// ReadFile and WriteFile count in 32 bits: larger requests go in pieces of this size.
constexpr size_t kMaxPiece = size_t{1} << 30;

}  // namespace

bool writeAll(void* handle, const char* data, size_t size) {
  while (size > 0) {
    DWORD written = 0;
    // A success that wrote nothing counts as failure, or the loop might never end.
    if (!::WriteFile(handle, data, static_cast<DWORD>(std::min(size, kMaxPiece)), &written,
                     nullptr) ||
        written == 0) {
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

ptrdiff_t readSome(void* handle, uint8_t* buffer, size_t size) {
  DWORD got = 0;
  if (::ReadFile(handle, buffer, static_cast<DWORD>(std::min(size, kMaxPiece)), &got, nullptr)) {
    return static_cast<ptrdiff_t>(got);
  }
  // Read at once, before another system call can replace it.
  DWORD error = ::GetLastError();
  return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : -1;
}

}  // namespace rowsplit::windows
