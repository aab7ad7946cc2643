/*
 * Checks that writeFileName turns a UTF-8 name into code page 932, with a question mark for each
 * character that has no form there.
 */
#include "platform/file_name_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/dos_output.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

TEST(FileNameText, WritesTheNameInCodePage932) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string written;
  };
  const Case cases[] = {
      {"ASCII", "C:\\data\\a.cfg", "C:\\data\\a.cfg"},
      {"kanji", "\xE5\xAE\x9A\xE7\xBE\xA9.cfg", "\x92\xE8\x8B\x60.cfg"},  // 定義.cfg
      {"half-width katakana", "\xEF\xBD\xB1", "\xB1"},                    // ｱ
      {"nothing", "", ""},
      // No form in code page 932, and no look-alike either ("e" for "é").
      {"accented letters", "\xC3\xA9t\xC3\xA9", "?t?"},
      {"the yen sign, which is not the backslash", "\xC2\xA5", "?"},
      {"a character beyond U+FFFF is one question mark", "a\xF0\x9F\x98\x80z", "a?z"},
      {"an unpaired surrogate", "\xED\xA0\x80.dat", "?.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::StringSink sink;
    DosOutput out(sink);
    // The case "étés" without its s shows the count: five UTF-8 bytes, C3 A9 74 C3 A9, become the
    // three bytes ?t?.
    writeFileName(out, c.utf8);
    out.endLine();
    // endLine() supplies the CR LF, so the table holds the names alone.
    EXPECT_EQ(sink.bytes, c.written + "\r\n");
  }
}

}  // namespace
}  // namespace rowsplit
