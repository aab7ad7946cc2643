// Memory that may not be had, obtained without exceptions. The C library's malloc says so with a
// null pointer. The nothrow form of operator new cannot be trusted to: it calls the throwing form
// and catches, and throwing takes memory of its own, so that near the limit it ends the process.
// Every allocation of the run goes through allocateBytes, the one place a test fails memory at.
#ifndef ROWSPLIT_BASE_ALLOCATION_H_
#define ROWSPLIT_BASE_ALLOCATION_H_

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace rowsplit {

struct FreeMemory {
  void operator()(void* memory) const { std::free(memory); }
};

// An array that gives its memory back with free(). Its elements need no destruction.
template <typename T>
using OwnedArray = std::unique_ptr<T[], FreeMemory>;

// `size` bytes (1 or more) from malloc, or null when they cannot be had. It stands alone in
// allocation.cpp, so that a test program that defines its own (one that fails the Nth call) is
// linked with that one instead.
void* allocateBytes(size_t size);

// Memory for `count` elements, none of them constructed yet: the caller constructs each one in
// place (placement new) before it is used, so that an element made from other values is written
// once. Null when the memory cannot be had (or when count is 0).
template <typename T>
OwnedArray<T> allocateStorage(size_t count) {
  static_assert(std::is_trivially_destructible_v<T>, "free() destroys nothing");
  if (count == 0 || count > SIZE_MAX / sizeof(T)) return nullptr;
  return OwnedArray<T>(static_cast<T*>(allocateBytes(count * sizeof(T))));
}

// `count` elements, each default-initialized (by T's constructor, or left as they are for plain
// bytes, so that memory never written is never touched); null when the memory cannot be had (or
// when count is 0).
template <typename T>
OwnedArray<T> allocateArray(size_t count) {
  OwnedArray<T> elements = allocateStorage<T>(count);
  // malloc's memory holds plain bytes as they are; only other types need their constructor
  // run, and an instrumented build would otherwise loop over every byte.
  if constexpr (!std::is_trivially_default_constructible_v<T>) {
    if (elements != nullptr) {
      for (size_t i = 0; i < count; ++i) ::new (static_cast<void*>(elements.get() + i)) T;
    }
  }
  return elements;
}

}  // namespace rowsplit

#endif  // ROWSPLIT_BASE_ALLOCATION_H_
