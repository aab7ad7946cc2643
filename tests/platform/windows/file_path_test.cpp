/*
 * Checks how a file name becomes the path handed to Windows. A short name stays as given; a long
 * one is made a full path and put into the extended-length form, which lifts the usual limit of
 * 260 characters. Device paths are told apart and keep their own prefix. The tests compare strings
 * and open no file.
 */
#include "platform/windows/file_path.h"

#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace rowsplit::windows {
namespace {

TEST(FilePath, ExtendedLengthFormOfEachKindOfFullPath) {
  struct Case {
    std::wstring full;
    std::wstring extended;
  };
  const Case cases[] = {
      {L"C:\\data\\a.dat", L"\\\\?\\C:\\data\\a.dat"},
      {L"z:\\", L"\\\\?\\z:\\"},
      {L"\\\\server\\share\\a.dat", L"\\\\?\\UNC\\server\\share\\a.dat"},
      {L"\\\\?\\C:\\data\\a.dat", L"\\\\?\\C:\\data\\a.dat"},
      {L"\\\\?\\UNC\\server\\share\\a.dat", L"\\\\?\\UNC\\server\\share\\a.dat"},
      {L"\\\\.\\NUL", L"\\\\.\\NUL"},
      {L"\\\\.\\pipe\\data", L"\\\\.\\pipe\\data"},
  };
  for (const Case& c : cases) {
    // Copying wide characters into bytes works here because the paths are ASCII.
    SCOPED_TRACE(std::string(c.full.begin(), c.full.end()));
    EXPECT_EQ(extendedLengthPath(c.full), c.extended);
  }
}

// A name `length` characters long, in directories of 50 characters below the current one.
std::wstring deepName(size_t length) {
  // Every directory adds 51 characters with its backslash. For 300 the loop stops at 255, five
  // directories, and the file name takes the other 45, so no single name comes near the limit for
  // one component.
  std::wstring name;
  while (name.size() + 51 < length) name += std::wstring(50, L'd') + L"\\";
  name += std::wstring(length - name.size(), L'f');
  return name;
}

TEST(FilePath, ShortNamesAreOpenedAsGiven) {
  for (const std::wstring& name : {std::wstring(L"a.dat"), std::wstring(L"sub/a.dat"),
                                   std::wstring(L"..\\a.dat"), deepName(200)}) {
    EXPECT_EQ(systemPath(name), name);
  }
}

TEST(FilePath, LongNamesBecomeFullExtendedLengthPaths) {
  const std::wstring relative = deepName(300);
  const std::wstring path = systemPath(relative);
  EXPECT_TRUE(path.starts_with(L"\\\\?\\")) << path.size();
  EXPECT_TRUE(path.ends_with(L"\\" + relative));
  EXPECT_EQ(path, extendedLengthPath(fullPath(relative)));

  // Slashes become backslashes, which the extended-length form needs: it takes names as they are.
  std::wstring slashed = relative;
  for (wchar_t& c : slashed) {
    if (c == L'\\') c = L'/';
  }
  EXPECT_EQ(systemPath(slashed), path);
  // A path already in the extended-length form passes through unchanged, so a second conversion
  // does no harm.
  EXPECT_EQ(systemPath(path), path);
}

TEST(FilePath, DeviceNamesAreInTheDeviceNamespace) {
  EXPECT_TRUE(isDevicePath(fullPath(L"NUL")));
  EXPECT_TRUE(isDevicePath(fullPath(L"\\\\.\\pipe\\data")));
  EXPECT_FALSE(isDevicePath(fullPath(L"a.dat")));
  EXPECT_FALSE(isDevicePath(fullPath(L"\\\\?\\C:\\a.dat")));
}

}  // namespace
}  // namespace rowsplit::windows
