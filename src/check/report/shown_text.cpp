#include "check/report/shown_text.h"

#include <cstdint>
#include <optional>

#include "text/cp932_table.h"
#include "text/shift_jis.h"
#include "text/shown_controls.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

void appendEscape(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

// Which of a name's characters are shown escaped: controls of every kind, and the backslash
// unless it separates names.
enum class NameForm { shown, shownWithBackslashes };

std::string nameIn(std::string_view name, NameForm form) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    size_t start = i;
    std::optional<char32_t> character = nextUtf8Character(name, i);
    std::string_view bytes = name.substr(start, i - start);
    if (!character || isControl(*character)) {
      for (char byte : bytes) appendEscape(out, static_cast<unsigned char>(byte));
    } else if (isLayoutControl(*character)) {
      out += "\\u{";
      for (int shift = 12; shift >= 0; shift -= 4) out += kDigits[*character >> shift & 15];
      out += '}';
    } else if (form == NameForm::shown && *character == '\\') {
      out += "\\\\";
    } else {
      out.append(bytes);
    }
  }
  return out;
}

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

std::string shownFileName(std::string_view name, bool backslashSeparates) {
  return nameIn(name, backslashSeparates ? NameForm::shownWithBackslashes : NameForm::shown);
}

}  // namespace rowsplit
