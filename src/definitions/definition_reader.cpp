#include "definitions/definition_reader.h"

namespace rowsplit {

DefinitionReader DefinitionReader::unopened() {
  DefinitionReader reader({});
  reader.conditions_.broken = true;
  return reader;
}

TokenRead DefinitionReader::read(ReadKind kind, size_t capacity) {
  if (conditions_.any()) {
    conditions_.failed = true;
    return TokenRead::refused(kind);
  }
  TokenRead read(kind, capacity);
  position_ += read.feed(text_.substr(position_));
  if (!read.complete()) read.finish();
  conditions_.add(read.conditions());
  return read;
}

std::string_view DefinitionReader::token(const TokenRead& read, size_t start) const {
  size_t length = static_cast<size_t>(read.length());
  if (read.kind() == ReadKind::line && read.length() > 0 && text_[position_ - 1] == '\n') {
    --length;  // the line feed is consumed, not returned
  }
  return text_.substr(start + static_cast<size_t>(read.skipped()), length);
}

bool DefinitionReader::readNumber(uint16_t& destination) {
  TokenRead number = read(ReadKind::number);
  if (!number.stored()) return false;
  destination = number.value();
  return true;
}

bool DefinitionReader::readNumber(int16_t& destination) {
  uint16_t low16;
  if (!readNumber(low16)) return false;
  destination = static_cast<int16_t>(low16);
  return true;
}

std::string_view DefinitionReader::readWord() {
  size_t start = position_;
  TokenRead word = read(ReadKind::word);
  return word.conditions().failed ? std::string_view() : token(word, start);
}

std::string_view DefinitionReader::readLine(size_t capacity) {
  size_t start = position_;
  TokenRead line = read(ReadKind::line, capacity);
  return token(line, start);
}

std::string_view DefinitionReader::readRest(size_t capacity) {
  size_t start = position_;
  TokenRead rest = read(ReadKind::rest, capacity);
  return token(rest, start);
}

}  // namespace rowsplit
