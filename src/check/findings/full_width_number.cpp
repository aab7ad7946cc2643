#include "check/findings/full_width_number.h"

#include <string_view>

#include "check/reading/raw_offsets.h"
#include "text/full_width_digits.h"

namespace rowsplit {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// True for ASCII digits with a sign or none before them: a decimal number as rowsplit reads one.
bool isAsciiNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!isAsciiDigit(c)) return false;
  }
  return true;
}

// True when `before` is a number whose digits run on into `failed` with no blank between.
bool runsOnInto(const TokenFacts& before, const TokenFacts& failed) {
  return readFromText(before) && before.read.kind() == ReadKind::number && before.read.stored() &&
         !before.cutByDigit && before.at.offset + before.read.length() == failed.at.offset &&
         isAsciiNumber(before.read.text());
}

}  // namespace

std::optional<FullWidthNumber> fullWidthDigits(std::string_view written, bool signFirst,
                                               uint64_t rawOffset) {
  FullWidthNumber number;
  bool digits = false;
  bool fullWidth = false;
  for (size_t at = 0; at < written.size();) {
    bool signHere = at == 0 && signFirst;
    char ascii = asciiOfFullWidthDigit(written, at);
    if (ascii == '\0' && signHere) ascii = asciiOfFullWidthSign(written, at);
    if (ascii != '\0') {
      if (rawOffset != RawOffsets::npos) {
        number.fix.push_back(
            {rawOffset + at, std::string(written.substr(at, 2)), std::string(1, ascii)});
      }
      digits = digits || isAsciiDigit(ascii);
      fullWidth = true;
      number.meant += ascii;
      at += 2;
      continue;
    }
    char c = written[at];
    if (!isAsciiDigit(c) && !(signHere && (c == '+' || c == '-'))) return std::nullopt;
    digits = digits || isAsciiDigit(c);
    number.meant += c;
    ++at;
  }
  if (!digits || !fullWidth) return std::nullopt;
  number.written = written;
  return number;
}

std::optional<FullWidthNumber> fullWidthNumber(const TokenFacts& failed, const TokenFacts* before) {
  std::string_view written = failed.asWritten;
  // A quote as long as a read keeps may end before the token does (a character is 2 bytes).
  if (written.size() + 2 > TokenRead::kKept) return std::nullopt;
  bool begunBefore = before != nullptr && runsOnInto(*before, failed);
  std::optional<FullWidthNumber> number = fullWidthDigits(written, !begunBefore, failed.rawOffset);
  if (!number || !begunBefore) return number;
  number->begunBefore = true;
  number->written.insert(0, before->read.text());
  number->meant.insert(0, before->read.text());
  return number;
}

}  // namespace rowsplit
