#include "check/common/check_memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/allocation.h"
#include "check/common/exit_status.h"

namespace rowsplit {

namespace {

// The one reserve, which operator new must find wherever it is called from, held for the life of
// the program. The checker runs on one thread.
struct Reserve {
  void* memory = nullptr;
  bool ranOut = false;
};
Reserve reserve;

// Gives the reserve back for an allocation that found no memory; false when none is held.
bool spendReserve() {
  if (reserve.memory == nullptr) return false;
  std::free(reserve.memory);
  reserve.memory = nullptr;
  reserve.ranOut = true;
  return true;
}

// Nothing is left to write a report with: say so in the fewest bytes, and end without
// unwinding, which would want memory of its own.
[[noreturn]] void endForLackOfMemory() {
  std::fputs("rowsplit-check: メモリが足りません。\n", stderr);
  std::_Exit(kCheckError);
}

void* takeMemory(size_t size) noexcept {
  if (size == 0) size = 1;
  void* memory = allocateBytes(size);
  if (memory == nullptr && spendReserve()) memory = allocateBytes(size);
  if (memory == nullptr) endForLackOfMemory();
  return memory;
}

}  // namespace

bool setMemoryAside() {
  reserve.ranOut = false;
  // Kept from one check to the next: setting it aside anew for each would cost more than the
  // check of a small file.
  if (reserve.memory == nullptr) reserve.memory = allocateBytes(kReserveBytes);
  return reserve.memory != nullptr;
}

bool memoryRanOut() { return reserve.ranOut; }

}  // namespace rowsplit

// The replaceable allocation functions, all of them through takeMemory. The forms for
// over-aligned types stay the library's: the checker has none.
void* operator new(size_t size) { return rowsplit::takeMemory(size); }
void* operator new[](size_t size) { return rowsplit::takeMemory(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return rowsplit::takeMemory(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return rowsplit::takeMemory(size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
