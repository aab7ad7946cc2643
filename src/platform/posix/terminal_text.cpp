#include "platform/posix/terminal_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/posix/descriptor_io.h"
#include "text/shown_controls.h"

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

Terminal::Terminal(int fd, TerminalText text)
    : fd_(fd),
      text_(text),
      owned_(allocateArray<char>(terminalTextBytes(kPieceBytes))),
      buffer_(owned_ != nullptr ? owned_.get() : fallback_),
      pieceBytes_(owned_ != nullptr ? kPieceBytes : kFallbackPieceBytes) {}

size_t Terminal::turn(std::string_view bytes, char* out) {
  if (text_ == TerminalText::utf8) return shiftJisToUtf8(bytes, pendingLeadByte_, out);
  std::memcpy(out, bytes.data(), bytes.size());
  return bytes.size();
}

bool Terminal::show(const char* data, size_t size, bool endsLine) {
  std::string_view bytes(data, size);
  size_t bodyLength = lengthBeforeLineEnd(bytes, endsLine);
  std::string_view body = bytes.substr(0, bodyLength);
  std::string_view lineEnd = bytes.substr(bodyLength);
  for (;;) {
    std::string_view piece = body.substr(0, pieceBytes_);
    body.remove_prefix(piece.size());
    size_t length = turn(piece, buffer_);
    showControlsAsStandIns(buffer_, length);
    if (body.empty()) length += turn(lineEnd, buffer_ + length);
    if (length > 0 && !writeAll(fd_, buffer_, length)) return false;
    if (body.empty()) return true;
  }
}

}  // namespace rowsplit::posix
