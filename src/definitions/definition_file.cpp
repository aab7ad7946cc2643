#include "definitions/definition_file.h"

#include <algorithm>

#include "platform/input_file.h"

namespace rowsplit {

namespace {

constexpr char kCarriageReturn = 0x0D;
constexpr char kEndOfText = 0x1A;  // Ctrl-Z: DOS text mode ends the file here

// Appends the whole content of `file` to `out`; false on a read error.
bool readAll(InputFile& file, std::string& out) {
  uint8_t block[16 * 1024];
  for (;;) {
    ptrdiff_t got = file.read(block, sizeof block);
    if (got == 0) return true;
    if (got < 0) return false;
    out.append(reinterpret_cast<const char*>(block), static_cast<size_t>(got));
  }
}

}  // namespace

DefinitionFile DefinitionFile::load(std::string_view name) {
  InputFile input(name);
  if (!input.open()) return unopened();
  std::string raw;
  if (!readAll(input, raw)) return unopened();
  return fromBytes(raw);
}

DefinitionFile DefinitionFile::fromBytes(std::string_view raw) {
  DefinitionFile file;
  file.open_ = true;
  raw = raw.substr(0, raw.find(kEndOfText));
  file.text_.reserve(raw.size());
  // Copy the runs between carriage returns whole.
  for (size_t start = 0; start < raw.size();) {
    size_t end = std::min(raw.find(kCarriageReturn, start), raw.size());
    file.text_.append(raw.substr(start, end - start));
    start = end + 1;
  }
  return file;
}

}  // namespace rowsplit
