#include "platform/windows/wide_text.h"

#include <cstdint>

namespace rowsplit::windows {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(char32_t code, std::string& out) {
  auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | code >> 6);
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | code >> 12);
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | code >> 18);
    byte(0x80 | (code >> 12 & 0x3F));
    byte(0x80 | (code >> 6 & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

void appendWide(char32_t code, std::wstring& out) {
  if (code < 0x10000) {
    out += static_cast<wchar_t>(code);
    return;
  }
  code -= 0x10000;
  out += static_cast<wchar_t>(0xD800 + (code >> 10));
  out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
}

// The code point whose UTF-8 starts at `at`, moving `at` past it; kReplacement, past one byte,
// where no valid sequence starts. Surrogates are taken as code points of their own.
char32_t nextCodePoint(std::string_view utf8, size_t& at) {
  auto byte = [&utf8](size_t i) { return static_cast<uint8_t>(utf8[i]); };
  uint8_t first = byte(at);
  size_t length;
  char32_t code;
  char32_t lowest;
  if (first < 0x80) {
    ++at;
    return first;
  } else if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
    lowest = 0x80;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
    lowest = 0x800;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
    lowest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  if (utf8.size() - at < length) {
    ++at;
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    uint8_t next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kReplacement;
    }
    code = code << 6 | (next & 0x3F);
  }
  // Overlong forms and code points past U+10FFFF are no UTF-8.
  if (code < lowest || code > 0x10FFFF) {
    ++at;
    return kReplacement;
  }
  at += length;
  return code;
}

}  // namespace

std::string toUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t unit = static_cast<char16_t>(wide[i]);
    if (isHighSurrogate(unit) && i + 1 < wide.size() &&
        isLowSurrogate(static_cast<char16_t>(wide[i + 1]))) {
      char32_t low = static_cast<char16_t>(wide[++i]);
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(unit, out);
  }
  return out;
}

std::wstring toWide(std::string_view utf8) {
  std::wstring out;
  out.reserve(utf8.size());
  // Surrogates' three-byte forms become the units they stand for, so a pair of them comes back
  // as the pair.
  for (size_t at = 0; at < utf8.size();) appendWide(nextCodePoint(utf8, at), out);
  return out;
}

}  // namespace rowsplit::windows
