// Code page 932 decoded into UTF-8 with Python's error handlers, by the project's table.
#include "text/cp932_utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rowsplit {
namespace {

struct Decoded {
  std::string utf8;
  bool stopped;
  size_t errorAt;
};

Decoded decode(std::string_view bytes, DecodeErrors errors) {
  std::string out(maxUtf8OfCp932(bytes.size()), '\0');
  Cp932Decoding decoding = cp932ToUtf8(bytes, errors, out.data());
  out.resize(decoding.written);
  return {out, decoding.stopped, decoding.errorAt};
}

TEST(Cp932Utf8, EachErrorIsOneByteAndTheNextIsReadAnew) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string replaced;
    std::string escaped;
    size_t strictStop;  // SIZE_MAX: none
  };
  const Case cases[] = {
      {"ASCII and the zero byte", std::string("a\0z", 3), std::string("a\0z", 3),
       std::string("a\0z", 3), SIZE_MAX},
      {"a pair and a half-width katakana", "\x83\x65\xB1", "\xE3\x83\x86\xEF\xBD\xB1",
       "\xE3\x83\x86\xEF\xBD\xB1", SIZE_MAX},
      {"a lead byte at the end", "A\x83", "A\xEF\xBF\xBD", "A\xED\xB2\x83", 1},
      {"a lead byte before no trail byte", "\x81 ", "\xEF\xBF\xBD ", "\xED\xB2\x81 ", 0},
      {"a pair with no character", "\x85\x40", "\xEF\xBF\xBD@", "\xED\xB2\x85@", 0},
      {"single bytes with no character", "\x80\xA0\xFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       "\xED\xB2\x80\xED\xB2\xA0\xED\xB3\xBD", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode(c.bytes, DecodeErrors::replace).utf8, c.replaced);
    EXPECT_EQ(decode(c.bytes, DecodeErrors::surrogateEscape).utf8, c.escaped);
    Decoded strict = decode(c.bytes, DecodeErrors::strict);
    EXPECT_EQ(strict.stopped, c.strictStop != SIZE_MAX);
    if (strict.stopped) {
      EXPECT_EQ(strict.errorAt, c.strictStop);
    }
  }
}

TEST(Cp932Utf8, CutCharacterAtTheEnd) {
  EXPECT_EQ(withoutCutCharacter("ABCD\x83"), 4u);
  EXPECT_EQ(withoutCutCharacter("AB\x83\x65"), 4u);
  EXPECT_EQ(withoutCutCharacter("\x81\x81"), 2u);
  EXPECT_EQ(withoutCutCharacter("\x81\x20\x81"), 2u);
  EXPECT_EQ(withoutCutCharacter(""), 0u);
}

}  // namespace
}  // namespace rowsplit
