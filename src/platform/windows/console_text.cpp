#include "platform/windows/console_text.h"

#include <algorithm>
#include <cstdint>

#include <windows.h>

#include "text/shift_jis_characters.h"
#include "text/shown_controls.h"
#include "text/utf8.h"

namespace rowsplit::windows {

namespace {

// UTF-16 units handed to the sink at a time, and the longest run of UTF-8 bytes converted at
// once: each byte gives at most one unit, and a four-byte sequence two.
constexpr size_t kPieceUnits = 4096;
constexpr size_t kMaxRun = kPieceUnits / 2;

// The UTF-16 text of the bytes so far, handed to the sink a piece at a time.
class Piece {
 public:
  explicit Piece(WideSink& sink) : sink_(sink) {}

  // Every character of code page 932 is one unit.
  void add(char32_t character) {
    if (used_ == kPieceUnits) flush();
    text_[used_++] = static_cast<wchar_t>(character);
  }

  // Hands over what is collected; false once the sink has refused text.
  bool flush() {
    if (used_ > 0 && ok_) ok_ = sink_.write(text_, used_);
    used_ = 0;
    return ok_;
  }

 private:
  WideSink& sink_;
  wchar_t text_[kPieceUnits];
  size_t used_ = 0;
  bool ok_ = true;
};

}  // namespace

bool writeShiftJisText(std::string_view bytes, bool endsLine, char& pendingLeadByte,
                       WideSink& sink) {
  Piece piece(sink);
  size_t bodyLength = lengthBeforeLineEnd(bytes, endsLine);
  readShiftJisCharacters(bytes.substr(0, bodyLength), pendingLeadByte,
                         [&piece](char32_t character) {
                           piece.add(isControl(character) ? kControlStandIn : character);
                         });
  readShiftJisCharacters(bytes.substr(bodyLength), pendingLeadByte,
                         [&piece](char32_t character) { piece.add(character); });
  return piece.flush();
}

namespace {

// Converts whole UTF-8 characters and hands them to the sink, a piece at a time.
bool writeWholeUtf8(std::string_view bytes, WideSink& sink) {
  wchar_t text[kPieceUnits];
  while (!bytes.empty()) {
    // A piece of at most kMaxRun bytes, cut before a sequence it would split; each byte gives
    // at most one unit, and a four-byte sequence two.
    size_t take = std::min(bytes.size(), kMaxRun);
    if (take < bytes.size()) {
      size_t start = take;
      while (start > 0 && take - start < 3 &&
             isUtf8ContinuationByte(static_cast<uint8_t>(bytes[start]))) {
        --start;
      }
      if (start > 0 && !isUtf8ContinuationByte(static_cast<uint8_t>(bytes[start]))) take = start;
    }
    int units = ::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(take), text,
                                      static_cast<int>(kPieceUnits));
    if (units < 0) units = 0;
    if (!sink.write(text, static_cast<size_t>(units))) return false;
    bytes.remove_prefix(take);
  }
  return true;
}

}  // namespace

bool writeUtf8Text(std::string_view bytes, char (&pending)[3], uint8_t& pendingCount,
                   WideSink& sink) {
  // The character begun in the last call, completed from this one's first bytes.
  if (pendingCount > 0) {
    char joined[4];
    std::copy_n(pending, pendingCount, joined);
    size_t needed = utf8SequenceLength(static_cast<uint8_t>(pending[0]));
    size_t have = pendingCount;
    while (have < needed && !bytes.empty() &&
           isUtf8ContinuationByte(static_cast<uint8_t>(bytes.front()))) {
      joined[have++] = bytes.front();
      bytes.remove_prefix(1);
    }
    if (have < needed && bytes.empty()) {
      std::copy_n(joined, have, pending);
      pendingCount = static_cast<uint8_t>(have);
      return true;
    }
    pendingCount = 0;
    if (!writeWholeUtf8(std::string_view(joined, have), sink)) return false;
  }
  // A character that this call's bytes end in is kept for the next.
  size_t end = bytes.size();
  size_t start = end;
  while (start > 0 && end - start < 3 &&
         isUtf8ContinuationByte(static_cast<uint8_t>(bytes[start - 1]))) {
    --start;
  }
  if (start > 0) {
    size_t lead = start - 1;
    size_t length = utf8SequenceLength(static_cast<uint8_t>(bytes[lead]));
    if (length > 1 && end - lead < length) {
      pendingCount = static_cast<uint8_t>(end - lead);
      std::copy_n(bytes.data() + lead, pendingCount, pending);
      bytes = bytes.substr(0, lead);
    }
  }
  return writeWholeUtf8(bytes, sink);
}

bool ConsoleSink::write(const wchar_t* text, size_t length) {
  while (length > 0) {
    DWORD written = 0;
    if (!::WriteConsoleW(console_, text, static_cast<DWORD>(length), &written, nullptr) ||
        written == 0) {
      return false;
    }
    text += written;
    length -= written;
  }
  return true;
}

bool isConsole(void* handle) {
  DWORD mode;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

}  // namespace rowsplit::windows
