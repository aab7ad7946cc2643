// The definition file as its readers see it: the bytes of a text file in DOS text mode, that is
// with every carriage return (0x0D) dropped and nothing from the first Ctrl-Z (0x1A) on.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_FILE_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_FILE_H_

#include <string>
#include <string_view>

namespace rowsplit {

class DefinitionFile {
 public:
  // Reads the named file whole. A file that cannot be opened or read, a directory among them,
  // gives a file that is not open.
  static DefinitionFile load(std::string_view name);

  // A file whose raw bytes are `raw`, as if read from disk.
  static DefinitionFile fromBytes(std::string_view raw);

  // A file that failed to open.
  static DefinitionFile unopened() { return DefinitionFile(); }

  bool isOpen() const { return open_; }

  // The text as the readers see it; empty when the file is not open.
  std::string_view text() const { return text_; }

 private:
  DefinitionFile() = default;

  bool open_ = false;
  std::string text_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_FILE_H_
