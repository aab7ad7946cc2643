/*
 * Writes text and numbers as JSON values. jsonString walks its text one UTF-8 sequence at a time,
 * with utf8Length giving the size of each step, and copies, escapes or replaces what it finds, so
 * that the result is valid UTF-8 whatever bytes come in.
 */
#include "check/json_text.h"

namespace rowsplit {

namespace {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none.
size_t utf8Length(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  // C0 and C1 could only begin overlong forms, and F5 and above only code points past U+10FFFF, so
  // none of them counts as a lead byte.
  size_t length = lead < 0x80                    ? 1
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (lead == 0xE0 && byte(1) < 0xA0) return 0;
  if (lead == 0xED && byte(1) >= 0xA0) return 0;
  if (lead == 0xF0 && byte(1) < 0x90) return 0;
  if (lead == 0xF4 && byte(1) >= 0x90) return 0;
  return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  while (!text.empty()) {
    auto c = static_cast<unsigned char>(text.front());
    size_t length = utf8Length(text);
    if (length == 0) {
      // U+FFFD replaces one byte and reading goes on at the next: E3 81 before a quote gives two
      // of them, then the escaped quote.
      out += "\xEF\xBF\xBD";
      length = 1;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  out += '"';
  return out;
}

std::string jsonNumber(int64_t value) { return std::to_string(value); }
std::string jsonNumber(uint64_t value) { return std::to_string(value); }

}  // namespace rowsplit
