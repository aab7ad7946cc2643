// Writes src/text/cp932_table.cpp, the table of code page 932: the character of every
// single byte and of every two-byte code, as the C library's iconv(3) reads them. The table is
// kept in the source tree, so that builds that cannot run iconv (a static binary, a cross build
// for Windows) have it too; tests/text/cp932_table_test.cpp checks it against iconv.
//
//   cp932_table OUTPUT
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <iconv.h>

#include "text/cp932_table.h"
#include "text/shift_jis.h"

namespace {

constexpr const char* kToolName = "cp932_table";

// The code point of the one character `bytes` are in CP932, or 0 when they are none.
uint32_t characterOf(iconv_t converter, const std::string& bytes) {
  std::string in = bytes;
  unsigned char out[8];
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1) ||
      inLeft != 0 || sizeof out - outLeft != 4) {
    return 0;
  }
  return uint32_t{out[0]} << 24 | uint32_t{out[1]} << 16 | uint32_t{out[2]} << 8 | out[3];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", kToolName);
    return 2;
  }
  iconv_t converter = iconv_open("UTF-32BE", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "%s: iconv knows no CP932\n", kToolName);
    return 1;
  }
  std::string text =
      "// Code page 932 as the C library's iconv reads it, written by tools/cp932_table.cpp:\n"
      "// do not edit. tests/text/cp932_table_test.cpp checks it against iconv.\n"
      "#include \"text/cp932_table.h\"\n\nnamespace rowsplit::cp932 {\n\n";
  char cell[16];
  text += "const std::array<uint16_t, 256> kSingleByte = {{\n";
  for (unsigned c = 0; c < 256; ++c) {
    uint32_t character = rowsplit::isShiftJisLeadByte(static_cast<unsigned char>(c))
                             ? 0
                             : characterOf(converter, std::string(1, char(c)));
    // 0 means no character, except for the zero byte, whose character is U+0000.
    if (character > 0xFFFF) return 1;
    std::snprintf(cell, sizeof cell, "%s0x%04X,", c % 12 == 0 ? "    " : " ", character);
    text += cell;
    if (c % 12 == 11 || c == 255) text += '\n';
  }
  text += "}};\n\nconst std::array<uint16_t, kDoubleByteCodes> kDoubleByte = {{\n";
  size_t index = 0;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!rowsplit::isShiftJisLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = rowsplit::cp932::kFirstTrail; trail <= rowsplit::cp932::kLastTrail;
         ++trail, ++index) {
      std::string bytes{char(lead), char(trail)};
      uint32_t character = characterOf(converter, bytes);
      if (character > 0xFFFF) {
        std::fprintf(stderr, "%s: %02X %02X is beyond the BMP\n", kToolName, lead, trail);
        return 1;
      }
      std::snprintf(cell, sizeof cell, "%s0x%04X,", index % 12 == 0 ? "    " : " ", character);
      text += cell;
      if (index % 12 == 11) text += '\n';
    }
  }
  if (index % 12 != 0) text += '\n';
  text += "}};\n\n}  // namespace rowsplit::cp932\n";
  iconv_close(converter);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", kToolName, argv[1]);
    return 1;
  }
  return 0;
}
