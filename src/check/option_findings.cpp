#include "check/option_findings.h"

#include <string>
#include <string_view>

#include "check/line_part.h"
#include "definitions/display_options.h"
#include "definitions/line_tokens.h"
#include "definitions/shift_jis.h"

namespace rowsplit {

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr size_t kOptions = fieldToken(LinePart::options);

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

}  // namespace

void addOptionFindings(int16_t number, const FieldFacts& facts, ToldPlaces& told,
                       DiagnosticList& list) {
  const TokenFacts& options = facts.parts[kOptions];
  std::string_view kept = options.read.text();
  std::string text(kept);
  if (facts.tailKnown) text += facts.tail;
  // Options are looked for up to a zero byte, as in a C string, or else in the 49 bytes kept.
  size_t searched = untilZeroByte(kept).size();
  bool endsAtZeroByte = searched < kept.size();
  DisplayOptionSearch search = searchDisplayOptions(text, searched);
  // A finding at byte `at` of the option text, which starts on its line at options.at.
  auto finding = [&](Finding what, size_t at) {
    Diagnostic diagnostic;
    diagnostic.finding = what;
    diagnostic.line = options.at.line;
    diagnostic.column = options.at.column + at;
    diagnostic.values[0] = number;
    return diagnostic;
  };

  // What looks like an option is told once for its place, whichever fields' texts hold it.
  auto firstTold = [&](const Diagnostic& diagnostic) {
    return told.emplace(diagnostic.line, diagnostic.column).second;
  };
  if (search.lowerCaseAt != npos) {
    Diagnostic diagnostic = finding(Finding::lowerCaseOption, search.lowerCaseAt);
    diagnostic.text = text.substr(search.lowerCaseAt, 2);
    if (firstTold(diagnostic)) list.add(std::move(diagnostic));
  }
  if (search.beyondAt != npos) {
    Diagnostic diagnostic = finding(Finding::optionBeyondText, search.beyondAt);
    diagnostic.values[1] = static_cast<int64_t>(search.beyondAt + 1);
    // The byte (from 1) of the zero byte that ended the search, when one did.
    diagnostic.values[2] = endsAtZeroByte ? static_cast<int64_t>(searched + 1) : 0;
    diagnostic.text = text.substr(search.beyondAt, 2);
    if (firstTold(diagnostic)) list.add(std::move(diagnostic));
  }
  if (search.deciding == npos) return;

  const DisplayOptionSearch::Found& deciding = search.options[search.deciding];
  auto width = static_cast<uint8_t>(deciding.width.value);
  std::string decidingText = written(text, deciding.at, deciding.width);
  if (search.widthCut) {
    Diagnostic diagnostic = finding(Finding::widthDigitsCut, deciding.at);
    diagnostic.values[1] = width;
    diagnostic.text = written(text, deciding.at, readOptionWidth(text.substr(deciding.at + 2)));
    list.add(std::move(diagnostic));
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
    Diagnostic diagnostic = finding(Finding::twoOptions, deciding.at);
    diagnostic.values[1] = static_cast<int64_t>(count);
    diagnostic.values[2] = width;
    diagnostic.text = all;
    diagnostic.otherText = decidingText.substr(0, 2);
    list.add(std::move(diagnostic));
  }
  if (deciding.againAt != npos && deciding.widthAgain.number != deciding.width.number) {
    Diagnostic diagnostic = finding(Finding::optionRepeated, deciding.againAt);
    diagnostic.values[1] = width;
    diagnostic.text = decidingText;
    diagnostic.otherText = written(text, deciding.againAt, deciding.widthAgain);
    list.add(std::move(diagnostic));
  }
  if (wraps(deciding.width)) {
    Diagnostic diagnostic = finding(Finding::widthWraps, deciding.at);
    diagnostic.values[1] = width;
    diagnostic.text = decidingText;
    diagnostic.otherText = deciding.width.number;
    list.add(std::move(diagnostic));
  }
}

}  // namespace rowsplit
