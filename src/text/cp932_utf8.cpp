#include "text/cp932_utf8.h"

#include "text/cp932_table.h"
#include "text/shift_jis.h"
#include "text/utf8.h"

namespace rowsplit {

Cp932Decoding cp932ToUtf8(std::string_view bytes, DecodeErrors errors, char* out) {
  Cp932Decoding decoding;
  char* end = out;
  size_t at = 0;
  while (at < bytes.size()) {
    auto byte = static_cast<unsigned char>(bytes[at]);
    char32_t character = 0;
    size_t taken = 1;
    if (byte < 0x80) {
      // The code page's single bytes below 0x80 are ASCII, the zero byte among them.
      *end++ = static_cast<char>(byte);
      ++at;
      continue;
    }
    if (isShiftJisLeadByte(byte)) {
      if (at + 1 < bytes.size()) {
        auto trail = static_cast<unsigned char>(bytes[at + 1]);
        if (isShiftJisTrailByte(trail)) {
          character = cp932::kDoubleByte[cp932::doubleByteIndex(byte, trail)];
          taken = 2;
        }
      }
    } else {
      character = cp932::kSingleByte[byte];
    }
    if (character == 0) {
      // An error of this one byte; the next is read on its own.
      taken = 1;
      switch (errors) {
        case DecodeErrors::replace:
          character = kReplacementCharacter;
          break;
        case DecodeErrors::surrogateEscape:
          character = 0xDC00 + byte;
          break;
        case DecodeErrors::strict:
          decoding.stopped = true;
          decoding.errorAt = at;
          decoding.written = static_cast<size_t>(end - out);
          return decoding;
      }
    }
    end += encodeUtf8(character, end);
    at += taken;
  }
  decoding.written = static_cast<size_t>(end - out);
  return decoding;
}

size_t withoutCutCharacter(std::string_view bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    bool lead = isShiftJisLeadByte(static_cast<unsigned char>(bytes[at]));
    if (lead && at + 1 == bytes.size()) return at;
    at += lead ? 2 : 1;
  }
  return bytes.size();
}

}  // namespace rowsplit
