// The checker's memory. Every operator new of a program that holds the checker takes its memory
// through the platform's allocateBytes, and never throws: when that finds none, the reserve that
// the check set aside is given back and the allocation tried again, so that the check can stop
// where it stands and still write its report. Only when that too fails does the program end,
// with a message and kCheckError, and never by a signal.
#ifndef ROWSPLIT_CHECK_CHECK_MEMORY_H_
#define ROWSPLIT_CHECK_CHECK_MEMORY_H_

#include <cstddef>

namespace rowsplit {

class MemoryReserve {
 public:
  // Enough for the report of a check whose reading ran out of memory: its table of 2620 fields
  // above all.
  static constexpr size_t kReserveBytes = size_t{2} << 20;

  // Sets `bytes` aside for the check that begins, and starts it with memory not run out.
  // REQUIRES: no other reserve is held.
  explicit MemoryReserve(size_t bytes = kReserveBytes);
  // Gives back what is still held.
  ~MemoryReserve();
  MemoryReserve(const MemoryReserve&) = delete;
  MemoryReserve& operator=(const MemoryReserve&) = delete;

  // False when the memory could not be set aside: the check has none to stand on.
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

// True once an allocation has found no memory of its own since the reserve was set aside, and
// the reserve has been spent on it.
bool memoryRanOut();

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_CHECK_MEMORY_H_
