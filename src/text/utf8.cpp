#include "text/utf8.h"

#include "text/utf16.h"

namespace rowsplit {

void appendUtf8(std::string& out, char32_t codePoint) {
  char bytes[kMaxUtf8Length];
  out.append(bytes, encodeUtf8(codePoint, bytes));
}

char32_t nextUtf8CodePoint(std::string_view utf8, size_t& at) {
  auto byte = [&utf8](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char first = byte(at);
  size_t length = utf8SequenceLength(first);
  if (length == 1) {
    ++at;
    return first < 0x80 ? first : kReplacementCharacter;
  }
  // This check also keeps every later byte(at + i) inside the text.
  if (utf8.size() - at < length) {
    ++at;
    return kReplacementCharacter;
  }
  constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t code = first & kLeadBits[length];
  for (size_t i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if (!isUtf8ContinuationByte(next)) {
      // Only the first byte is given up, so the byte that broke the sequence is read again as a
      // possible start.
      ++at;
      return kReplacementCharacter;
    }
    // For E2 82 AC the code goes 0x2, 0x82, 0x20AC.
    code = code << 6 | (next & 0x3F);
  }
  // Overlong forms and code points past U+10FFFF are no UTF-8.
  if (code < kLowest[length] || code > 0x10FFFF) {
    ++at;
    return kReplacementCharacter;
  }
  at += length;
  return code;
}

std::optional<char32_t> nextUtf8Character(std::string_view utf8, size_t& at) {
  size_t start = at;
  char32_t codePoint = nextUtf8CodePoint(utf8, at);
  // What is no sequence moves one byte on; the character U+FFFD itself takes three.
  bool noSequence = codePoint == kReplacementCharacter && at - start == 1;
  if (noSequence) return std::nullopt;
  if (isSurrogate(codePoint)) {
    at = start + 1;
    return std::nullopt;
  }
  return codePoint;
}

}  // namespace rowsplit
