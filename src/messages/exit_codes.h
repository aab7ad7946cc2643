// rowsplit's exit codes: with its messages, all that a run tells its caller of how it went.
#ifndef ROWSPLIT_MESSAGES_EXIT_CODES_H_
#define ROWSPLIT_MESSAGES_EXIT_CODES_H_

namespace rowsplit {

// A complete listing, or the usage screen.
inline constexpr int kExitSuccess = 0;
// A named file cannot be opened or read, or standard output cannot be written.
inline constexpr int kExitFileError = 1;
// The field table, the buffer or the record size cannot be used.
inline constexpr int kExitNoMemory = 100;

}  // namespace rowsplit

#endif  // ROWSPLIT_MESSAGES_EXIT_CODES_H_
