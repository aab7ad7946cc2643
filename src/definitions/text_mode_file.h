// The definition file as its readers see it, piece by piece: the bytes of a text file in DOS text
// mode, that is with every carriage return (0x0D) dropped and nothing from the first Ctrl-Z
// (0x1A) on. The file is read front to back once, a piece at a time, so that a file of any size
// is read in the same small memory.
#ifndef ROWSPLIT_DEFINITIONS_TEXT_MODE_FILE_H_
#define ROWSPLIT_DEFINITIONS_TEXT_MODE_FILE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_source.h"

namespace rowsplit {

// What the file's bytes were before they became text, for the definition checker: told every
// byte in the order read, carriage returns still in, and what follows a Ctrl-Z too.
class RawBytesObserver {
 public:
  virtual ~RawBytesObserver() = default;

  // Bytes of the text, as read from the file.
  virtual void textBytes(std::string_view raw) = 0;

  // Bytes from the Ctrl-Z that ended the text on, which the text leaves out; the first of them
  // is that Ctrl-Z.
  virtual void bytesAfterEnd(std::string_view raw) = 0;
};

class TextModeFile {
 public:
  // Bytes read from the source at a time.
  static constexpr size_t kPieceSize = 16 * 1024;

  // The bytes of `source`, which must be open and must outlive the file.
  explicit TextModeFile(ByteSource& source) : source_(&source) {}

  // Bytes held in memory, as if read from a file; they must outlive the file.
  explicit TextModeFile(std::string_view raw) : raw_(raw) {}

  TextModeFile(const TextModeFile&) = delete;
  TextModeFile& operator=(const TextModeFile&) = delete;

  // The next piece of the text, empty once the text has ended: at the end of the bytes, at a
  // Ctrl-Z or at a read error. The view lives until the next call.
  std::string_view next();

  // True when the text ended at a read error rather than at its end.
  bool readError() const { return readError_; }

  // True when a Ctrl-Z ended the text.
  bool endedAtCtrlZ() const { return endedAtCtrlZ_; }

  // Reads on until the text has ended, dropping what it reads.
  void readToEnd();

  // The bytes that the read which met the Ctrl-Z took past it: the first of what follows the
  // text. Empty when no Ctrl-Z ended the text. They live until the next call of next() or
  // readToEnd(). REQUIRES: the text has ended, and has not been read past (readPastText).
  std::string_view readPastCtrlZ() const;

  // Reads up to `size` bytes of what follows those into `buffer`, from the source, as
  // ByteSource::read does. REQUIRES: a Ctrl-Z ended the text, and the file has not been read
  // past it.
  ptrdiff_t readAfterText(uint8_t* buffer, size_t size);

  // Tells `observer` (when not null) every byte read from now on: the text's, and the Ctrl-Z
  // that ends it. What follows the Ctrl-Z it is told only when readPastText() asks for it, for
  // it may be another reader's, as the data's is in one stream with the definition.
  void observeRawBytes(RawBytesObserver* observer) { rawObserver_ = observer; }

  // Reads what follows the Ctrl-Z that ended the text to the end of the bytes, for the raw
  // observer alone, beginning with what the read that met the Ctrl-Z took past it: none of it
  // becomes text, and a read error there is not the text's. Does nothing without a raw observer
  // or a Ctrl-Z. REQUIRES: the text has ended.
  void readPastText();

 private:
  // Up to kPieceSize raw bytes into buffer_; 0 at the end of the bytes or on a read error.
  size_t readRaw();
  // Up to `size` raw bytes into `buffer`; 0 at the end of the bytes, -1 on a read error.
  ptrdiff_t readRaw(char* buffer, size_t size);

  ByteSource* source_ = nullptr;
  std::string_view raw_;
  RawBytesObserver* rawObserver_ = nullptr;
  bool ended_ = false;
  bool readPastEnd_ = false;
  bool readError_ = false;
  bool endedAtCtrlZ_ = false;
  // Where in buffer_ the bytes past the Ctrl-Z begin and end.
  size_t pastCtrlZ_ = 0;
  size_t pastCtrlZEnd_ = 0;
  std::array<char, kPieceSize> buffer_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_TEXT_MODE_FILE_H_
