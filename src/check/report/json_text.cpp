/*
 * Writes values as JSON, decoding a string one code point at a time and encoding it again after
 * escaping.
 */
#include "check/report/json_text.h"

#include "text/utf16.h"
#include "text/utf8.h"

namespace rowsplit {

std::string jsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t at = 0; at < text.size();) {
    char32_t c = nextUtf8CodePoint(text, at);
    // A surrogate is no character of a UTF-8 document.
    if (isSurrogate(c)) c = kReplacementCharacter;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      // c is below 0x80 here, so two hex digits are enough: a line feed, 0x0A, ends in "0a".
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      appendUtf8(out, c);
    }
  }
  out += '"';
  return out;
}

std::string jsonNumber(int64_t value) { return std::to_string(value); }

}  // namespace rowsplit
