// Shift-JIS (code page 932) read as characters, for a console or a terminal that shows them:
// one table (text/cp932_table.h) and one rule on every system, so that the program's output
// reads the same on a Windows console as on a POSIX terminal.
//
// The rule: a lead byte and a trail byte are one character; a single byte is one character.
// A code that the code page leaves without a character (a pair such as 0x85 0x40, or one of the
// bytes 0x80, 0xA0, 0xFD to 0xFF) shows as U+30FB, as Windows shows such a pair. A lead byte that
// no trail byte follows shows as "?", and the byte after it is read on its own; a lead byte that
// ends one piece of text waits for the first byte of the next.
#ifndef ROWSPLIT_TEXT_SHIFT_JIS_CHARACTERS_H_
#define ROWSPLIT_TEXT_SHIFT_JIS_CHARACTERS_H_

#include <cstddef>
#include <string_view>

#include "text/cp932_table.h"
#include "text/shift_jis.h"

namespace rowsplit {

// What a code of the code page without a character shows as: the katakana middle dot.
inline constexpr char32_t kNoCp932Character = 0x30FB;
// What a lead byte without its trail byte shows as.
inline constexpr char32_t kCutCharacter = U'?';

// The character of the single byte `byte`. REQUIRES: !isShiftJisLeadByte(byte).
constexpr char32_t cp932SingleByteCharacter(unsigned char byte) {
  char32_t character = cp932::kSingleByte[byte];
  return character != 0 || byte == 0 ? character : kNoCp932Character;
}

// The character of `lead` followed by `trail`.
// REQUIRES: isShiftJisLeadByte(lead) and isShiftJisTrailByte(trail).
constexpr char32_t cp932PairCharacter(unsigned char lead, unsigned char trail) {
  char32_t character = cp932::kDoubleByte[cp932::doubleByteIndex(lead, trail)];
  return character != 0 ? character : kNoCp932Character;
}

// Calls `show(char32_t)` for each character of `bytes` in order, by the rule above.
// `pendingLeadByte` carries a lead byte that ends `bytes` over to the next call (0: none).
template <typename Show>
void readShiftJisCharacters(std::string_view bytes, char& pendingLeadByte, Show&& show) {
  auto byteAt = [&bytes](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  size_t at = 0;
  if (pendingLeadByte != 0 && !bytes.empty()) {
    auto lead = static_cast<unsigned char>(pendingLeadByte);
    pendingLeadByte = 0;
    if (isShiftJisTrailByte(byteAt(0))) {
      show(cp932PairCharacter(lead, byteAt(0)));
      at = 1;
    } else {
      show(kCutCharacter);
    }
  }
  while (at < bytes.size()) {
    unsigned char byte = byteAt(at);
    if (!isShiftJisLeadByte(byte)) {
      show(cp932SingleByteCharacter(byte));
      ++at;
    } else if (at + 1 == bytes.size()) {
      pendingLeadByte = bytes[at];
      return;
    } else if (isShiftJisTrailByte(byteAt(at + 1))) {
      show(cp932PairCharacter(byte, byteAt(at + 1)));
      at += 2;
    } else {
      show(kCutCharacter);
      ++at;
    }
  }
}

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_SHIFT_JIS_CHARACTERS_H_
