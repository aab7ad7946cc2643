/*
 * Reads the locale variables to tell whether a terminal takes UTF-8, and converts Shift-JIS text
 * piece by piece on its way to one.
 */
#include "platform/posix/terminal_text.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/posix/descriptor_io.h"

namespace rowsplit::posix {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

}  // namespace

bool localeIsUtf8(const char* lcAll, const char* lcCtype, const char* lang) {
  std::string_view name;
  // The first value set decides alone, even when it names no codeset: LC_ALL "C" gives false
  // although LANG is "ja_JP.UTF-8".
  for (const char* value : {lcAll, lcCtype, lang}) {
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = name.substr(dot + 1);
  // Without an "@" find() gives npos, and the whole codeset is kept.
  codeset = codeset.substr(0, codeset.find('@'));
  return sameIgnoringCase(codeset, "UTF-8") || sameIgnoringCase(codeset, "utf8");
}

bool environmentLocaleIsUtf8() {
  return localeIsUtf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

bool Utf8Terminal::write(const char* data, size_t size) {
  std::string_view bytes(data, size);
  while (!bytes.empty()) {
    std::string_view piece = bytes.substr(0, kPieceBytes);
    bytes.remove_prefix(piece.size());
    // A piece may end between the two bytes of a character, so the lead byte is carried to the
    // next piece as it is between writes.
    size_t length = shiftJisToUtf8(piece, pendingLeadByte_, utf8_);
    if (!writeAll(fd_, utf8_, length)) return false;
  }
  return true;
}

}  // namespace rowsplit::posix
