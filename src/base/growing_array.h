// An array that holds its first elements in itself and moves to memory from allocateArray only
// when it must hold more, so that the common case of a few elements allocates nothing.
#ifndef ROWSPLIT_BASE_GROWING_ARRAY_H_
#define ROWSPLIT_BASE_GROWING_ARRAY_H_

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "base/allocation.h"
#include "base/contract.h"

namespace rowsplit {

template <typename T, size_t kInline>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>, "elements move by copy when the array grows");

 public:
  GrowingArray() = default;
  // The elements may live in the object itself: it is never copied.
  GrowingArray(const GrowingArray&) = delete;
  GrowingArray& operator=(const GrowingArray&) = delete;

  size_t capacity() const { return capacity_; }
  T& operator[](size_t i) {
    ROWSPLIT_ASSERT(i < capacity_);
    return data_[i];
  }
  const T& operator[](size_t i) const {
    ROWSPLIT_ASSERT(i < capacity_);
    return data_[i];
  }

  // Makes room for at least `count` elements, at least doubling, and keeps those held; the new
  // ones are default-initialized. False, with nothing changed, when the memory cannot be had.
  bool reserve(size_t count) {
    if (count <= capacity_) return true;
    size_t capacity = std::max(count, 2 * capacity_);
    OwnedArray<T> larger = allocateArray<T>(capacity);
    if (larger == nullptr) return false;
    std::copy_n(data_, capacity_, larger.get());
    heap_ = std::move(larger);
    data_ = heap_.get();
    capacity_ = capacity;
    return true;
  }

 private:
  T inline_[kInline];
  OwnedArray<T> heap_;
  T* data_ = inline_;
  size_t capacity_ = kInline;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_BASE_GROWING_ARRAY_H_
