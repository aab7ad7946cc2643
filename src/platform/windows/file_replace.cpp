// The Windows form of the file replacement: CreateFileW follows symbolic links to the file
// itself, whose final path GetFinalPathNameByHandleW gives; the new bytes go to a new file
// beside it, and ReplaceFileW puts it in the old one's place, keeping the old one's attributes
// and security, or MoveFileExW where ReplaceFileW cannot.
#include "platform/file_replace.h"

#include <string>

#include <windows.h>

#include "platform/windows/file_path.h"
#include "platform/windows/handle_io.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {

namespace {

struct Handle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~Handle() {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};

HANDLE openShared(const std::wstring& path, DWORD access) {
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

uint64_t joined(DWORD high, DWORD low) { return static_cast<uint64_t>(high) << 32 | low; }

bool stampOf(HANDLE handle, ReplacedFile& file, DWORD& links) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle, &information)) return false;
  file.device = information.dwVolumeSerialNumber;
  file.identity = joined(information.nFileIndexHigh, information.nFileIndexLow);
  file.size = joined(information.nFileSizeHigh, information.nFileSizeLow);
  file.modified = static_cast<int64_t>(joined(information.ftLastWriteTime.dwHighDateTime,
                                              information.ftLastWriteTime.dwLowDateTime));
  file.mode = information.dwFileAttributes;
  links = information.nNumberOfLinks;
  return true;
}

bool stillHolds(const std::wstring& path, const ReplacedFile& file, std::string_view original) {
  Handle now{openShared(path, GENERIC_READ)};
  ReplacedFile seen;
  DWORD links = 0;
  if (now.handle == INVALID_HANDLE_VALUE || !stampOf(now.handle, seen, links) ||
      seen.device != file.device || seen.identity != file.identity || seen.size != file.size ||
      seen.modified != file.modified) {
    return false;
  }
  std::string buffer(64 * 1024, '\0');
  size_t at = 0;
  while (true) {
    ptrdiff_t n =
        windows::readSome(now.handle, reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
    if (n < 0) return false;
    if (n == 0) return at == original.size();
    auto got = static_cast<size_t>(n);
    if (got > original.size() - at || original.compare(at, got, buffer.data(), got) != 0) {
      return false;
    }
    at += got;
  }
}

}  // namespace

ReplaceFailure readToReplace(std::string_view name, uint64_t most, std::string& bytes,
                             ReplacedFile& file) {
  std::wstring path = windows::systemPath(windows::toWide(name));
  if (path.empty() || windows::isDevicePath(windows::fullPath(windows::toWide(name)))) {
    return ReplaceFailure::cannotOpen;
  }
  Handle in{openShared(path, GENERIC_READ)};
  if (in.handle == INVALID_HANDLE_VALUE) return ReplaceFailure::cannotOpen;
  if (::GetFileType(in.handle) != FILE_TYPE_DISK) return ReplaceFailure::notRegular;
  DWORD links = 0;
  if (!stampOf(in.handle, file, links)) return ReplaceFailure::cannotRead;
  if ((file.mode & FILE_ATTRIBUTE_DIRECTORY) != 0) return ReplaceFailure::notRegular;
  if (links > 1) return ReplaceFailure::hardLinks;
  if (file.size > most) return ReplaceFailure::tooLong;
  std::wstring final(32768, L'\0');
  DWORD length = ::GetFinalPathNameByHandleW(
      in.handle, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
  if (length == 0 || length >= final.size()) return ReplaceFailure::cannotOpen;
  final.resize(length);
  file.path = windows::toUtf8(final);
  bytes.assign(static_cast<size_t>(file.size), '\0');
  uint64_t got = 0;
  while (got < file.size) {
    ptrdiff_t n = windows::readSome(in.handle, reinterpret_cast<uint8_t*>(bytes.data()) + got,
                                    static_cast<size_t>(file.size - got));
    if (n < 0) return ReplaceFailure::cannotRead;
    if (n == 0) return ReplaceFailure::changed;
    got += static_cast<uint64_t>(n);
  }
  uint8_t more = 0;
  if (windows::readSome(in.handle, &more, 1) != 0) return ReplaceFailure::changed;
  return ReplaceFailure::none;
}

ReplaceFailure replaceFile(const ReplacedFile& file, std::string_view original,
                           std::string_view bytes) {
  std::wstring path = windows::toWide(file.path);
  size_t slash = path.rfind(L'\\');
  if (slash == std::wstring::npos) return ReplaceFailure::cannotWrite;
  std::wstring temporary = path.substr(0, slash + 1) + L"." + path.substr(slash + 1) + L"." +
                           std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  {
    Handle out{::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (out.handle == INVALID_HANDLE_VALUE) return ReplaceFailure::cannotWrite;
    if (!windows::writeAll(out.handle, bytes.data(), bytes.size()) ||
        !::FlushFileBuffers(out.handle)) {
      ::CloseHandle(out.handle);
      out.handle = INVALID_HANDLE_VALUE;
      ::DeleteFileW(temporary.c_str());
      return ReplaceFailure::cannotWrite;
    }
  }
  // The last look before the replacement, at the bytes too.
  if (!stillHolds(path, file, original)) {
    ::DeleteFileW(temporary.c_str());
    return ReplaceFailure::changed;
  }
  if (!::ReplaceFileW(path.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr) &&
      !::MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temporary.c_str());
    return ReplaceFailure::cannotRename;
  }
  return ReplaceFailure::none;
}

}  // namespace rowsplit
