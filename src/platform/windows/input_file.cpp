// The Windows form of InputFile: a HANDLE from CreateFileW, the UTF-8 name turned back into the
// UTF-16 the system names files in.
#include "platform/input_file.h"

#include <cstring>
#include <string>

#include <windows.h>

#include "base/contract.h"
#include "platform/windows/file_path.h"
#include "platform/windows/handle_io.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {

namespace {

void* handleOf(intptr_t handle) { return reinterpret_cast<void*>(handle); }

bool isUsable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

// The path to open for `name`; empty when it names no file (a zero byte cannot be in a name).
std::wstring pathOf(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return {};
  return windows::systemPath(windows::toWide(name));
}

bool isDirectory(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  return ::GetFileType(handle) == FILE_TYPE_DISK &&
         ::GetFileInformationByHandle(handle, &information) &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// What tells a file from every other where the volume is not known: its times, size and
// attributes, which two files of one id on different volumes do not share by chance.
struct FileLook {
  FILE_BASIC_INFO basic;
  FILE_STANDARD_INFO standard;

  bool readFrom(HANDLE handle) {
    return ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) &&
           ::GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard);
  }
  bool sameAs(const FileLook& other) const {
    return basic.CreationTime.QuadPart == other.basic.CreationTime.QuadPart &&
           basic.LastWriteTime.QuadPart == other.basic.LastWriteTime.QuadPart &&
           basic.ChangeTime.QuadPart == other.basic.ChangeTime.QuadPart &&
           basic.FileAttributes == other.basic.FileAttributes &&
           standard.EndOfFile.QuadPart == other.standard.EndOfFile.QuadPart;
  }
};

// The same by the file ids of FileIdInfo. Wine's handles of the descriptors that a POSIX parent
// handed over (bash's >> self.dat) refuse GetFileInformationByHandle, and tell the file's id (its
// inode) with the volume 0, unknown: then the files must look alike too.
bool sameFileById(HANDLE a, HANDLE b) {
  FILE_ID_INFO first, second;
  FileLook firstLook, secondLook;
  if (!::GetFileInformationByHandleEx(a, FileIdInfo, &first, sizeof first) ||
      !::GetFileInformationByHandleEx(b, FileIdInfo, &second, sizeof second) ||
      std::memcmp(&first.FileId, &second.FileId, sizeof first.FileId) != 0 ||
      !firstLook.readFrom(a) || !secondLook.readFrom(b) ||
      (firstLook.basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  if (first.VolumeSerialNumber != 0 && second.VolumeSerialNumber != 0) {
    return first.VolumeSerialNumber == second.VolumeSerialNumber;
  }
  return firstLook.sameAs(secondLook);
}

// True when both handles are the same regular file on disk: the same volume and file index.
bool sameDiskFile(HANDLE a, HANDLE b) {
  if (!isUsable(a) || !isUsable(b) || ::GetFileType(a) != FILE_TYPE_DISK ||
      ::GetFileType(b) != FILE_TYPE_DISK) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION first, second;
  if (!::GetFileInformationByHandle(a, &first) || !::GetFileInformationByHandle(b, &second)) {
    return sameFileById(a, b);
  }
  return (first.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

InputFile::~InputFile() {
  if (ownsHandle_) ::CloseHandle(handleOf(handle_));
}

namespace {

// A directory opened without FILE_FLAG_BACKUP_SEMANTICS is refused as access denied.
OpenFailure failureOf(DWORD error, const std::wstring& path) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return OpenFailure::noSuchFile;
    case ERROR_ACCESS_DENIED: {
      DWORD attributes = ::GetFileAttributesW(path.c_str());
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return OpenFailure::isDirectory;
      }
      return OpenFailure::noPermission;
    }
    default:
      return OpenFailure::other;
  }
}

}  // namespace

bool InputFile::open() {
  HANDLE handle;
  if (name_ == kStandardInputName) {
    handle = ::GetStdHandle(STD_INPUT_HANDLE);
    if (!isUsable(handle)) return false;
  } else {
    failure_ = OpenFailure::other;
    std::wstring path = pathOf(name_);
    if (path.empty()) return false;
    // Others may go on reading, writing, renaming or deleting the file meanwhile, as on POSIX
    // systems. Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open.
    handle = ::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
      failure_ = failureOf(::GetLastError(), path);
      return false;
    }
    ownsHandle_ = true;
  }
  handle_ = reinterpret_cast<intptr_t>(handle);
  if (isDirectory(handle)) {
    failure_ = OpenFailure::isDirectory;
    if (ownsHandle_) ::CloseHandle(handle);
    handle_ = -1;
    ownsHandle_ = false;
    return false;
  }
  if (namesStandardInput()) startStandardInput(::GetFileType(handle) == FILE_TYPE_DISK);
  return true;
}

void InputFile::startStandardInput(bool regularFile) {
  HANDLE handle = handleOf(handle_);
  LARGE_INTEGER at{};
  readOnce_ = !regularFile || !::SetFilePointerEx(handle, LARGE_INTEGER{}, &at, FILE_CURRENT);
  if (readOnce_) return;
  // A second reader of the one file on disk reads it again from where the first began.
  if (first_ != nullptr && first_->namesStandardInput() && first_->handle_ != -1 &&
      !first_->readOnce_) {
    at.QuadPart = first_->start_;
    if (!::SetFilePointerEx(handle, at, nullptr, FILE_BEGIN)) readOnce_ = true;
  }
  start_ = at.QuadPart;
}

ptrdiff_t InputFile::read(uint8_t* buffer, size_t size) {
  ROWSPLIT_ASSERT(handle_ != -1);
  return windows::readSome(handleOf(handle_), buffer, size);
}

bool InputFile::regularFileSize(uint64_t& size) const {
  ROWSPLIT_ASSERT(handle_ != -1);
  HANDLE handle = handleOf(handle_);
  LARGE_INTEGER length, at, zero{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &length) ||
      !::SetFilePointerEx(handle, zero, &at, FILE_CURRENT)) {
    return false;
  }
  // Two bytes from the last one the size claims: only a file as long as it says gives one.
  auto end = static_cast<uint64_t>(length.QuadPart);
  uint8_t probe[2];
  ptrdiff_t expected = end > 0 ? 1 : 0;
  if (windows::readAt(handle, probe, sizeof probe, end > 0 ? end - 1 : 0) != expected) {
    return false;
  }
  size = length.QuadPart > at.QuadPart ? static_cast<uint64_t>(length.QuadPart - at.QuadPart) : 0;
  return true;
}

bool InputFile::isStandardOutput() const {
  return isStream(reinterpret_cast<intptr_t>(::GetStdHandle(STD_OUTPUT_HANDLE)));
}

bool InputFile::isStandardError() const {
  return isStream(reinterpret_cast<intptr_t>(::GetStdHandle(STD_ERROR_HANDLE)));
}

bool InputFile::isStream(intptr_t streamHandle) const {
  HANDLE stream = handleOf(streamHandle);
  if (handle_ != -1) return sameDiskFile(handleOf(handle_), stream);
  if (name_ == kStandardInputName) {
    return sameDiskFile(::GetStdHandle(STD_INPUT_HANDLE), stream);
  }
  if (name_.find('\0') != std::string_view::npos) return false;
  std::wstring wide = windows::toWide(name_);
  // Opening a device's name, a pipe's above all, may talk to it; a disk file is never there.
  if (windows::isDevicePath(windows::fullPath(wide))) return false;
  std::wstring path = windows::systemPath(wide);
  if (path.empty()) return false;
  // No access asked: the handle only tells which file the name names, and reads nothing.
  HANDLE file =
      ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool same = sameDiskFile(file, stream);
  ::CloseHandle(file);
  return same;
}

}  // namespace rowsplit
