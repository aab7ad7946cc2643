#include "definitions/definition_file.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

namespace {

constexpr char kCarriageReturn = 0x0D;
constexpr char kEndOfText = 0x1A;  // Ctrl-Z: DOS text mode ends the file here

}  // namespace

size_t DefinitionFile::readRaw() {
  if (source_ == nullptr) {
    size_t size = std::min(raw_.size(), buffer_.size());
    std::memcpy(buffer_.data(), raw_.data(), size);
    raw_.remove_prefix(size);
    return size;
  }
  ptrdiff_t got = source_->read(reinterpret_cast<uint8_t*>(buffer_.data()), buffer_.size());
  // The caller gets 0 here as at the end of the bytes; only this flag tells the two apart.
  if (got < 0) readError_ = true;
  return got > 0 ? static_cast<size_t>(got) : 0;
}

std::string_view DefinitionFile::next() {
  // A piece of nothing but carriage returns gives no text: read on.
  while (!ended_) {
    size_t size = readRaw();
    if (size == 0) {
      ended_ = true;
      break;
    }
    char* begin = buffer_.data();
    if (char* ctrlZ = static_cast<char*>(std::memchr(begin, kEndOfText, size))) {
      size = static_cast<size_t>(ctrlZ - begin);
      ended_ = endedAtCtrlZ_ = true;
    }
    // Drop the carriage returns in place, moving the runs between them whole.
    char* end = std::remove(begin, begin + size, kCarriageReturn);
    if (end != begin) return std::string_view(begin, static_cast<size_t>(end - begin));
  }
  return {};
}

}  // namespace rowsplit
