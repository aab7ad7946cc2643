// Code page 932 decoded into UTF-8 as Python's codecs decode bytes, by the project's one table
// (text/cp932_table.h): a lead byte and a trail byte that the table gives a character are that
// character, a single byte with a character is that character, and every other byte (a lead byte
// with no such trail byte after it, a byte the code page leaves without a character) is an
// error of its own, after which the next byte is read anew.
#ifndef ROWSPLIT_TEXT_CP932_UTF8_H_
#define ROWSPLIT_TEXT_CP932_UTF8_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rowsplit {

// What an error becomes, by the names of Python's error handlers.
enum class DecodeErrors : uint8_t {
  replace,          // U+FFFD for the byte
  strict,           // the decoding stops at the byte
  surrogateEscape,  // the lone surrogate U+DC00 + the byte, so that no byte is lost
};

// The most bytes of UTF-8 that `size` bytes of code page 932 decode to: a byte alone gives at
// most three (a half-width katakana, U+FFFD, a surrogate), a pair at most three.
constexpr size_t maxUtf8OfCp932(size_t size) { return 3 * size; }

struct Cp932Decoding {
  size_t written = 0;  // bytes of UTF-8 written
  // With DecodeErrors::strict, whether an error stopped the decoding, and the index of its byte
  // in the input; the UTF-8 of the characters before it is written.
  bool stopped = false;
  size_t errorAt = 0;
};

// Writes the UTF-8 of `bytes` to `out`, which has room for maxUtf8OfCp932(bytes.size()) bytes.
// Surrogates are written in their three-byte form (Python reads them back with "surrogatepass").
Cp932Decoding cp932ToUtf8(std::string_view bytes, DecodeErrors errors, char* out);

// How many bytes of `bytes` are left when a lead byte that ends it, with its trail byte cut off,
// is dropped; all of them when none is cut.
size_t withoutCutCharacter(std::string_view bytes);

}  // namespace rowsplit

#endif  // ROWSPLIT_TEXT_CP932_UTF8_H_
