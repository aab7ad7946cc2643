/*
 * Makes a name into a path that opens at any length. systemPath has fullPath resolve the name,
 * measures the result, and passes it to extendedLengthPath only when it is too long. An empty
 * string reports failure.
 */
#include "platform/windows/file_path.h"

#include <windows.h>

namespace rowsplit::windows {

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

bool isDrivePath(std::wstring_view path) {
  return path.size() >= 3 &&
         ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
         path[1] == L':' && path[2] == L'\\';
}

}  // namespace

std::wstring extendedLengthPath(std::wstring_view path) {
  // Tested before the UNC prefix, which these also begin with: \\?\C:\a would otherwise get a
  // second prefix.
  if (path.starts_with(kExtendedPrefix) || path.starts_with(kDevicePrefix)) {
    return std::wstring(path);
  }
  if (path.starts_with(kUncPrefix)) {
    return std::wstring(kExtendedUncPrefix).append(path.substr(kUncPrefix.size()));
  }
  if (isDrivePath(path)) return std::wstring(kExtendedPrefix).append(path);
  return std::wstring(path);
}

std::wstring fullPath(std::wstring_view name) {
  const std::wstring named(name);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    DWORD length =
        ::GetFullPathNameW(named.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return {};
    // On success the count leaves out the terminating zero, so it is below the buffer's size.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    // Too small: `length` is the size needed, its terminating zero included.
    full.resize(length);
  }
}

bool isDevicePath(std::wstring_view path) { return path.starts_with(kDevicePrefix); }

std::wstring systemPath(std::wstring_view name) {
  std::wstring named(name);
  if (named.starts_with(kExtendedPrefix)) return named;
  std::wstring full = fullPath(name);
  if (full.empty()) return {};
  // The full path's length decides: even "a.dat" is too long in a deep enough directory. With its
  // zero, 259 characters just fit.
  if (full.size() < MAX_PATH) return named;
  return extendedLengthPath(full);
}

}  // namespace rowsplit::windows
