// The man pages as man shows them on a terminal: groff lays each page out at every width a
// terminal is likely to have, and no identifier (a program, a file, an option, a variable: what
// the page sets in bold or italic) is ever broken by an automatic hyphen, which a reader would
// copy as part of the name; at 80 columns no line of the page runs past the 80th, but a line that
// an example shows a program writing, which is as wide as the program makes it. Skipped where
// groff is not installed.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doc/doc_examples.h"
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

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines that the page's examples show programs writing, as they write them.
std::vector<std::string> shownOutput(const std::string& page) {
  std::vector<std::string> lines;
  for (const Example& example : manPageExamples(readFile(page), page).examples) {
    for (const ExampleCommand& command : example.commands) {
      lines.insert(lines.end(), command.shown.begin(), command.shown.end());
    }
  }
  return lines;
}

// Whether `line`, as laid out, is one of `output`'s lines behind the example's indentation.
bool isShownOutput(const std::string& line, const std::vector<std::string>& output) {
  for (const std::string& shown : output) {
    if (shown.empty() || line.size() < shown.size() || !line.ends_with(shown)) continue;
    if (line.find_first_not_of(' ') == line.size() - shown.size() + shown.find_first_not_of(' ')) {
      return true;
    }
  }
  return false;
}

class ManPageLayout : public ::testing::TestWithParam<const char*> {
 protected:
  std::string page() const { return std::string(ROWSPLIT_SOURCE_DIR) + "/doc/" + GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Pages, ManPageLayout, ::testing::Values("rowsplit.1", "rowsplit-check.1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-' || c == '.') c = '_';
                           }
                           return name;
                         });

TEST_P(ManPageLayout, NoIdentifierIsHyphenatedAtAnyWidth) {
  std::string groff = programOnPath("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed, so the page is not laid out";
  constexpr char32_t kHyphen = U'\u2010';  // what groff puts at the end of a hyphenated line
  for (int columns = 60; columns <= 120; ++columns) {
    SCOPED_TRACE(std::to_string(columns) + " columns");
    for (const std::vector<Shown>& line : shownLines(render(groff, page(), columns))) {
      if (line.size() < 2 || line.back().character != kHyphen) continue;
      EXPECT_FALSE(line[line.size() - 2].marked)
          << "an identifier is hyphenated (write \\% before it):\n"
          << utf8(line);
    }
  }
}

TEST_P(ManPageLayout, EveryLineFitsEightyColumnsButAProgramsOutput) {
  std::string groff = programOnPath("groff");
  if (groff.empty()) GTEST_SKIP() << "groff is not installed, so the page is not laid out";
  std::vector<std::string> output = shownOutput(page());
  for (const std::vector<Shown>& line : shownLines(render(groff, page(), 80))) {
    if (line.size() <= 80u) continue;
    std::string text = utf8(line);
    EXPECT_TRUE(isShownOutput(text, output)) << "past the 80th column:\n" << text;
  }
}

}  // namespace
}  // namespace rowsplit::testing
