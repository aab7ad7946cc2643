// The lines of a text as they end, whatever the pieces, and those kept to be shown: all of them
// while they fit, and past a small share of the budget only the lines that may hold a finding.
#include "check/reading/source_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rowsplit {
namespace {

// A text fed to SourceLines in pieces, with what it was told and what it kept.
struct Fed {
  std::vector<std::pair<uint64_t, std::string>> told;
  SourceLines lines;
};

// Feeds `text` in pieces of `pieceSize`; the lines that begin with '#' are of no note.
Fed feed(const std::string& text, size_t pieceSize) {
  Fed fed;
  SourceLines::LineEnded ended = [&](uint64_t line, std::string_view bytes) {
    fed.told.emplace_back(line, std::string(bytes));
    return bytes.empty() || bytes.front() != '#';
  };
  for (size_t at = 0; at < text.size(); at += pieceSize) {
    fed.lines.piece(std::string_view(text).substr(at, pieceSize), ended);
  }
  fed.lines.finish(ended);
  return fed;
}

TEST(SourceLines, TellsAndKeepsEveryLineWhereverThePiecesEnd) {
  const std::string text = "1 T 8 0 1\n\n# a comment\n1 A CHAR 0 4 0\nno line feed";
  const std::vector<std::pair<uint64_t, std::string>> expected = {
      {1, "1 T 8 0 1"}, {2, ""}, {3, "# a comment"}, {4, "1 A CHAR 0 4 0"}, {5, "no line feed"}};
  for (size_t pieceSize : {1u, 2u, 3u, 10u, 100u}) {
    SCOPED_TRACE(pieceSize);
    Fed fed = feed(text, pieceSize);
    EXPECT_EQ(fed.told, expected);
    for (const auto& [line, bytes] : expected) EXPECT_EQ(fed.lines.line(line), bytes);
    EXPECT_EQ(fed.lines.line(0), std::nullopt);
    EXPECT_EQ(fed.lines.line(6), std::nullopt);
  }
}

TEST(SourceLines, CutsALongLine) {
  std::string text = std::string(3000, 'x') + "\nshort\n";
  for (size_t pieceSize : {7u, 700u, 5000u}) {
    SCOPED_TRACE(pieceSize);
    Fed fed = feed(text, pieceSize);
    EXPECT_EQ(fed.lines.line(1), std::string(SourceLines::kLineKept, 'x'));
    EXPECT_EQ(fed.lines.line(2), "short");
  }
}

TEST(SourceLines, KeepsTheLinesOfNoteBeyondTheCommentsItHasRoomFor) {
  // Twice the room for comments, then a line of note, then more comments.
  const std::string comment = "# " + std::string(98, '=') + "\n";
  size_t comments = 2 * SourceLines::kQuietKept / comment.size();
  std::string text;
  for (size_t i = 0; i < comments; ++i) text += comment;
  text += "7 G INT8 0 1 0\n" + comment;
  Fed fed = feed(text, 4096);
  EXPECT_EQ(fed.told.size(), comments + 2);
  EXPECT_EQ(fed.lines.line(1), comment.substr(0, 100));
  EXPECT_EQ(fed.lines.line(comments), std::nullopt);
  EXPECT_EQ(fed.lines.line(comments + 1), "7 G INT8 0 1 0");
  EXPECT_EQ(fed.lines.line(comments + 2), std::nullopt);
}

TEST(SourceLines, KeepsNoMoreThanItsBudget) {
  const std::string line = "1 " + std::string(97, 'x') + "\n";
  size_t lines = 2 * SourceLines::kKeptInAll / line.size();
  std::string text;
  for (size_t i = 0; i < lines; ++i) text += line;
  Fed fed = feed(text, 65536);
  size_t kept = 0;
  for (uint64_t n = 1; n <= lines; ++n) kept += fed.lines.line(n).has_value() ? 1 : 0;
  EXPECT_GT(kept, lines / 3);
  EXPECT_LT(kept, lines / 2);
  EXPECT_TRUE(fed.lines.line(1).has_value());
  EXPECT_FALSE(fed.lines.line(lines).has_value());
}

}  // namespace
}  // namespace rowsplit
