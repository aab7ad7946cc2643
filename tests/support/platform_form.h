// The form of the platform layer the tests are built with, which the build chooses (see the
// top-level CMakeLists.txt), for the few expectations the two forms differ in.
#ifndef ROWSPLIT_TESTS_SUPPORT_PLATFORM_FORM_H_
#define ROWSPLIT_TESTS_SUPPORT_PLATFORM_FORM_H_

namespace rowsplit::testing {

// On Windows the program keeps names in UTF-8 and writes them in code page 932; on POSIX
// systems a name is bytes, written as they are.
inline constexpr bool kNamesAreUtf8 = ROWSPLIT_TEST_WINDOWS_FORM != 0;

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_PLATFORM_FORM_H_
