// UTF-8: the length of a sequence from its first byte, a code point's bytes, and the code point
// that the bytes at a place stand for.
#ifndef ROWSPLIT_TEXT_UTF8_H_
#define ROWSPLIT_TEXT_UTF8_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rowsplit {

// What stands for bytes that form no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The most bytes one code point takes.
inline constexpr size_t kMaxUtf8Length = 4;

// True for the bytes 0x80 to 0xBF, which go on a sequence and begin none.
constexpr bool isUtf8ContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the sequence that `lead` begins takes: 2 for 0xC2-0xDF, 3 for 0xE0-0xEF,
// 4 for 0xF0-0xF4, and 1 for ASCII and for every byte that begins no sequence.
constexpr size_t utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Writes the UTF-8 of `codePoint` (below 0x110000; a surrogate gets the three bytes of its own
// code point) to `out`, which has room for kMaxUtf8Length bytes. Returns how many it wrote.
constexpr size_t encodeUtf8(char32_t codePoint, char* out) {
  auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
  if (codePoint < 0x80) {
    out[0] = byte(codePoint);
    return 1;
  }
  if (codePoint < 0x800) {
    out[0] = byte(0xC0 | codePoint >> 6);
    out[1] = byte(0x80 | (codePoint & 0x3F));
    return 2;
  }
  if (codePoint < 0x10000) {
    out[0] = byte(0xE0 | codePoint >> 12);
    out[1] = byte(0x80 | (codePoint >> 6 & 0x3F));
    out[2] = byte(0x80 | (codePoint & 0x3F));
    return 3;
  }
  out[0] = byte(0xF0 | codePoint >> 18);
  out[1] = byte(0x80 | (codePoint >> 12 & 0x3F));
  out[2] = byte(0x80 | (codePoint >> 6 & 0x3F));
  out[3] = byte(0x80 | (codePoint & 0x3F));
  return 4;
}

// Appends the UTF-8 of `codePoint` to `out`, as encodeUtf8 has it.
void appendUtf8(std::string& out, char32_t codePoint);

// The code point whose UTF-8 starts at `at` in `utf8` (REQUIRES: at < utf8.size()), moving
// `at` past it. Where no valid sequence starts (a stray continuation byte, a sequence cut
// short, an overlong form, a code point past U+10FFFF), kReplacementCharacter, past one byte.
// The three-byte forms of surrogates are taken as code points of their own.
char32_t nextUtf8CodePoint(std::string_view utf8, size_t& at);

// The same for text that must be characters: the character whose UTF-8 starts at `at`, moving
// `at` past it; nothing, past one byte, where no character's UTF-8 starts there, a surrogate's
// three bytes among them (which nextUtf8CodePoint takes, one by one). A replacement character
// written as such is a character.
std::optional<char32_t> nextUtf8Character(std::string_view utf8, size_t& at);

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_UTF8_H_
