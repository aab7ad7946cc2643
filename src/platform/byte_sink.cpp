/*
 * Gathers writes in memory and counts each call, even an empty one.
 */
#include "platform/byte_sink.h"

namespace rowsplit {

bool StringSink::write(const char* data, size_t size) {
  bytes.append(data, size);
  ++writeCount;
  return true;
}

}  // namespace rowsplit
