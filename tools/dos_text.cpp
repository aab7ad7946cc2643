// Turns a UTF-8 text with LF line ends into the Shift-JIS (code page 932) text with CR LF line
// ends that the program's own users read; the build writes the installed manual with it.
//
//   dos_text INPUT OUTPUT
//
// Every character must have a Shift-JIS form of its own: one that the C library's iconv converts
// and brings back unchanged. A character the code page lacks, or one that would come back as
// another (the wave dash U+301C comes back as the full-width tilde U+FF5E), fails the run with
// its line and column, and so do a byte that is no UTF-8, a carriage return, and a last line
// without its line end. On a failure OUTPUT is left as it was; nothing half-written is kept.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include <iconv.h>

#include "text/utf8.h"

namespace {

constexpr const char* kToolName = "dos_text";
constexpr const char* kShiftJis = "CP932";
constexpr const char* kUtf8 = "UTF-8";

// The result of converting a text from one code set to another.
struct Conversion {
  std::string text;
  // Where the conversion stopped in the input: a byte run that is no character of the input's
  // code set, or a character that the output's code set lacks. Unset when it went through.
  std::optional<size_t> failedAt;
};

// `input` converted from code set `from` to `to` by iconv(3); a character without a form in `to`,
// or bytes that are no character of `from`, stop the conversion there.
Conversion convert(std::string_view input, const char* from, const char* to) {
  Conversion result;
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    result.failedAt = 0;
    return result;
  }
  std::string in(input);
  // Four bytes out per byte in is more than either direction needs.
  result.text.resize(4 * in.size() + 4);
  char* inPointer = in.data();
  size_t inLeft = in.size();
  char* outPointer = result.text.data();
  size_t outLeft = result.text.size();
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<size_t>(-1)) {
    result.failedAt = static_cast<size_t>(inPointer - in.data());
  }
  iconv_close(converter);
  result.text.resize(result.text.size() - outLeft);
  return result;
}

// The character of `line` that starts at byte `at`, with its code point when it is UTF-8.
std::string describeCharacter(std::string_view line, size_t at) {
  std::string_view character =
      line.substr(at, rowsplit::utf8SequenceLength(static_cast<unsigned char>(line[at])));
  Conversion wide = convert(character, kUtf8, "UTF-32BE");
  if (wide.failedAt || wide.text.size() != 4) {
    char byte[32];
    std::snprintf(byte, sizeof byte, "the byte 0x%02X (no UTF-8)",
                  static_cast<unsigned char>(line[at]));
    return byte;
  }
  unsigned long codePoint = 0;
  for (unsigned char c : wide.text) codePoint = codePoint << 8 | c;
  char name[16];
  std::snprintf(name, sizeof name, "\" (U+%04lX)", codePoint);
  std::string described = "\"";
  described += character;
  described += name;
  return described;
}

// The column (counted in characters from 1) of byte `at` of a UTF-8 line.
size_t columnOf(std::string_view line, size_t at) {
  size_t column = 1;
  for (size_t i = 0; i < at; i += rowsplit::utf8SequenceLength(static_cast<unsigned char>(line[i])))
    ++column;
  return column;
}

// `line` (without its line end) in Shift-JIS, or nullopt after reporting the character that
// has no Shift-JIS form of its own.
std::optional<std::string> toShiftJis(std::string_view line, const char* inputName,
                                      size_t lineNumber) {
  auto fail = [&](size_t at, const char* why) -> std::optional<std::string> {
    std::fprintf(stderr, "%s: %s:%zu:%zu: %s %s\n", kToolName, inputName, lineNumber,
                 columnOf(line, at), describeCharacter(line, at).c_str(), why);
    return std::nullopt;
  };
  Conversion shiftJis = convert(line, kUtf8, kShiftJis);
  if (shiftJis.failedAt) return fail(*shiftJis.failedAt, "has no Shift-JIS form");
  Conversion back = convert(shiftJis.text, kShiftJis, kUtf8);
  if (back.failedAt || back.text != line) {
    size_t at = 0;
    while (at < line.size() && at < back.text.size() && line[at] == back.text[at]) ++at;
    // Back to the start of the character in which the two differ.
    while (at > 0 && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) --at;
    return fail(at, "has no Shift-JIS form of its own (it would come back as another)");
  }
  return shiftJis.text;
}

bool readWhole(const char* name, std::string& text) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Writes `text` to a file beside `name` and renames it to `name`, so that a failed write
// leaves no half-written OUTPUT behind.
bool writeWhole(const char* name, const std::string& text) {
  std::string temporary = std::string(name) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), name) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// The whole of `text`, line by line, in Shift-JIS with CR LF; nullopt after a report.
std::optional<std::string> toDosText(std::string_view text, const char* inputName) {
  if (!text.empty() && text.back() != '\n') {
    std::fprintf(stderr, "%s: %s: the last line has no line end\n", kToolName, inputName);
    return std::nullopt;
  }
  std::string out;
  size_t lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end - start);
    ++lineNumber;
    if (size_t cr = line.find('\r'); cr != std::string_view::npos) {
      std::fprintf(stderr, "%s: %s:%zu:%zu: a carriage return; lines must end in LF alone\n",
                   kToolName, inputName, lineNumber, columnOf(line, cr));
      return std::nullopt;
    }
    std::optional<std::string> converted = toShiftJis(line, inputName, lineNumber);
    if (!converted) return std::nullopt;
    out += *converted;
    out += "\r\n";
    start = end + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", kToolName);
    return 2;
  }
  std::string text;
  if (!readWhole(argv[1], text)) {
    std::fprintf(stderr, "%s: cannot read %s: %s\n", kToolName, argv[1], std::strerror(errno));
    return 1;
  }
  std::optional<std::string> dosText = toDosText(text, argv[1]);
  if (!dosText) return 1;
  if (!writeWhole(argv[2], *dosText)) {
    std::fprintf(stderr, "%s: cannot write %s: %s\n", kToolName, argv[2], std::strerror(errno));
    return 1;
  }
  return 0;
}
