// The data that follows a definition in one stream, for a stream that holds both and can be read
// only once (standard input in a pipe, named for both files): the definition ends at its first
// Ctrl-Z, as every definition file does, and the data begins at the byte after it. Without a
// Ctrl-Z the definition runs to the end of the stream, and the data is empty.
#ifndef ROWSPLIT_DEFINITIONS_DATA_AFTER_DEFINITION_H_
#define ROWSPLIT_DEFINITIONS_DATA_AFTER_DEFINITION_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "definitions/text_mode_file.h"
#include "platform/byte_source.h"

namespace rowsplit {

class DataAfterDefinition final : public ByteSource {
 public:
  // The bytes after the text of `file`, whose source is open and which must outlive this.
  // REQUIRES: `file` has not been read past its text (TextModeFile::readPastText).
  explicit DataAfterDefinition(TextModeFile& file) : file_(file) {}
  DataAfterDefinition(const DataAfterDefinition&) = delete;
  DataAfterDefinition& operator=(const DataAfterDefinition&) = delete;

  // Reads the definition on to its end, however much of it its readers needed; what the read
  // that met the Ctrl-Z took past it is the data's first bytes. Always true: a read error on
  // the way is the data's, told by its first read.
  bool open() override;

  // The bytes read past the Ctrl-Z, then the rest of the stream; 0 at its end, or at once
  // when no Ctrl-Z ended the definition; -1 when reading the definition or the data failed.
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

 private:
  TextModeFile& file_;
  std::string_view readAhead_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DATA_AFTER_DEFINITION_H_
