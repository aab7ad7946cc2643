// Offsets in the file of places in the definition text: the text that the readers see has no
// carriage returns, and a fix has to name the file's own bytes.
#ifndef ROWSPLIT_CHECK_READING_RAW_OFFSETS_H_
#define ROWSPLIT_CHECK_READING_RAW_OFFSETS_H_

#include <cstdint>
#include <string_view>
#include <vector>

namespace rowsplit {

class RawOffsets {
 public:
  // The next bytes read from the file, before the carriage returns are dropped, and whether
  // they hold one (the raw facts have counted them already). A piece of the text is made of the
  // last bytes passed in (bytes of nothing but carriage returns make none).
  void rawText(std::string_view raw, bool carriageReturns);
  // The piece of text made of the last raw bytes, at `offset` in the text.
  void piece(uint64_t offset, std::string_view piece);

  // The file offset of the text's byte at `offset`, which is in the current piece, at its end,
  // or in the piece before it; npos elsewhere.
  static constexpr uint64_t npos = ~uint64_t{0};
  uint64_t rawOffsetOf(uint64_t offset) const;

 private:
  struct Piece {
    uint64_t textStart = 0;
    uint64_t textSize = 0;
    uint64_t rawStart = 0;
    // For each carriage return dropped, the offset in the piece's text of the byte it stood
    // before.
    std::vector<uint32_t> dropped;
  };
  static uint64_t rawOffsetIn(const Piece& piece, uint64_t offset);

  uint64_t rawEnd_ = 0;
  uint64_t lastRawStart_ = 0;
  std::vector<uint32_t> lastDropped_;
  Piece current_;
  Piece before_;
  bool hasBefore_ = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_RAW_OFFSETS_H_
