// The tokens of the definition file's two kinds of line, in the order they are read: the header
// line's, and those that follow a field line's number. Every reader of the format reads them from
// these tables and stores them with RecordDefinition::takeHeaderToken and
// FieldDefinition::takeFieldToken.
#ifndef ROWSPLIT_DEFINITIONS_LINE_TOKENS_H_
#define ROWSPLIT_DEFINITIONS_LINE_TOKENS_H_

#include <array>
#include <cstddef>

#include "definitions/token_read.h"

namespace rowsplit {

struct LineToken {
  ReadKind kind;
  size_t capacity = 0;  // of a line or rest read
};

// Id, title, record size, reserved number, field count.
inline constexpr std::array<LineToken, 5> kHeaderTokens = {{
    {ReadKind::number},
    {ReadKind::word},
    {ReadKind::number},
    {ReadKind::number},
    {ReadKind::number},
}};

// Name, kind word, offset, length, bit position, and the option text: the rest of the line from
// the byte after the bit position, read into the 50-byte word area.
inline constexpr std::array<LineToken, 6> kFieldTokens = {{
    {ReadKind::word},
    {ReadKind::word},
    {ReadKind::number},
    {ReadKind::number},
    {ReadKind::number},
    {ReadKind::rest, 50},
}};

// Lines that the scan for field lines passes over are consumed in pieces of at most 254 bytes,
// read into a line area of 255.
inline constexpr size_t kLineArea = 255;

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_LINE_TOKENS_H_
