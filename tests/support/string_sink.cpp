/*
 * Counts every write, then appends its bytes only within the limit.
 */
#include "support/string_sink.h"

namespace rowsplit::testing {

bool StringSink::write(const char* data, size_t size) {
  if (++writeCount > writesTaken_) return false;
  bytes.append(data, size);
  return true;
}

}  // namespace rowsplit::testing
