// Control bytes from the data, on a terminal. A file or a pipe gets every byte as it is; a
// terminal or a console acts on control bytes instead of showing them (ESC begins sequences
// that set the window's title, clear the screen or recolour it; BEL rings; CR, LF and BS move
// the cursor), so a CHAR field, a title, a name or a file name could drive it. There, each
// control is shown as a stand-in one column wide: "?", as GNU ls shows such bytes.
#ifndef ROWSPLIT_TEXT_SHOWN_CONTROLS_H_
#define ROWSPLIT_TEXT_SHOWN_CONTROLS_H_

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace rowsplit {

inline constexpr char kControlStandIn = '?';

// True for the C0 controls (0x00 to 0x1F) and DEL (0x7F). Shift-JIS never uses these bytes
// inside a double-byte character, so each one is a character of its own, as byte and as
// character alike.
constexpr bool isControl(char32_t character) { return character < 0x20 || character == 0x7F; }

// True for the characters past ASCII that a terminal or a reader of lines acts on rather than
// shows: the C1 controls (U+0080 to U+009F: CSI begins sequences, NEL ends a line), the line
// and paragraph separators (U+2028, U+2029), which end lines for many readers, and the
// bidirectional controls (U+202A to U+202E, U+2066 to U+2069), which reorder what follows.
constexpr bool isLayoutControl(char32_t character) {
  return (character >= 0x80 && character <= 0x9F) || character == 0x2028 || character == 0x2029 ||
         (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

// The length of the part of a write to a terminal that comes from the program's text and its
// data: all of `bytes`, less the CR LF that ends it when the write ends its line (`endsLine`),
// which is the line's own. Every other CR and LF came from the data.
constexpr size_t lengthBeforeLineEnd(std::string_view bytes, bool endsLine) {
  return endsLine && bytes.ends_with("\r\n") ? bytes.size() - 2 : bytes.size();
}

// Replaces each control among the `length` code units of `text` (bytes of UTF-8 or of
// Shift-JIS, or UTF-16 units: a control is a unit of its own in each) by the stand-in.
template <typename Unit>
void showControlsAsStandIns(Unit* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (isControl(static_cast<std::make_unsigned_t<Unit>>(text[i]))) {
      text[i] = static_cast<Unit>(kControlStandIn);
    }
  }
}

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_SHOWN_CONTROLS_H_
