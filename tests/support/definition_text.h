// A definition file's bytes as its readers see them, for tests that read definitions from memory.
#ifndef ROWSPLIT_TESTS_SUPPORT_DEFINITION_TEXT_H_
#define ROWSPLIT_TESTS_SUPPORT_DEFINITION_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "definitions/text_mode_file.h"

namespace rowsplit::testing {

// The whole text of a definition file whose bytes are `raw`: carriage returns dropped, nothing
// from the first Ctrl-Z on.
std::string definitionText(std::string_view raw);

// The same, read from a source that delivers `pieceSize` bytes at a time.
std::string definitionText(std::string_view raw, size_t pieceSize);

// A field line "1 " and one long word, in which the scan for numbered lines, passing over the
// rest of a line 254 bytes at a time, finds the numbers 2 to `last`, one where each cut falls,
// then " CHAR 0 1 0" and a line feed. A reader is begun for each number inside the word; all of
// them read on to its end, and stand there in one step.
std::string numbersAtCuts(int last);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_DEFINITION_TEXT_H_
