// A file named on the command line, read as binary bytes with no translation. The name is the
// program's own spelling of it (bytes on POSIX systems, UTF-8 on Windows); the platform's form of
// this class opens it as the system names files.
#ifndef ROWSPLIT_PLATFORM_INPUT_FILE_H_
#define ROWSPLIT_PLATFORM_INPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/byte_source.h"

namespace rowsplit {

class InputFile final : public ByteSource {
 public:
  // The name that stands for standard input as it stands, read from where it is, not opened
  // anew, on every system alike, so that all take the same command lines; a standard input that
  // is closed cannot be opened.
  static constexpr std::string_view kStandardInputName = "/dev/stdin";

  // The file `name`; nothing is opened yet. The name must outlive the file.
  explicit InputFile(std::string_view name) : name_(name) {}

  // The file `name`, read in a run after `first`, which the run opens before it; both must
  // outlive the file. When both name standard input, it is one stream for the two: a regular
  // file is read again from where `first` began to read it, as opening /dev/stdin twice reads
  // it on Linux; anything else (a pipe, a terminal, a socket, a device) can be read only once,
  // and these bytes go on where those of `first` stop (continues()).
  InputFile(std::string_view name, const InputFile& first) : name_(name), first_(&first) {}
  ~InputFile() override;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens the file for reading. False when it cannot be opened, or is a directory; then
  // openFailure() tells why, from the system's error.
  bool open() override;
  OpenFailure openFailure() const override { return failure_; }

  // Reads the next bytes, going on after interrupts. REQUIRES: open() returned true.
  ptrdiff_t read(uint8_t* buffer, size_t size) override;

  // True when the file is the very regular file or FIFO that standard output (or standard
  // error) writes to, so that a listing of it would read its own output. Before the file is
  // opened, the test goes by its name and opens nothing, so that a FIFO of that name does not
  // block. On Windows only files on disk are compared.
  bool isStandardOutput() const override;
  bool isStandardError() const override;

  // True when `earlier` is this file's `first`, both name standard input, and it is no regular
  // file, so that the bytes `first` reads are not read again. REQUIRES: earlier.open() returned
  // true.
  bool continues(const ByteSource& earlier) const override {
    return &earlier == this || (&earlier == first_ && namesStandardInput() &&
                                first_->namesStandardInput() && first_->readOnce_);
  }

  // The size of a regular file, less what lies before the place it is read from (standard input
  // may stand anywhere in one). The size the system reports is held to one read at its end,
  // which leaves where reading stands as it was: it must find the file's last byte there and
  // none after it. Files of proc and sysfs, which report 0 or 4096 whatever they hold, fail it.
  // REQUIRES: open() returned true.
  bool regularFileSize(uint64_t& size) const override;

 private:
  // Whether the file is the one that the standard stream of the system's handle `stream` is.
  bool isStream(intptr_t stream) const;

  bool namesStandardInput() const { return name_ == kStandardInputName; }
  // Standard input opened: notes where reading begins, or sets a regular file back to where
  // `first` began.
  void startStandardInput(bool regularFile);

  std::string_view name_;
  const InputFile* first_ = nullptr;
  // The system's handle of the open file (a descriptor on POSIX systems, a HANDLE on Windows),
  // or -1.
  intptr_t handle_ = -1;
  bool ownsHandle_ = false;
  OpenFailure failure_ = OpenFailure::other;
  // Standard input, once opened: a stream that can be read only once; else where in its
  // regular file reading began.
  bool readOnce_ = false;
  int64_t start_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_INPUT_FILE_H_
