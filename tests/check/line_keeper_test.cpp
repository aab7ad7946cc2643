// What follows a place on its line, handed over once the line ends, however the text is cut
// into pieces and whenever the request comes within its line.
#include "check/reading/line_keeper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rowsplit {
namespace {

// Feeds `text` in pieces of `pieceSize`, asking for the rest of the line from each place in
// `requests` (offset, tag) as soon as the piece that holds its byte before it has come.
std::map<uint64_t, std::string> delivered(const std::string& text, size_t pieceSize,
                                          const std::map<uint64_t, uint64_t>& requests) {
  std::map<uint64_t, std::string> rests;
  LineKeeper keeper([&](uint64_t tag, std::string_view rest) {
    EXPECT_FALSE(rests.contains(tag)) << "handed over twice";
    rests[tag] = std::string(rest);
  });
  for (size_t offset = 0; offset < text.size(); offset += pieceSize) {
    std::string piece = text.substr(offset, pieceSize);
    keeper.piece(offset, piece);
    for (const auto& [from, tag] : requests) {
      if (from > offset && from <= offset + piece.size()) keeper.requestRest(from, tag);
    }
  }
  keeper.finish();
  return rests;
}

TEST(LineKeeper, GivesTheRestOfTheLineWhereverThePiecesEnd) {
  const std::string text = "first line\nsecond line here\n\nlast, no line feed";
  const std::map<uint64_t, uint64_t> requests = {{6, 1}, {18, 2}, {28, 3}, {33, 4}, {11, 5}};
  const std::map<uint64_t, std::string> expected = {
      {1, "line"}, {2, "line here"}, {3, ""}, {4, ", no line feed"}, {5, "second line here"}};
  for (size_t pieceSize : {1u, 2u, 5u, 11u, 100u}) {
    SCOPED_TRACE(pieceSize);
    EXPECT_EQ(delivered(text, pieceSize, requests), expected);
  }
}

TEST(LineKeeper, KeepsABoundedPartOfALongLine) {
  std::string text(5000, 'x');
  text[10] = 'y';
  std::map<uint64_t, std::string> rests = delivered(text, 700, {{10, 1}, {2000, 2}});
  EXPECT_EQ(rests[1], "y" + std::string(LineKeeper::kLineKept - 11, 'x'));
  EXPECT_EQ(rests[2], "");
}

}  // namespace
}  // namespace rowsplit
