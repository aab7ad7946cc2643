#include "definitions/text_mode_file.h"

#include <algorithm>
#include <cstring>

#include "base/contract.h"

namespace rowsplit {

namespace {

constexpr char kCarriageReturn = 0x0D;
constexpr char kEndOfText = 0x1A;  // Ctrl-Z: DOS text mode ends the file here

}  // namespace

ptrdiff_t TextModeFile::readRaw(char* buffer, size_t size) {
  if (source_ == nullptr) {
    size = std::min(raw_.size(), size);
    std::memcpy(buffer, raw_.data(), size);
    raw_.remove_prefix(size);
    return static_cast<ptrdiff_t>(size);
  }
  return source_->read(reinterpret_cast<uint8_t*>(buffer), size);
}

size_t TextModeFile::readRaw() {
  ptrdiff_t got = readRaw(buffer_.data(), buffer_.size());
  if (got < 0) readError_ = true;
  return got > 0 ? static_cast<size_t>(got) : 0;
}

void TextModeFile::readToEnd() {
  while (!next().empty()) {
  }
}

std::string_view TextModeFile::readPastCtrlZ() const {
  ROWSPLIT_ASSERT(ended_ && !readPastEnd_);
  return std::string_view(buffer_.data() + pastCtrlZ_, pastCtrlZEnd_ - pastCtrlZ_);
}

ptrdiff_t TextModeFile::readAfterText(uint8_t* buffer, size_t size) {
  ROWSPLIT_ASSERT(endedAtCtrlZ_ && !readPastEnd_);
  return readRaw(reinterpret_cast<char*>(buffer), size);
}

std::string_view TextModeFile::next() {
  // A piece of nothing but carriage returns gives no text: read on.
  while (!ended_) {
    size_t size = readRaw();
    if (size == 0) {
      ended_ = true;
      break;
    }
    char* begin = buffer_.data();
    char* ctrlZ = static_cast<char*>(std::memchr(begin, kEndOfText, size));
    size_t textSize = ctrlZ != nullptr ? static_cast<size_t>(ctrlZ - begin) : size;
    if (rawObserver_ != nullptr) {
      rawObserver_->textBytes(std::string_view(begin, textSize));
      // The bytes after the Ctrl-Z wait until readPastText asks for them: they may be the data's.
      if (ctrlZ != nullptr) rawObserver_->bytesAfterEnd(std::string_view(ctrlZ, 1));
    }
    if (ctrlZ != nullptr) {
      pastCtrlZ_ = textSize + 1;
      pastCtrlZEnd_ = size;
      size = textSize;
      ended_ = endedAtCtrlZ_ = true;
    }
    // Drop the carriage returns in place, moving the runs between them whole.
    char* end = begin + size;
    char* out = static_cast<char*>(std::memchr(begin, kCarriageReturn, size));
    if (out != nullptr) {
      for (char* run = out + 1; run < end;) {
        char* next = static_cast<char*>(std::memchr(run, kCarriageReturn, end - run));
        char* runEnd = next != nullptr ? next : end;
        std::memmove(out, run, static_cast<size_t>(runEnd - run));
        out += runEnd - run;
        run = runEnd + 1;
      }
      end = out;
    }
    if (end != begin) return std::string_view(begin, static_cast<size_t>(end - begin));
  }
  return {};
}

void TextModeFile::readPastText() {
  ROWSPLIT_ASSERT(ended_);
  if (readPastEnd_ || !endedAtCtrlZ_ || rawObserver_ == nullptr) return;
  readPastEnd_ = true;
  if (pastCtrlZEnd_ > pastCtrlZ_) {
    rawObserver_->bytesAfterEnd(
        std::string_view(buffer_.data() + pastCtrlZ_, pastCtrlZEnd_ - pastCtrlZ_));
  }
  bool textReadError = readError_;
  for (size_t size; (size = readRaw()) > 0;) {
    rawObserver_->bytesAfterEnd(std::string_view(buffer_.data(), size));
  }
  readError_ = textReadError;
}

}  // namespace rowsplit
