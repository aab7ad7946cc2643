#include "text/cp932_encoder.h"

#include "text/cp932_table.h"
#include "text/shift_jis.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

constexpr size_t kBasicPlane = 0x10000;

// Calls `take(code, character)` for each code of the page that has a character, in the order
// in which the first one a character meets is the one to write.
template <typename Take>
void eachCode(Take&& take) {
  // (Lead bytes have no character of their own: their single-byte entry is 0.)
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (cp932::kSingleByte[byte] != 0) take(static_cast<uint16_t>(byte), cp932::kSingleByte[byte]);
  }
  auto takeLead = [&take](unsigned lead) {
    for (unsigned trail = cp932::kFirstTrail; trail <= cp932::kLastTrail; ++trail) {
      uint16_t character = cp932::kDoubleByte[cp932::doubleByteIndex(lead, trail)];
      if (character != 0) take(static_cast<uint16_t>(lead << 8 | trail), character);
    }
  };
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (isShiftJisLeadByte(static_cast<unsigned char>(lead)) && lead != 0xED && lead != 0xEE) {
      takeLead(lead);
    }
  }
  // Last, the extensions: none of their characters lacks a code elsewhere today, but a table
  // written anew keeps every character it has.
  takeLead(0xED);
  takeLead(0xEE);
}

}  // namespace

Cp932Encoder::Cp932Encoder() : codes_(allocateArray<uint16_t>(kBasicPlane)) {
  if (codes_ == nullptr) return;
  for (size_t i = 0; i < kBasicPlane; ++i) codes_[i] = 0;
  // Marks what is taken, so that the first code of a character stays; U+0000 is code 0.
  eachCode([this](uint16_t code, uint16_t character) {
    if (codes_[character] == 0) codes_[character] = code;
  });
}

uint16_t Cp932Encoder::codeOf(char32_t codePoint) const {
  if (codePoint == 0 || codePoint >= kBasicPlane) return 0;
  if (codes_ != nullptr) return codes_[codePoint];
  uint16_t found = 0;
  eachCode([&found, codePoint](uint16_t code, uint16_t character) {
    if (found == 0 && character == codePoint) found = code;
  });
  return found;
}

void Cp932Encoder::append(std::string& out, char32_t codePoint) const {
  if (codePoint == 0) {
    out += '\0';
    return;
  }
  uint16_t code = codeOf(codePoint);
  if (code == 0) {
    out += '?';
  } else if (code > 0xFF) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  } else {
    out += static_cast<char>(code);
  }
}

void Cp932Encoder::appendUtf8Text(std::string& out, std::string_view utf8) const {
  for (size_t at = 0; at < utf8.size();) {
    auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {  // most of a report
      out += static_cast<char>(byte);
      ++at;
      continue;
    }
    append(out, nextUtf8CodePoint(utf8, at));
  }
}

}  // namespace rowsplit
