#include "definitions/definition_reader.h"

namespace rowsplit {

namespace {

// The value of `c` as a digit of `base` (8, 10 or 16), or -1 when it is none.
int digitValue(unsigned char c, uint32_t base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < static_cast<int>(base) ? value : -1;
}

}  // namespace

DefinitionReader::DefinitionReader(const DefinitionFile& file)
    : text_(file.text()), broken_(!file.isOpen()) {}

bool DefinitionReader::mayRead() {
  if (!anyCondition()) return true;
  failed_ = true;
  return false;
}

void DefinitionReader::skipWhitespace() {
  while (!atEnd() && isDefinitionWhitespace(peek())) ++position_;
}

uint32_t DefinitionReader::readDigits(uint32_t base) {
  uint32_t value = 0;
  int digit;
  while (!atEnd() && (digit = digitValue(peek(), base)) >= 0) {
    value = value * base + static_cast<uint32_t>(digit);  // wraps modulo 2^32, as intended
    ++position_;
  }
  return value;
}

bool DefinitionReader::readNumber(uint16_t& destination) {
  if (!mayRead()) return false;
  skipWhitespace();
  bool negative = false;
  if (!atEnd() && (peek() == '+' || peek() == '-')) {
    negative = peek() == '-';
    ++position_;
  }
  if (atEnd()) {
    endOfFile_ = failed_ = true;
    return false;
  }
  uint32_t value = 0;
  if (peek() >= '1' && peek() <= '9') {
    value = readDigits(10);
  } else if (peek() == '0') {
    ++position_;
    if (!atEnd() && (peek() == 'x' || peek() == 'X')) {
      ++position_;
      if (atEnd()) {
        endOfFile_ = broken_ = true;
        return false;
      }
      if (digitValue(peek(), 16) < 0) {
        failed_ = true;
        return false;
      }
      value = readDigits(16);
    } else if (!atEnd() && peek() >= '0' && peek() <= '7') {
      value = readDigits(8);
    }
    // Anything else after the "0", "8" and "9" among it, is left for the next read.
  } else {
    failed_ = true;
    return false;
  }
  if (negative) value = 0u - value;
  destination = static_cast<uint16_t>(value);
  return true;
}

bool DefinitionReader::readNumber(int16_t& destination) {
  uint16_t low16;
  if (!readNumber(low16)) return false;
  destination = static_cast<int16_t>(low16);
  return true;
}

std::string_view DefinitionReader::readWord() {
  if (!mayRead()) return {};
  skipWhitespace();
  size_t start = position_;
  while (!atEnd() && !isDefinitionWhitespace(peek())) ++position_;
  if (atEnd()) {
    endOfFile_ = true;
    if (position_ == start) failed_ = true;
  }
  return text_.substr(start, position_ - start);
}

std::string_view DefinitionReader::readLine(size_t capacity) {
  if (!mayRead()) return {};
  size_t start = position_;
  size_t limit = capacity > 0 ? capacity - 1 : 0;
  std::string_view piece = text_.substr(start, limit);
  size_t newline = piece.find('\n');
  if (newline != std::string_view::npos) {
    position_ = start + newline + 1;
    return piece.substr(0, newline);
  }
  position_ = start + piece.size();
  // The end of the file ends the read only when it comes before `limit` bytes.
  if (piece.size() < limit) {
    endOfFile_ = true;
    if (piece.empty()) failed_ = true;
  }
  return piece;
}

std::string_view DefinitionReader::readRest(size_t capacity) {
  if (!mayRead()) return {};
  size_t start = position_;
  while (position_ - start + 1 < capacity) {
    if (atEnd()) {
      endOfFile_ = true;
      if (position_ == start) failed_ = true;
      break;
    }
    if (peek() == '\n') break;
    ++position_;
  }
  return text_.substr(start, position_ - start);
}

}  // namespace rowsplit
