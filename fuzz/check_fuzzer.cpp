// Arbitrary bytes as a definition file for rowsplit-check, which must neither crash nor print
// anything but what rowsplit uses: the report is read back and held against the library's own
// readers and against rowsplit's listing of records made for the definition (see
// tests/support/check_equivalence.h). The file arrives in pieces of a size the input chooses.
//
// The input may also be one stream that holds a definition and its data, as standard input
// named for both: its report must be that of the bytes up to the first Ctrl-Z as the definition
// and those after it as the data, read apart. Or it may begin with a file name: every line the
// report and gcc's form write must show it escaped, so that it forges no line and no control
// reaches the output, in a form that gives the name back.
//
// Input: one byte whose low three bits choose the pieces in which the file arrives and whose
// high five the shape (kAlone, kOneStream, kNamed; any other is kAlone), one seeding the records
// listed, then the file; with kNamed, the name up to the first zero byte, then the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "check/program/check_program.h"
#include "check/report/shown_text.h"
#include "support/check_equivalence.h"
#include "support/memory_source.h"
#include "support/string_sink.h"
#include "text/shown_controls.h"
#include "text/utf8.h"

namespace {

using namespace rowsplit;

enum Shape : uint8_t { kAlone, kOneStream, kNamed };

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "check_fuzzer: %s\n", what.c_str());
  std::abort();
}

// What the checker writes of `definition` (and of `data`, when given) named "-", both from one
// source when `oneStream`.
std::string reportOf(std::string_view definition, const std::string* data, bool oneStream,
                     size_t pieceSize, OutputFormat format) {
  testing::StringSink out;
  testing::StringSink err;
  CheckSettings settings{Language::en, format};
  testing::MemorySource definitionSource(definition, pieceSize);
  std::optional<testing::MemorySource> dataSource;
  if (data != nullptr) dataSource.emplace(*data, pieceSize);
  ByteSource* dataFile = oneStream ? &definitionSource : dataSource ? &*dataSource : nullptr;
  runCheck("-", definitionSource, dataFile != nullptr ? "-" : "", dataFile, settings, out, err);
  return out.bytes + err.bytes;
}

void checkOneStream(std::string_view raw, size_t pieceSize) {
  size_t ctrlZ = raw.find('\x1A');
  std::string_view definition = raw.substr(0, ctrlZ);
  std::string data(ctrlZ == std::string_view::npos ? std::string_view() : raw.substr(ctrlZ + 1));
  for (OutputFormat format : {OutputFormat::report, OutputFormat::json}) {
    if (reportOf(raw, nullptr, true, pieceSize, format) !=
        reportOf(definition, &data, false, pieceSize, format)) {
      fail("one stream is not reported as its two parts read apart");
    }
  }
}

// `shown` as shownFileName writes it on POSIX systems, read back into the name's bytes; nothing
// when it holds what shownFileName never writes.
std::optional<std::string> nameOf(std::string_view shown) {
  std::string name;
  for (size_t i = 0; i < shown.size();) {
    if (shown[i] != '\\') {
      name += shown[i++];
      continue;
    }
    if (shown.substr(i, 2) == "\\\\") {
      name += '\\';
      i += 2;
    } else if (shown.substr(i, 2) == "\\x" && i + 4 <= shown.size()) {
      name += static_cast<char>(std::stoi(std::string(shown.substr(i + 2, 2)), nullptr, 16));
      i += 4;
    } else if (shown.substr(i, 3) == "\\u{" && i + 8 <= shown.size() && shown[i + 7] == '}') {
      appendUtf8(name, static_cast<char32_t>(
                           std::stoul(std::string(shown.substr(i + 3, 4)), nullptr, 16)));
      i += 8;
    } else {
      return std::nullopt;
    }
  }
  return name;
}

// The name is shown so that it gives the name back; the report's first line shows it, every
// line of gcc's form begins with it, and no character of either is a control but the line
// feed: none moves, ends or reorders a line.
void checkNamed(std::string_view name, std::string_view definition, size_t pieceSize) {
  std::string shown = shownFileName(name, false);
  if (nameOf(shown) != std::string(name)) fail("a shown name does not give the name back");
  for (OutputFormat format : {OutputFormat::report, OutputFormat::gcc}) {
    testing::StringSink out;
    testing::StringSink err;
    testing::MemorySource source(definition, pieceSize);
    runCheck(name, source, "", nullptr, CheckSettings{Language::en, format}, out, err);
    std::string_view text = out.bytes;
    for (size_t at = 0; at < text.size();) {
      std::optional<char32_t> character = nextUtf8Character(text, at);
      if (!character) fail("the output is no UTF-8");
      if (*character != '\n' && (isControl(*character) || isLayoutControl(*character))) {
        fail("a control reaches the output");
      }
    }
    if (format == OutputFormat::report) {
      if (!text.starts_with("Definition file " + shown + "\n")) fail("the name is not shown first");
      continue;
    }
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (!text.substr(start).starts_with(shown + ":")) fail("a line does not begin with the name");
      start = end == std::string_view::npos ? text.size() : end + 1;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static constexpr size_t kPieces[] = {SIZE_MAX, 1, 2, 3, 7, 64, 255, 4096};
  static_assert(std::size(kPieces) == 8, "the low three bits choose the pieces");
  size_t pieceSize = kPieces[data[0] & 7];
  auto shape = static_cast<Shape>(data[0] >> 3);
  std::string_view raw(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (shape == kOneStream) {
    checkOneStream(raw, pieceSize);
    return 0;
  }
  if (shape == kNamed) {
    size_t end = raw.find('\0');
    if (end == std::string_view::npos) return 0;
    checkNamed(raw.substr(0, end), raw.substr(end + 1), pieceSize);
    return 0;
  }
  rowsplit::testing::EquivalenceOptions options;
  options.pieceSize = pieceSize;
  options.seed = data[1];
  // Looking a number up on its own rescans the file, and every record listed is made anew;
  // beyond these the check would cost too much.
  options.lookedUpFields = 24;
  options.listedRecordSize = 512;
  options.changedBytes = 32;
  // Every record of a 2-byte record is 65536 lines, which a definition of thousands of fields
  // makes a listing of a gigabyte; every 1-byte record, 256 lines, stays small.
  options.everyRecordUpTo = 1;
  std::string failure = rowsplit::testing::equivalenceFailure(raw, options);
  if (failure.empty()) return 0;
  fail(failure);
}
