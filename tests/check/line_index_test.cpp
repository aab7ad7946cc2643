// Lines and columns worked out piece by piece must be those of the whole text, for a place in the
// current piece, at its end, or in a token that began in an earlier piece, wherever the pieces
// end and in whatever order the places are asked for.
#include "check/reading/line_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace rowsplit {
namespace {

// The place of `offset` counted in the whole text.
TextPosition counted(std::string_view text, uint64_t offset) {
  std::string_view before = text.substr(0, offset);
  size_t lineStart = before.rfind('\n');
  lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
  return {static_cast<uint64_t>(std::count(before.begin(), before.end(), '\n')) + 1,
          offset - lineStart + 1, offset};
}

TEST(LineIndex, AgreesWithTheWholeTextWhereverThePiecesEnd) {
  const std::string texts[] = {
      "186 SAMPLE 8 0 3\n1 CODE CHAR 0 4 0 /C\n\n\n2 QTY\n   INT16 4 2 0",
      "\n\nlines that begin with line feeds\n",
      "one long line without any line feed, longer than every piece",
      "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n",
      "",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    for (size_t pieceSize : {1u, 2u, 7u, 16u, 1000u}) {
      SCOPED_TRACE(pieceSize);
      LineIndex index;
      for (size_t start = 0; start < text.size(); start += pieceSize) {
        std::string_view piece = std::string_view(text).substr(start, pieceSize);
        index.piece(start, piece);
        // Places in the piece and at its end, and those of the line around its start that the
        // pieces before hold: where a token that runs on into this piece began.
        size_t lineStart = text.rfind('\n', start == 0 ? 0 : start - 1);
        lineStart = start == 0 || lineStart == std::string::npos ? 0 : lineStart + 1;
        if (start > 0 && text[start - 1] == '\n') lineStart = start;
        for (size_t offset = lineStart; offset <= start + piece.size(); ++offset) {
          SCOPED_TRACE(offset);
          EXPECT_EQ(index.positionOf(offset), counted(text, offset));
        }
        // Asked for out of order too: no place depends on the one asked for before it.
        for (size_t offset = start + piece.size() + 1; offset-- > lineStart;) {
          SCOPED_TRACE(offset);
          EXPECT_EQ(index.positionOf(offset), counted(text, offset));
        }
      }
    }
  }
}

}  // namespace
}  // namespace rowsplit
