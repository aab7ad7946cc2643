// rowsplit-check's exit statuses: nothing to warn about, warnings, and an error (rowsplit would
// refuse the definition, a file cannot be read, memory ran out, the command line is wrong, the
// output cannot be written). For many files, the worst of theirs.
#ifndef ROWSPLIT_CHECK_COMMON_EXIT_STATUS_H_
#define ROWSPLIT_CHECK_COMMON_EXIT_STATUS_H_

namespace rowsplit {

inline constexpr int kCheckClean = 0;
inline constexpr int kCheckWarnings = 1;
inline constexpr int kCheckError = 2;

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_EXIT_STATUS_H_
