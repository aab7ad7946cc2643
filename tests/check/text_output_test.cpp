// The checker's lines as they reach the sink: UTF-8 as written, or code page 932 with "?" for
// each character the page lacks.
#include "check/report/text_output.h"

#include <gtest/gtest.h>

#include <string>

#include "support/shift_jis_text.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;

TEST(TextOutput, WritesEachLineInItsEncoding) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"ASCII", "a.cfg:3: CODE", "a.cfg:3: CODE"},
      {"Japanese, full-width and half-width", "見出し ｶﾅ ＡＢ",
       testing::toShiftJis("見出し ｶﾅ ＡＢ")},
      {"the backslash and the tilde stay", "\\x81 ~", "\\x81 ~"},
      {"characters the page lacks", "é😀", "??"},
      {"a byte that is no UTF-8", "a\xFFz", "a?z"},
      {"the zero byte", "a\0z"s, "a\0z"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (ReportEncoding encoding : {ReportEncoding::utf8, ReportEncoding::cp932}) {
      testing::StringSink sink;
      {
        TextOutput out(sink, encoding);
        out.line(c.utf8);
        out.line("");
      }
      EXPECT_EQ(sink.bytes, (encoding == ReportEncoding::cp932 ? c.cp932 : c.utf8) + "\n\n");
    }
  }
}

}  // namespace
}  // namespace rowsplit
