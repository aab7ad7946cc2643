// JSON's strings: texts with JSON's own escapes, and bytes that need not be UTF-8 (file names)
// kept whole, the bytes that are not UTF-8 as lone surrogates.
#include "check/report/json_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rowsplit {
namespace {

TEST(JsonText, EscapesQuotesBackslashesAndControls) {
  EXPECT_EQ(jsonString("a\"b\\c\td\x7F"
                       "e"),
            "\"a\\\"b\\\\c\\u0009d\\u007fe\"");
  EXPECT_EQ(jsonString("C:\\DATA"), "\"C:\\\\DATA\"");
  // What is no UTF-8 in a text that should be is no character.
  EXPECT_EQ(jsonString("\xFF"), "\"\xEF\xBF\xBD\"");
}

TEST(JsonText, KeepsEveryByteOfAFileName) {
  struct Case {
    std::string name;
    std::string json;
  };
  const Case cases[] = {
      {"a.cfg", "\"a.cfg\""},
      {"a\\b.cfg", "\"a\\\\b.cfg\""},
      {"C:\\dir\\a.cfg", "\"C:\\\\dir\\\\a.cfg\""},
      {"c\t.cfg", "\"c\\u0009.cfg\""},
      {"c\\x09.cfg", "\"c\\\\x09.cfg\""},
      {"x\ny\x7F\xC2\x85\xE2\x80\xAE.cfg", "\"x\\u000ay\\u007f\xC2\x85\xE2\x80\xAE.cfg\""},
      {"\xE8\xA6\x8B.cfg", "\"\xE8\xA6\x8B.cfg\""},
      // Shift-JIS, a surrogate's three bytes, a sequence cut short: no UTF-8.
      {"\x8C\xA9.cfg", "\"\\udc8c\\udca9.cfg\""},
      {"\xED\xA0\x80", "\"\\udced\\udca0\\udc80\""},
      {"\xE8\xA6", "\"\\udce8\\udca6\""},
      {"\xFF", "\"\\udcff\""},
      {"\\udcff", "\"\\\\udcff\""},
  };
  std::map<std::string, std::string> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.name));
    EXPECT_EQ(jsonBytesString(c.name), c.json);
    auto [at, added] = names.emplace(jsonBytesString(c.name), c.name);
    EXPECT_TRUE(added) << "the same string as " << ::testing::PrintToString(at->second);
  }
}

}  // namespace
}  // namespace rowsplit
