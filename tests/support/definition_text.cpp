#include "support/definition_text.h"

#include "support/memory_source.h"

namespace rowsplit::testing {

namespace {

std::string drain(TextModeFile& file) {
  std::string text;
  for (std::string_view piece; !(piece = file.next()).empty();) text += piece;
  return text;
}

}  // namespace

std::string definitionText(std::string_view raw) {
  TextModeFile file(raw);
  return drain(file);
}

std::string definitionText(std::string_view raw, size_t pieceSize) {
  MemorySource source(raw, pieceSize);
  source.open();
  TextModeFile file(source);
  return drain(file);
}

std::string numbersAtCuts(int last) {
  std::string line = "1 ";
  // After the number 1, the scan reads 254 bytes of the line and is cut there.
  size_t cut = 1 + 254;
  for (int n = 2; n <= last; ++n) {
    line.append(cut - line.size(), 'a');
    std::string digits = std::to_string(n);
    line += digits;
    cut += digits.size() + 254;
  }
  return line + " CHAR 0 1 0\n";
}

}  // namespace rowsplit::testing
