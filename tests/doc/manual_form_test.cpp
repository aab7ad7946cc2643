// The manual in its installed form: rowsplit.doc as the build writes it is its UTF-8 source in
// Shift-JIS with CR LF line ends, the source's prose fits an 80-column terminal, and the build's
// converter (dos_text) refuses, writing nothing, a text it cannot write faithfully.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "doc/code_page.h"
#include "support/process.h"
#include "support/program_case.h"
#include "support/shift_jis_text.h"

namespace rowsplit::testing {
namespace {

const std::string kManualSource = std::string(ROWSPLIT_SOURCE_DIR) + "/doc/rowsplit.doc.txt";

// Binary mode keeps CR and LF as they stand in the file. A file that cannot be opened fails the
// test without ending it, and the caller gets an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(InstalledManual, IsItsSourceInShiftJisWithCrLf) {
  std::string source = readFile(kManualSource);
  std::string manual = readFile(ROWSPLIT_MANUAL);
  // An empty source has no last character, so back() below would be undefined without this stop.
  ASSERT_FALSE(source.empty());
  EXPECT_EQ(source.find('\r'), std::string::npos) << "the source keeps LF line ends";
  EXPECT_EQ(source.back(), '\n');

  std::string lines;
  // Takes the CR out of each CR LF pair, so "a\r\nb" becomes "a\nb", and fails on either half
  // standing alone. Looking at single bytes is enough: the second byte of a Shift-JIS pair is 0x40
  // or higher and cannot pass for a CR or an LF.
  for (size_t i = 0; i < manual.size(); ++i) {
    if (manual[i] == '\r') {
      ASSERT_TRUE(i + 1 < manual.size() && manual[i + 1] == '\n') << "a CR alone at byte " << i;
      continue;
    }
    ASSERT_TRUE(manual[i] != '\n' || (i > 0 && manual[i - 1] == '\r'))
        << "an LF without its CR at byte " << i;
    lines += manual[i];
  }
  std::optional<std::string> readBack = fromShiftJis(lines);
  ASSERT_TRUE(readBack.has_value()) << "rowsplit.doc is not Shift-JIS";
  EXPECT_TRUE(*readBack == source) << "rowsplit.doc reads back as something else than its source";
  // Compares the bytes themselves, where the check above compares only the characters they decode
  // to. EXPECT_TRUE keeps a mismatch from printing both texts whole.
  EXPECT_TRUE(manual == dosOutput(source));
}

// Prose and tables are read in an 80-column terminal or editor, where a Shift-JIS byte takes
// one column. The examples show the program's lines as they are, however long.
TEST(ManualSource, ProseFitsAnEightyColumnTerminal) {
  std::string source = readFile(kManualSource);
  bool inExample = false;
  size_t number = 0;
  for (size_t start = 0; start < source.size();) {
    size_t end = source.find('\n', start);
    // When the last line has no LF, end is npos and the huge count end - start is cut down by
    // substr, so that line is still checked.
    std::string_view line = std::string_view(source).substr(start, end - start);
    start = end == std::string::npos ? source.size() : end + 1;
    ++number;
    // For an empty or all-blank line find_first_not_of gives npos, on which substr would throw;
    // the minimum turns it into the line's size and the result is empty.
    std::string_view trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    // One test serves both marker lines: the closing one begins the same way and differs in its
    // ending. Neither marker is itself measured.
    if (trimmed.starts_with("【例 ")) {
      inExample = !trimmed.ends_with(" ここまで】");
      continue;
    }
    if (inExample) continue;
    SCOPED_TRACE("line " + std::to_string(number) + ": " + std::string(line));
    // The size counts Shift-JIS bytes, not characters: 39 full-width characters make 78 and pass,
    // 40 make 80 and fail.
    EXPECT_LE(toShiftJis(line).size(), 79u);
    // A tab is one byte but may span several columns, so the size above would count it too low.
    EXPECT_EQ(line.find('\t'), std::string_view::npos);
    EXPECT_TRUE(line.empty() || line.back() != ' ') << "a blank at the end of the line";
  }
  // An example left open would have exempted everything after it from the checks.
  EXPECT_FALSE(inExample) << "the last example is not closed";
}

// Returns what the output path holds after the run, whether the converter wrote it or it was there
// before; exit code and messages come back through result.
std::string runDosText(const std::string& input, const std::string& output, ProcessResult& result) {
  result = runProcess(ROWSPLIT_DOS_TEXT, {input, output});
  return readFile(output);
}

TEST(DosText, WritesShiftJisWithCrLf) {
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  makeFile(directory.path(), {"in.txt", "テスト ｱ\n\nabc\n"});
  ProcessResult result;
  std::string written =
      runDosText(directory.path() + "/in.txt", directory.path() + "/out.doc", result);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  // The full-width katakana take two bytes each, the half-width one a single byte, and the empty
  // line becomes a bare CR LF.
  EXPECT_EQ(written, "\x83\x65\x83\x58\x83\x67 \xB1\r\n\r\nabc\r\n");
}

TEST(DosText, RefusesATextItCannotWriteFaithfully) {
  struct Case {
    const char* name;
    std::string text;
    // Where and why, as the report on standard error says it.
    std::vector<std::string> reported;
  };
  // Positions count from 1: in "abc\nx😀\n" the character is the second of the second line, hence
  // ":2:2:". The missing last line end is expected without a position.
  const Case cases[] = {
      {"a character the code page lacks", "abc\nx😀\n", {":2:2:", "U+1F600", "no Shift-JIS"}},
      {"a character that comes back as another (wave dash)",
       "a〜b\n",
       {":1:2:", "U+301C", "of its own"}},
      {"a minus sign that comes back as a full-width hyphen-minus",
       "1−2\n",
       {":1:2:", "U+2212", "of its own"}},
      {"a byte that is no UTF-8", "ab\xFF\n", {":1:3:", "0xFF"}},
      {"a CR LF line end", "ab\r\n", {":1:3:", "carriage return"}},
      {"a last line without its line end", "ab\ncd", {"no line end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory directory;
    ASSERT_FALSE(directory.path().empty());
    makeFile(directory.path(), {"in.txt", c.text});
    // With an output file already in place, a refusal that emptied, replaced or removed it would
    // show in the comparison below.
    makeFile(directory.path(), {"out.doc", "the previous manual\r\n"});
    ProcessResult result;
    std::string left =
        runDosText(directory.path() + "/in.txt", directory.path() + "/out.doc", result);
    EXPECT_EQ(result.exitCode, 1);
    for (const std::string& piece : c.reported) {
      EXPECT_NE(result.err.find(piece), std::string::npos) << piece << " not in: " << result.err;
    }
    EXPECT_EQ(left, "the previous manual\r\n");
    EXPECT_FALSE(std::filesystem::exists(directory.path() + "/out.doc.tmp"));
  }
}

}  // namespace
}  // namespace rowsplit::testing
