#include "check/findings/option_findings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "check/findings/full_width_number.h"
#include "check/findings/line_part.h"
#include "check/findings/option_look_alikes.h"
#include "check/reading/raw_offsets.h"
#include "definitions/display_options.h"
#include "definitions/kind_table.h"
#include "definitions/line_tokens.h"
#include "fieldtext/value_format.h"
#include "text/shift_jis.h"

namespace rowsplit {

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kOptions = fieldToken(LinePart::options);
// Bytes of a comment's word quoted.
constexpr size_t kShownWord = 20;

// An option as written: its two bytes, and the width after them up to its last digit.
std::string written(std::string_view text, size_t at, const OptionWidth& width) {
  size_t end = at + 2;
  if (!width.number.empty()) {
    end = static_cast<size_t>(width.number.data() + width.number.size() - text.data());
  }
  return std::string(text.substr(at, end - at));
}

// A width whose written number is not 0 to 255, so that its low 8 bits are another number.
bool wraps(const OptionWidth& width) {
  std::string_view digits = width.number;
  bool negative = !digits.empty() && digits.front() == '-';
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits.size() > 3) return true;
  return negative ? width.value != 0 : width.value > 255;
}

// The digits a hexadecimal display of `entry` shows without a width; 0 for a display that is
// not hexadecimal.
int defaultHexDigits(const FieldEntry& entry) {
  FieldEntry plain = entry;
  plain.width = 0;
  ValueFormat format = valueFormat(plain);
  return format.conversion == Conversion::hexadecimal ? format.width : 0;
}

// What the option that decides does to a field of `entry`'s kind, where it is not what it
// seems: the width of a hexadecimal display counts bytes, that of a CHAR replaces its length,
// and a CHAR shows characters with /C alone.
void addOptionAsTaken(const FieldEntry& entry, uint8_t width, const std::string& decidingText,
                      const std::function<Diagnostic(Finding, FindingArguments)>& atOption,
                      DiagnosticList& list) {
  if (entry.kind == FieldKind::CHAR) {
    if (entry.display == Display::unsigned_ || entry.display == Display::signed_) {
      list.add(atOption(Finding::charDisplayUnused, {.display = entry.display}));
    }
    if (entry.length > 0 && width > entry.length) {
      list.add(
          atOption(Finding::charWidthBeyondLength, {.firstByte = entry.offset,
                                                    .lastByte = int64_t{entry.offset} + width - 1,
                                                    .length = entry.length,
                                                    .width = width,
                                                    .text = decidingText}));
    }
    return;
  }
  // A width that doubles the digits the kind's values have was meant as those digits.
  int digits = defaultHexDigits(entry);
  if (entry.display != Display::hex || width == 0 || width != digits || digits % 2 != 0) return;
  list.add(atOption(Finding::hexWidthInDigits, {.count = 2 * width,
                                                .kind = entry.kind,
                                                .width = width,
                                                .text = decidingText,
                                                .otherText = "/X" + std::to_string(width / 2)}));
}

}  // namespace

void addOptionFindings(int16_t number, const FieldEntry& entry, const FieldFacts& facts,
                       ReportedPlaces& reported, DiagnosticList& list) {
  const TokenFacts& options = facts.parts[kOptions];
  std::string_view kept = options.read.text();
  std::string text(kept);
  if (facts.tailKnown) text += facts.tail;
  // Options are looked for up to a zero byte, as in a C string, or else in the 49 bytes kept.
  size_t searched = untilZeroByte(kept).size();
  bool endsAtZeroByte = searched < kept.size();
  DisplayOptionSearch search = searchDisplayOptions(text, searched);
  // A finding at byte `at` of the option text, which starts on its line at options.at.
  auto finding = [&](Finding what, size_t at, FindingArguments arguments) {
    arguments.field = number;
    // It points to the option's two bytes.
    return diagnosticAt(what, options.at.line, options.at.column + at, std::move(arguments), 2);
  };

  // What looks like an option is reported once for its place, whichever fields' texts hold it.
  auto notYetReported = [&](const Diagnostic& diagnostic) {
    return reported.emplace(diagnostic.line, diagnostic.column).second;
  };
  // An edit of the option text's bytes from `at`: the option text stands on one line, whose
  // bytes up to its line feed are the file's but for a carriage return alone, which the check
  // leaves the fixes of tokens out for (definition_check.cpp).
  auto edit = [&](size_t at, size_t length, std::string inserted) {
    return ByteEdit{options.rawOffset + at, text.substr(at, length), std::move(inserted)};
  };
  bool placed = options.rawOffset != RawOffsets::npos;
  if (search.lowerCaseAt != npos) {
    std::string upper = text.substr(search.lowerCaseAt, 2);
    upper[1] = static_cast<char>(upper[1] - 'a' + 'A');
    Diagnostic diagnostic = finding(Finding::lowerCaseOption, search.lowerCaseAt,
                                    {.text = text.substr(search.lowerCaseAt, 2)});
    // With an option that decides already, "/c" is more likely a comment's than an option.
    if (placed && search.deciding == npos) {
      diagnostic.fix.push_back(edit(search.lowerCaseAt, 2, std::move(upper)));
    }
    if (notYetReported(diagnostic)) list.add(std::move(diagnostic));
  }
  if (search.beyondAt != npos) {
    Diagnostic diagnostic = finding(Finding::optionBeyondText, search.beyondAt,
                                    {.keptBytes = static_cast<int64_t>(searched),
                                     .byteNumber = static_cast<int64_t>(search.beyondAt + 1),
                                     .text = text.substr(search.beyondAt, 2)})
                                .because(endsAtZeroByte ? Reason::pastZeroByte : Reason::pastLimit);
    if (notYetReported(diagnostic)) list.add(std::move(diagnostic));
  }
  for (const OptionLookAlike& alike : findOptionLookAlikes(text)) {
    std::string meant;
    if (alike.meant != 0) meant = std::string("/") + alike.meant;
    Reason why = alike.meant != 0 ? Reason::optionMeant : Reason::noOptionMeant;
    Diagnostic diagnostic =
        finding(Finding::optionLookAlike, alike.at,
                {.text = text.substr(alike.at, alike.length), .otherText = std::move(meant)})
            .because(why);
    if (placed && alike.meant != 0) {
      diagnostic.fix.push_back(edit(alike.at, alike.length, diagnostic.arguments.otherText));
    }
    if (notYetReported(diagnostic)) list.add(std::move(diagnostic));
  }
  if (search.deciding == npos) return;

  const DisplayOptionSearch::Found& deciding = search.options[search.deciding];
  auto width = static_cast<uint8_t>(deciding.width.value);
  std::string decidingText = written(text, deciding.at, deciding.width);
  // Width digits after a blank that a word goes on from: the start of a comment ("/C 3rd
  // column"), read as the width all the same.
  if (!deciding.width.number.empty()) {
    size_t digitsAt = static_cast<size_t>(deciding.width.number.data() - text.data());
    size_t end = digitsAt + deciding.width.number.size();
    if (digitsAt > deciding.at + 2 && end < text.size() && text[end] != '\0' &&
        !isDefinitionWhitespace(static_cast<unsigned char>(text[end]))) {
      size_t wordEnd = end;
      while (wordEnd < text.size() && text[wordEnd] != '\0' &&
             !isDefinitionWhitespace(static_cast<unsigned char>(text[wordEnd]))) {
        ++wordEnd;
      }
      std::string_view word(text.data() + digitsAt,
                            keptLength(text.substr(digitsAt, wordEnd - digitsAt), kShownWord));
      list.add(finding(Finding::widthFromComment, digitsAt,
                       {.width = width, .text = decidingText, .otherText = std::string(word)}));
    }
  }
  // Width digits that go on in full-width ones, which the width's reading stops at; right after
  // the option, as after a blank they are more likely a comment's.
  bool widthAfterBlank = !deciding.width.number.empty() &&
                         deciding.width.number.data() != text.data() + deciding.at + 2;
  size_t widthEnd = deciding.at + decidingText.size();
  size_t wordEnd = widthEnd;
  while (wordEnd < searched && text[wordEnd] != '\0' &&
         !isDefinitionWhitespace(static_cast<unsigned char>(text[wordEnd]))) {
    ++wordEnd;
  }
  std::optional<FullWidthNumber> fullWidth =
      widthAfterBlank || (wordEnd == searched && wordEnd < text.size() && text[wordEnd] != '\0' &&
                          !isDefinitionWhitespace(static_cast<unsigned char>(text[wordEnd])))
          ? std::nullopt  // or the word goes on past what the search sees
          : fullWidthDigits(std::string_view(text).substr(widthEnd, wordEnd - widthEnd),
                            deciding.width.number.empty(),
                            placed ? options.rawOffset + widthEnd : RawOffsets::npos);
  if (fullWidth) {
    Diagnostic diagnostic = finding(Finding::widthInFullWidth, deciding.at,
                                    {.width = width,
                                     .text = decidingText + fullWidth->written,
                                     .otherText = decidingText + fullWidth->meant});
    diagnostic.fix = std::move(fullWidth->fix);
    list.add(std::move(diagnostic));
  }
  if (search.widthCut) {
    list.add(finding(
        Finding::widthDigitsCut, deciding.at,
        {.width = width,
         .text = written(text, deciding.at, readOptionWidth(text.substr(deciding.at + 2)))}));
  }
  // The options found, in the order they stand in the text.
  size_t count = 0;
  std::string all;
  for (size_t at = 0; at < text.size(); ++at) {
    for (const DisplayOptionSearch::Found& option : search.options) {
      if (option.at != at) continue;
      if (count++ > 0) all += ' ';
      all += written(text, option.at, option.width);
    }
  }
  if (count > 1) {
    list.add(finding(Finding::twoOptions, deciding.at,
                     {.count = static_cast<int64_t>(count),
                      .width = width,
                      .text = all,
                      .otherText = decidingText.substr(0, 2)}));
  }
  if (deciding.againAt != npos && deciding.widthAgain.number != deciding.width.number) {
    list.add(finding(Finding::optionRepeated, deciding.againAt,
                     {.width = width,
                      .text = decidingText,
                      .otherText = written(text, deciding.againAt, deciding.widthAgain)}));
  }
  if (wraps(deciding.width)) {
    list.add(finding(
        Finding::widthWraps, deciding.at,
        {.width = width, .text = decidingText, .otherText = std::string(deciding.width.number)}));
  }
  addOptionAsTaken(
      entry, width, decidingText,
      [&](Finding what, FindingArguments arguments) {
        return finding(what, deciding.at, std::move(arguments));
      },
      list);
}

}  // namespace rowsplit
