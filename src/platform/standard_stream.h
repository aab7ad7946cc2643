// Standard output and standard error as byte sinks. A file or a pipe is handed the bytes as they
// are, in binary, with no translation. A stream that shows lines is the one exception: a Windows
// console, and a POSIX terminal whose locale reads UTF-8, are given the characters of the bytes,
// read in the stream's text encoding, so that they read right whatever the console's code page
// or the terminal's locale; and every terminal and console is shown the control bytes of
// rowsplit's data as stand-ins (text/shown_controls.h), so that no data drives it. Each form of
// the platform decides which streams show lines and how (platform/posix, platform/windows).
#ifndef ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
#define ROWSPLIT_PLATFORM_STANDARD_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "base/byte_sink.h"

namespace rowsplit {

enum class StandardStreamKind { output, error };

// How the program's bytes are to be read as characters where characters are asked for.
enum class StreamText { shiftJis, utf8 };

class StandardStream {
 public:
  explicit StandardStream(StandardStreamKind kind, StreamText text = StreamText::shiftJis);
  ~StandardStream();

  StandardStream(const StandardStream&) = delete;
  StandardStream& operator=(const StandardStream&) = delete;

  // Where the program's bytes go. Each write hands over all `size` bytes, going on after short
  // writes and interrupts, and on POSIX systems waiting while the stream cannot take more for
  // now (a pipe left non-blocking); it returns false when the system refuses them: a full disk,
  // a closed pipe. The sink is chosen once, here, so that a stream that takes bytes costs each
  // write nothing more than the system's call.
  ByteSink& sink() { return lines_ != nullptr ? *lines_ : bytes_; }

  // True when the stream shows characters rather than taking bytes.
  bool showsCharacters() const { return showsCharacters_; }

  // Room for the form's sink of a stream that shows lines, made in place with the stream, so
  // that it needs no memory that could be lacking: whatever else it is given, such a stream is
  // shown what it is made for.
  static constexpr size_t kLineSinkBytes = 512;

 private:
  // The bytes as they are, to the system's handle of the stream (a descriptor on POSIX systems,
  // a HANDLE on Windows).
  class Bytes final : public ByteSink {
   public:
    explicit Bytes(intptr_t handle) : handle_(handle) {}
    bool write(const char* data, size_t size) override;
    intptr_t handle() const { return handle_; }

   private:
    intptr_t handle_;
  };

  Bytes bytes_;
  // The form's sink for a stream that shows lines, made in lineSink_, which keeps what one write
  // leaves of a character for the next; null for a stream that takes bytes.
  ByteSink* lines_ = nullptr;
  bool showsCharacters_ = false;
  alignas(std::max_align_t) unsigned char lineSink_[kLineSinkBytes];
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_STANDARD_STREAM_H_
