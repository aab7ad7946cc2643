/*
 * Turns two kinds of bytes into printable UTF-8: definition text, decoded through the code page
 * 932 tables, and file names, walked as UTF-8. Both write the same hex escape for bytes that give
 * no character and for control characters, but only definition text has its backslashes doubled.
 * Column counting stands apart and takes text that is already UTF-8.
 */
#include "check/report/shown_text.h"

#include <cstdint>

#include "text/cp932_table.h"
#include "text/shift_jis.h"
#include "text/utf16.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

void appendEscape(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

bool isControl(uint32_t character) { return character < 0x20 || character == 0x7F; }

}  // namespace

void appendShownText(std::string& out, std::string_view shiftJis) {
  for (size_t i = 0; i < shiftJis.size(); ++i) {
    auto byte = static_cast<unsigned char>(shiftJis[i]);
    uint32_t character = cp932::kSingleByte[byte];
    if (isShiftJisLeadByte(byte) && i + 1 < shiftJis.size()) {
      auto trail = static_cast<unsigned char>(shiftJis[i + 1]);
      if (trail >= cp932::kFirstTrail && trail <= cp932::kLastTrail) {
        // A pair the table lacks leaves 0 here, so the lead byte is escaped alone and the next
        // round reads the trail byte afresh.
        character = cp932::kDoubleByte[cp932::doubleByteIndex(byte, trail)];
        if (character != 0) {
          appendUtf8(out, character);
          ++i;
          continue;
        }
      }
    }
    // Tests the byte, not the character. A 0x5C that is the trail of a known pair, as in 83 5C,
    // was consumed above and is not doubled.
    if (byte == '\\') {
      out += "\\\\";
    } else if (isControl(character)) {  // 0 stands for no character too
      appendEscape(out, byte);
    } else {
      appendUtf8(out, character);
    }
  }
}

std::string shownText(std::string_view shiftJis) {
  std::string out;
  appendShownText(out, shiftJis);
  return out;
}

std::string shownFileName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    size_t start = i;
    char32_t codePoint = nextUtf8CodePoint(name, i);
    std::string_view bytes = name.substr(start, i - start);
    // What decodes to no character, a surrogate among them, is shown byte by byte.
    bool noCharacter =
        (codePoint == kReplacementCharacter && bytes != "\xEF\xBF\xBD") || isSurrogate(codePoint);
    // A replacement character that the name itself spells as EF BF BD is copied; one that decoding
    // gave for other bytes is not.
    if (noCharacter || isControl(codePoint)) {
      for (char byte : bytes) appendEscape(out, static_cast<unsigned char>(byte));
    } else {
      out.append(bytes);
    }
  }
  return out;
}

size_t displayColumns(std::string_view utf8) {
  size_t columns = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t codePoint = nextUtf8CodePoint(utf8, i);
    bool wide = codePoint >= 0x1100 && !(codePoint >= 0xFF61 && codePoint <= 0xFF9F);
    columns += wide ? 2 : 1;
  }
  return columns;
}

}  // namespace rowsplit
