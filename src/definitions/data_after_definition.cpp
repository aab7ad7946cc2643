#include "definitions/data_after_definition.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

bool DataAfterDefinition::open() {
  file_.readToEnd();
  readAhead_ = file_.readPastCtrlZ();
  return true;
}

ptrdiff_t DataAfterDefinition::read(uint8_t* buffer, size_t size) {
  if (!readAhead_.empty()) {
    size_t count = std::min(size, readAhead_.size());
    std::memcpy(buffer, readAhead_.data(), count);
    readAhead_.remove_prefix(count);
    return static_cast<ptrdiff_t>(count);
  }
  if (file_.readError()) return -1;
  if (!file_.endedAtCtrlZ()) return 0;
  return file_.readAfterText(buffer, size);
}

}  // namespace rowsplit
