// Expected output with the program's line ends: the text of a test written with plain line
// feeds, each of them as CR LF. No GoogleTest, so that the fuzz targets use it too.
#ifndef ROWSPLIT_TESTS_SUPPORT_DOS_LINES_H_
#define ROWSPLIT_TESTS_SUPPORT_DOS_LINES_H_

#include <string>
#include <string_view>

namespace rowsplit::testing {

// `text` with every line feed written as CR LF.
std::string dosLines(std::string_view text);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_DOS_LINES_H_
