// Unicode to code page 932: the bytes of each character, for writing UTF-8 text in the code
// page that Japanese Windows reads. The inverse of text/cp932_table.h, built from it.
#ifndef ROWSPLIT_TEXT_CP932_ENCODER_H_
#define ROWSPLIT_TEXT_CP932_ENCODER_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "base/allocation.h"

namespace rowsplit {

class Cp932Encoder {
 public:
  // Builds the inverse table (128 KiB); without the memory for it, each character is looked
  // up in the table of codes, which is slower and gives the same bytes.
  Cp932Encoder();

  // Appends the code page's bytes for `codePoint` to `out`, or "?" when it has none. A
  // character that several codes stand for gets the one Windows writes: the first of them,
  // leaving out the NEC-selected IBM extensions (lead bytes 0xED and 0xEE), whose characters
  // have codes of their own elsewhere.
  void append(std::string& out, char32_t codePoint) const;

  // Appends the UTF-8 text `utf8` in the code page's bytes; a byte that is no UTF-8 as "?".
  void appendUtf8Text(std::string& out, std::string_view utf8) const;

 private:
  // The code of a character: its byte (0x00-0xFF) or its lead and trail bytes; 0 for none,
  // except for U+0000, whose code is 0.
  uint16_t codeOf(char32_t codePoint) const;

  OwnedArray<uint16_t> codes_;  // by code point up to U+FFFF
};

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_CP932_ENCODER_H_
