// How reading one of the checker's files went.
#ifndef ROWSPLIT_CHECK_READING_FILE_READING_H_
#define ROWSPLIT_CHECK_READING_FILE_READING_H_

namespace rowsplit {

// notGiven for a data file that was not asked for; readBefore for standard input, which an
// earlier check of the run read, and which is not read again.
enum class FileReading { notGiven, ok, cannotOpen, readError, noMemory, readBefore };

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_FILE_READING_H_
