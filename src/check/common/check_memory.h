// The checker's memory. Every operator new of a program that holds the checker takes its memory
// through the platform's allocateBytes, and never throws: when that finds none, the reserve that
// the check set aside is given back and the allocation tried again, so that the check can stop
// where it stands and still write its report. Only when that too fails does the program end,
// with a message and kCheckError, and never by a signal.
#ifndef ROWSPLIT_CHECK_COMMON_CHECK_MEMORY_H_
#define ROWSPLIT_CHECK_COMMON_CHECK_MEMORY_H_

#include <cstddef>

namespace rowsplit {

// Enough for the report of a check whose reading ran out of memory: its table of 2620 fields
// above all.
inline constexpr size_t kReserveBytes = size_t{2} << 20;

// Begins a check: makes sure that the reserve is held (set aside once for the program, and
// again after a check spent it), and starts the check with memory not run out. False when the
// reserve cannot be had: the check has nothing to stand on.
bool setMemoryAside();

// True once an allocation has found no memory of its own since the reserve was set aside, and
// the reserve has been spent on it.
bool memoryRanOut();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_CHECK_MEMORY_H_
