// rowsplit(1) as man shows it on a terminal: groff lays the page out at every width a terminal
// is likely to have, and no identifier (a program, a file, an option, a variable: what the page
// sets in bold or italic) is ever broken by an automatic hyphen, which a reader would copy as
// part of the name; at 80 columns no line of the page, its examples included, runs past the
// 80th. Skipped where groff is not installed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace rowsplit::testing {
namespace {

// One character of the page as grotty writes it in its overstriking form (-P-c): "c\bc" is a
// bold c, "_\bc" an underlined (italic) one.
struct Shown {
  char32_t character = 0;
  bool marked = false;
};

// The code points of UTF-8 `text`; a byte that starts none stands for itself.
std::vector<char32_t> codePoints(const std::string& text) {
  std::vector<char32_t> points;
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) length = 1;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
      point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

std::vector<std::vector<Shown>> shownLines(const std::string& rendered) {
  std::vector<std::vector<Shown>> lines(1);
  std::vector<char32_t> points = codePoints(rendered);
  for (size_t i = 0; i < points.size(); ++i) {
    if (points[i] == U'\n') {
      lines.emplace_back();
      continue;
    }
    Shown shown{points[i], false};
    while (i + 2 < points.size() && points[i + 1] == U'\b') {
      shown = {points[i + 2], true};
      i += 2;
    }
    lines.back().push_back(shown);
  }
  return lines;
}

std::string utf8(const std::vector<Shown>& line) {
  std::string text;
  for (Shown shown : line) {
    char32_t c = shown.character;
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | c >> 6);
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | c >> 12);
      text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

// The page laid out `columns` wide, as man does for a terminal of that width.
std::string render(const std::string& groff, const std::string& page, int columns) {
  ProcessOptions options;
  options.timeLimit = std::chrono::milliseconds(20000);
  ProcessResult result = runProcess(
      groff, {"-man", "-Tutf8", "-P-c", "-rLL=" + std::to_string(columns) + "n", page}, options);
  // (At some widths a long path leaves a line that groff cannot adjust, and says so: the lint
  // holds the page's roff to account, at the width man uses by default.)
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return result.out;
}

const std::string kPage = std::string(ROWSPLIT_SOURCE_DIR) + "/doc/rowsplit.1";

TEST(ManPageLayout, NoIdentifierIsHyphenatedAtAnyWidth) {
  std::string groff = programOnPath("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed, so the page is not laid out";
  constexpr char32_t kHyphen = U'\u2010';  // what groff puts at the end of a hyphenated line
  for (int columns = 60; columns <= 120; ++columns) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    for (const std::vector<Shown>& line : shownLines(render(groff, kPage, columns))) {
      if (line.size() < 2 || line.back().character != kHyphen) continue;
      EXPECT_FALSE(line[line.size() - 2].marked)
          << "an identifier is hyphenated (write \\% before it):\n"
          << utf8(line);
    }
  }
}

TEST(ManPageLayout, EveryLineFitsEightyColumns) {
  std::string groff = programOnPath("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed, so the page is not laid out";
  for (const std::vector<Shown>& line : shownLines(render(groff, kPage, 80))) {
    EXPECT_LE(line.size(), 80u) << utf8(line);
  }
}

}  // namespace
}  // namespace rowsplit::testing
