/*
 * Both overloads put a DefinitionFile over the raw bytes and join the pieces it hands out into one
 * string.
 */
#include "support/definition_text.h"

#include "support/memory_source.h"

namespace rowsplit::testing {

namespace {

std::string drain(DefinitionFile& file) {
  std::string text;
  // An empty piece ends the text.
  for (std::string_view piece; !(piece = file.next()).empty();) text += piece;
  return text;
}

}  // namespace

std::string definitionText(std::string_view raw) {
  DefinitionFile file(raw);
  return drain(file);
}

std::string definitionText(std::string_view raw, size_t pieceSize) {
  MemorySource source(raw, pieceSize);
  // MemorySource reports a read before open() as a misuse.
  source.open();
  DefinitionFile file(source);
  return drain(file);
}

}  // namespace rowsplit::testing
