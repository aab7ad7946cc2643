// What the tests of the Windows platform files stand on: pipes, files in a fresh directory, and
// standard handles swapped for the length of a test.
#ifndef ROWSPLIT_TESTS_PLATFORM_WINDOWS_TEST_HANDLES_H_
#define ROWSPLIT_TESTS_PLATFORM_WINDOWS_TEST_HANDLES_H_

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

#include <gtest/gtest.h>

namespace rowsplit::testing {

// Closes a handle when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  ~Handle() { close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE get() const { return handle_; }
  void close() {
    if (handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr) ::CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE handle_;
};

// An anonymous pipe, both ends closed at the end of the test.
class Pipe {
 public:
  Pipe() {
    HANDLE read, write;
    EXPECT_TRUE(::CreatePipe(&read, &write, nullptr, 1 << 20));
    read_ = std::make_unique<Handle>(read);
    write_ = std::make_unique<Handle>(write);
  }
  Handle& readEnd() { return *read_; }
  Handle& writeEnd() { return *write_; }

  // What the pipe holds now, up to `size` bytes.
  std::string readAvailable(size_t size = 1 << 16) {
    DWORD available = 0;
    if (!::PeekNamedPipe(read_->get(), nullptr, 0, nullptr, &available, nullptr) ||
        available == 0) {
      return {};
    }
    std::string bytes(std::min<size_t>(size, available), '\0');
    DWORD got = 0;
    ::ReadFile(read_->get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    bytes.resize(got);
    return bytes;
  }

 private:
  std::unique_ptr<Handle> read_;
  std::unique_ptr<Handle> write_;
};

// A fresh directory under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    wchar_t base[MAX_PATH + 1];
    DWORD length = ::GetTempPathW(MAX_PATH + 1, base);
    EXPECT_GT(length, 0u);
    for (unsigned attempt = 0; attempt < 1000 && path_.empty(); ++attempt) {
      std::filesystem::path candidate =
          std::filesystem::path(std::wstring(base, length)) /
          (L"rowsplit-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
           std::to_wstring(attempt));
      if (::CreateDirectoryW(candidate.c_str(), nullptr)) path_ = candidate;
    }
    EXPECT_FALSE(path_.empty());
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Makes the file `name` in the directory with `bytes` in it; returns its full path.
  std::filesystem::path makeFile(const std::wstring& name, std::string_view bytes) const {
    std::filesystem::path file = path_ / name;
    Handle handle(::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_NE(handle.get(), INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(::WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                            nullptr));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// Sets a standard handle for the life of the object, and puts the old one back after.
class StandardHandleSwap {
 public:
  StandardHandleSwap(DWORD which, HANDLE handle) : which_(which), old_(::GetStdHandle(which)) {
    ::SetStdHandle(which, handle);
  }
  ~StandardHandleSwap() { ::SetStdHandle(which_, old_); }
  StandardHandleSwap(const StandardHandleSwap&) = delete;
  StandardHandleSwap& operator=(const StandardHandleSwap&) = delete;

 private:
  DWORD which_;
  HANDLE old_;
};

// Opens the file `path` with `access`, sharing everything.
inline HANDLE openFile(const std::filesystem::path& path, DWORD access, DWORD creation) {
  return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_PLATFORM_WINDOWS_TEST_HANDLES_H_
