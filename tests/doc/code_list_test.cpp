// The lists of codes in the man page and the manual say what the checker's catalog of codes
// says (check/common/code_catalog.h), which its SARIF rules are made of: each code once, in the
// order of the codes, with its severity, its meaning, its example and its fix.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/common/code_catalog.h"

namespace rowsplit {
namespace {

const std::string kSourceDir = ROWSPLIT_SOURCE_DIR;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The roff escapes the list uses, undone.
std::string unescaped(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\\-", "-"}, {"\\(lq", "\""}, {"\\(rq", "\""}, {"\\e", "\\"}};
  std::string out;
  while (!text.empty()) {
    bool escape = false;
    for (const auto& [from, to] : kEscapes) {
      if (text.starts_with(from)) {
        out.append(to);
        text.remove_prefix(from.size());
        escape = true;
        break;
      }
    }
    if (!escape) {
      out.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return out;
}

// The pieces one after the other. (Chains of std::string additions draw false -Wrestrict
// warnings from GCC 12.)
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string_view severityWord(Severity severity, Language language) {
  static constexpr Texts kWords[] = {{"エラー", "error"}, {"警告", "warning"}, {"注意", "note"}};
  return kWords[static_cast<size_t>(severity)].in(language);
}

// The man page's entries: ".TP", ".B RCnnn", then its lines, parted by ".br" and each joined
// into one, as "RCnnn|error: ...|Example: ...|Fix: ...".
std::vector<std::string> manPageEntries(const std::string& roff) {
  std::vector<std::string> lines = linesOf(roff);
  std::vector<std::string> entries;
  bool inCodes = false;
  std::string part;
  auto endPart = [&] {
    if (!entries.empty() && !part.empty()) entries.back() += joined({"|", unescaped(part)});
    part.clear();
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with(".SH")) {
      endPart();
      inCodes = line == ".SH CODES";
      continue;
    }
    if (!inCodes) continue;
    if (line == ".TP" && i + 1 < lines.size() && lines[i + 1].starts_with(".B RC")) {
      endPart();
      entries.push_back(lines[++i].substr(3));
    } else if (line == ".br") {
      endPart();
    } else if (!entries.empty()) {
      if (!part.empty()) part += ' ';
      part += line;
    }
  }
  return entries;
}

// The manual's list: "    RCnnn 種類  text", continued on lines indented by 18 blanks, which
// join without a blank but between two ASCII characters; as "RCnnn|種類|text".
std::vector<std::string> manualEntries(const std::string& text) {
  std::vector<std::string> entries;
  const std::string continued(18, ' ');
  for (const std::string& line : linesOf(text)) {
    if (line.starts_with("    RC") && line.size() > 10 && line[9] == ' ') {
      size_t kind = 10;
      size_t blanks = line.find("  ", kind);
      size_t body = line.find_first_not_of(' ', blanks);
      std::string_view view = line;
      entries.push_back(joined(
          {view.substr(4, 5), "|", view.substr(kind, blanks - kind), "|", view.substr(body)}));
    } else if (!entries.empty() && line.starts_with(continued) && line[18] != ' ') {
      std::string& entry = entries.back();
      auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
      if (ascii(entry.back()) && ascii(line[18])) entry += ' ';
      entry += line.substr(18);
    } else if (!entries.empty() && !line.empty() && !line.starts_with(continued)) {
      break;
    }
  }
  return entries;
}

// The catalog's entries in the order of their codes, as the lists give them.
std::vector<CodeEntry> byCode() {
  std::vector<CodeEntry> entries(kCodeCatalog.begin(), kCodeCatalog.end());
  std::sort(entries.begin(), entries.end(), [](const CodeEntry& a, const CodeEntry& b) {
    return codeOf(a.finding) < codeOf(b.finding);
  });
  return entries;
}

TEST(CodeList, TheManPageListsEachCodeAsTheCatalogSaysIt) {
  std::vector<std::string> expected;
  for (const CodeEntry& entry : byCode()) {
    const FindingRow& row = rowOf(entry.finding);
    std::string text =
        joined({row.code, "|", severityWord(row.severity, Language::en), ": ", entry.summary.en});
    if (!entry.example.en.empty()) text += joined({"|Example: ", entry.example.en, "."});
    text += joined({"|Fix: ", entry.fix.en});
    expected.push_back(text);
  }
  EXPECT_EQ(manPageEntries(readFile(kSourceDir + "/doc/rowsplit-check.1")), expected);
}

TEST(CodeList, TheManualListsEachCodeAsTheCatalogSaysIt) {
  std::vector<std::string> expected;
  for (const CodeEntry& entry : byCode()) {
    const FindingRow& row = rowOf(entry.finding);
    expected.push_back(joined({row.code, "|", severityWord(row.severity, Language::ja), "|",
                               entry.summary.ja, entry.fix.ja}));
  }
  std::string manual = readFile(kSourceDir + "/doc/rowsplit.doc.txt");
  size_t list = manual.find("\n    RC101 ");
  ASSERT_NE(list, std::string::npos);
  EXPECT_EQ(manualEntries(manual.substr(list + 1)), expected);
}

// Each entry reads as a sentence, and its name is one word.
TEST(CodeList, EveryEntryIsWholeInBothLanguages) {
  for (const CodeEntry& entry : kCodeCatalog) {
    SCOPED_TRACE(codeOf(entry.finding));
    EXPECT_FALSE(entry.name.empty());
    EXPECT_TRUE(entry.name.find_first_not_of(
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
                std::string_view::npos);
    EXPECT_TRUE(entry.name[0] >= 'A' && entry.name[0] <= 'Z');
    for (const Texts& text : {entry.summary, entry.fix}) {
      EXPECT_TRUE(text.en.ends_with(".")) << text.en;
      EXPECT_TRUE(text.ja.ends_with("。") || text.ja.ends_with(")")) << text.ja;
    }
    EXPECT_EQ(entry.example.en.empty(), entry.example.ja.empty());
  }
}

}  // namespace
}  // namespace rowsplit
