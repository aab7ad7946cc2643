/*
 * Forwards to malloc unchanged; the caller releases the memory with free().
 */
#include "base/allocation.h"

namespace rowsplit {

void* allocateBytes(size_t size) { return std::malloc(size); }

}  // namespace rowsplit
