/*
 * Makes definition text and file names printable as UTF-8 with its own encoder and its own UTF-8
 * checker. Definition text goes byte by byte through the code page 932 tables to appendUtf8, while
 * file names are copied character by character once utf8CharacterLength accepts them. What neither
 * path can show becomes a hex escape. Column counting decodes by lead byte alone, without that
 * check.
 */
#include "check/shown_text.h"

#include <cstdint>

#include "check/cp932_table.h"
#include "definitions/shift_jis.h"

namespace rowsplit {

namespace {

// The high four bits come first: 0x1A gives the digits 1 and A. Working on an unsigned byte keeps
// both indexes within 0 to 15.
void appendEscape(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

bool isControl(uint32_t character) { return character < 0x20 || character == 0x7F; }

}  // namespace

// Picks the shortest form by range and puts six bits in each trail byte: 0x3042 gives E3 81 82.
// Surrogates and values past 0x10FFFF are not rejected, so callers must pass real code points.
void appendUtf8(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | codePoint >> 6);
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | codePoint >> 12);
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | codePoint >> 18);
    out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void appendShownText(std::string& out, std::string_view shiftJis) {
  for (size_t i = 0; i < shiftJis.size(); ++i) {
    auto byte = static_cast<unsigned char>(shiftJis[i]);
    uint32_t character = cp932::kSingleByte[byte];
    if (isShiftJisLeadByte(byte) && i + 1 < shiftJis.size()) {
      auto trail = static_cast<unsigned char>(shiftJis[i + 1]);
      if (trail >= cp932::kFirstTrail && trail <= cp932::kLastTrail) {
        // Only a pair with an entry takes two bytes. A 0 falls through to the escape for the lead
        // byte, and the byte after it gets its own round.
        character = cp932::kDoubleByte[cp932::doubleByteIndex(byte, trail)];
        if (character != 0) {
          appendUtf8(out, character);
          ++i;
          continue;
        }
      }
    }
    // Must come after the pair lookup, since 0x5C can also be a trail byte.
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

namespace {

// The length of the UTF-8 character that begins `text`, in shortest form and below 0x110000 and
// not a surrogate; 0 when none does.
size_t utf8CharacterLength(std::string_view text) {
  auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // Checks the bound before the byte, so a character cut off by the end of the text yields 0 and
  // nothing past the end is read.
  auto trail = [&](size_t i) { return i < text.size() && (at(i) & 0xC0) == 0x80; };
  // Needs a non-empty text; shownFileName calls this only while bytes remain.
  unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and 80 to BF are trail bytes, so all of these reach
  // the final 0.
  if (lead >= 0xC2 && lead <= 0xDF) return trail(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!trail(1) || !trail(2)) return 0;
    // For example, E0 9F BF would spell 0x7FF, which fits in two bytes.
    if (lead == 0xE0 && at(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && at(1) >= 0xA0) return 0;  // a surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!trail(1) || !trail(2) || !trail(3)) return 0;
    if (lead == 0xF0 && at(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && at(1) >= 0x90) return 0;  // past U+10FFFF
    return 4;
  }
  return 0;
}

}  // namespace

std::string shownFileName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    size_t length = utf8CharacterLength(name.substr(i));
    auto byte = static_cast<unsigned char>(name[i]);
    // Steps one byte only, so that reading can resume at the very next one: E3 81 41 gives two
    // escapes and then the letter A.
    if (length == 0 || (length == 1 && isControl(byte))) {
      appendEscape(out, byte);
      ++i;
      continue;
    }
    out.append(name.substr(i, length));
    i += length;
  }
  return out;
}

size_t displayColumns(std::string_view utf8) {
  size_t columns = 0;
  for (size_t i = 0; i < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    uint32_t codePoint = lead;
    size_t length = 1;
    if (lead >= 0xF0) {
      codePoint = lead & 0x07;
      length = 4;
    } else if (lead >= 0xE0) {
      codePoint = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xC0) {
      codePoint = lead & 0x1F;
      length = 2;
    }
    // Adds six bits per trail byte: E3 81 82 goes from 3 to 0xC1 to 0x3042. The bound stops at a
    // cut-off end, and trail bytes are not checked.
    for (size_t k = 1; k < length && i + k < utf8.size(); ++k) {
      codePoint = codePoint << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    // 0x3042 takes two columns and 0xFF71 one.
    bool wide = codePoint >= 0x1100 && !(codePoint >= 0xFF61 && codePoint <= 0xFF9F);
    columns += wide ? 2 : 1;
  }
  return columns;
}

}  // namespace rowsplit
