#include "check/report/diagnostic_text.h"

#include <algorithm>
#include <array>
#include <string>

#include "check/findings/field_findings.h"
#include "check/findings/number_findings.h"
#include "check/report/message_catalog.h"
#include "check/report/shown_text.h"
#include "definitions/kind_table.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

namespace {

template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

// The finding's placeholders in one language.
class Placeholders {
 public:
  Placeholders(const Diagnostic& d, Language language)
      : d_(d), a_(d.arguments), language_(language) {}

  std::string operator()(std::string_view name) const {
    for (size_t i = 0; i < kArgumentCount; ++i) {
      auto argument = static_cast<Argument>(i);
      if (argumentName(argument) == name) return argumentText(argument);
    }
    return derived(name);
  }

 private:
  std::string argumentText(Argument argument) const {
    switch (argument) {
      case Argument::field:
        return number(a_.field);
      case Argument::otherField:
        return number(a_.otherField);
      case Argument::lastField:
        return number(a_.lastField);
      case Argument::fieldCount:
        return number(a_.fieldCount);
      case Argument::otherLine:
        return number(a_.otherLine);
      case Argument::partLine:
        return number(a_.partLine);
      case Argument::part:
        return std::string(partName(a_.part, language_));
      case Argument::value:
        return number(a_.value);
      case Argument::wholeValue:
        return number(a_.wholeValue);
      case Argument::count:
        return number(a_.count);
      case Argument::byteCount:
        return number(a_.byteCount);
      case Argument::keptBytes:
        return number(a_.keptBytes);
      case Argument::byteNumber:
        return number(a_.byteNumber);
      case Argument::firstByte:
        return number(a_.firstByte);
      case Argument::lastByte:
        return number(a_.lastByte);
      case Argument::recordSize:
        return number(a_.recordSize);
      case Argument::record:
        return number(a_.record);
      case Argument::kind:
        return std::string(kindKeyword(a_.kind));
      case Argument::display:
        return std::string(displayName(a_.display, language_));
      case Argument::bitPosition:
        return number(a_.bitPosition);
      case Argument::length:
        return number(a_.length);
      case Argument::width:
        return number(a_.width);
      case Argument::text:
        return quoted(a_.text, language_);
      case Argument::otherText:
        return quoted(a_.otherText, language_);
      case Argument::id:
        return number(a_.id);
      case Argument::reserved:
        return number(a_.reserved);
      case Argument::hiddenLines:
        return number(a_.hiddenLines);
      case Argument::partLines:
      case Argument::valueRead:
      case Argument::oneLine:
      case Argument::zeroLed:
      case Argument::bigEndian:
      case Argument::openFailure:
      case Argument::afterZeroByte:
        break;  // shown through the forms made of them
    }
    return {};
  }

  std::string form(Phrase phrase) const {
    return filled(rowsplit::phrase(phrase, language_), *this);
  }

  // `phrase` with {meant} as given and its other placeholders as the finding's.
  std::string withMeant(Phrase phrase, const std::string& meant) const {
    return filled(rowsplit::phrase(phrase, language_),
                  [&](std::string_view name) { return name == "meant" ? meant : (*this)(name); });
  }

  // The bytes an integer kind reads.
  // True when `word` is `keyword` in other letter case.
  static bool sameLetters(std::string_view word, std::string_view keyword) {
    if (word.size() != keyword.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
      if (c != keyword[i]) return false;
    }
    return true;
  }

  // The parts of the line `from` stands on, from `from` to the line's last part.
  std::string partsFrom(LinePart from) const {
    LinePart last = from <= LinePart::fieldCount ? LinePart::fieldCount : LinePart::options;
    std::string names;
    for (auto p = static_cast<int64_t>(from); p <= static_cast<int64_t>(last); ++p) {
      if (!names.empty()) names += phrase(Phrase::listSeparator, language_);
      names += partName(static_cast<LinePart>(p), language_);
    }
    return names;
  }

  std::string byteRange(int64_t first, int64_t last) const {
    return filled(phrase(first == last ? Phrase::oneByte : Phrase::byteRange, language_),
                  [&](std::string_view name) { return number(name == "first" ? first : last); });
  }

  std::string derived(std::string_view name) const {
    auto after = [](LinePart part) {
      return static_cast<LinePart>(static_cast<int64_t>(part) + 1);
    };
    if (name == "line") return number(d_.line);
    if (name == "memoryShortage") {
      return form(d_.line == 0 ? Phrase::noMemoryAtAll : Phrase::noMemoryOnLine);
    }
    if (name == "beyondText") {
      return form(a_.afterZeroByte ? Phrase::optionPastZeroByte : Phrase::optionPastLimit);
    }
    if (name == "zeroByteNumber") return number(a_.keptBytes + 1);
    if (name == "joinedLines") {
      return form(a_.oneLine ? Phrase::joinedWholeFile : Phrase::joinedTwoLines);
    }
    if (name == "laterUnread") {
      if (a_.part >= LinePart::fieldCount) return {};
      return filled(phrase(Phrase::laterUnread, language_),
                    [&](std::string_view) { return partsFrom(after(a_.part)); });
    }
    if (name == "partsOn") return partsFrom(a_.part);
    if (name == "partsAfter") return partsFrom(after(a_.part));
    if (name == "unreadNote") return a_.valueRead ? std::string() : form(Phrase::unreadNote);
    if (name == "definesNothing") {
      if (a_.zeroLed && a_.field != 0) return form(Phrase::nothingCutBeyondCount);
      if (a_.zeroLed) return form(Phrase::nothingZeroLed);
      if (a_.field == 0) return form(Phrase::nothingZero);
      return form(a_.field < 0 ? Phrase::nothingNegative : Phrase::nothingBeyondCount);
    }
    if (name == "lineNumber") {
      return form(a_.text == number(a_.field) ? Phrase::numberPlain : Phrase::numberWritten);
    }
    if (name == "withoutLine") {
      return form(a_.field == a_.lastField ? Phrase::oneWithoutLine : Phrase::runWithoutLine);
    }
    if (name == "runOnParts") {
      std::string parts;
      for (size_t i = 0; i < a_.partLines.size(); ++i) {
        if (a_.partLines[i] == 0) continue;
        if (!parts.empty()) parts += phrase(Phrase::listSeparator, language_);
        parts += filled(phrase(Phrase::partOnLine, language_), [&](std::string_view n) {
          return n == "part" ? std::string(partName(fieldPart(i), language_))
                             : number(a_.partLines[i]);
        });
      }
      return parts;
    }
    if (name == "kindSuggestion") {
      if (a_.kind == FieldKind::none) return {};
      return form(sameLetters(a_.text, kindKeyword(a_.kind)) ? Phrase::kindSuggestion
                                                             : Phrase::kindGuess);
    }
    if (name == "writtenWidth") return a_.otherText;
    if (name == "bitNothing") {
      return form(a_.bitPosition > 7 ? Phrase::bitPositionTooHigh : Phrase::bitLengthTooLong);
    }
    if (name == "headerAsRead") {
      std::string text = form(Phrase::headerAsRead);
      if (a_.hiddenLines > 0) text += form(Phrase::hiddenLines);
      return text;
    }
    if (name == "headerShifted") {
      if (a_.part > LinePart::fieldCount) return {};
      return form(Phrase::headerShifted) + derived("headerAsRead");
    }
    if (name == "writeItSo") return withMeant(Phrase::writeItSo, meantNumber(a_.text));
    if (name == "cutDigits") {
      return a_.text.substr(std::min(a_.text.size(), static_cast<size_t>(a_.keptBytes)));
    }
    if (name == "openReason") {
      switch (a_.openFailure) {
        case OpenFailure::noSuchFile:
          return form(Phrase::noSuchFile);
        case OpenFailure::isDirectory:
          return form(Phrase::isDirectory);
        case OpenFailure::noPermission:
          return form(Phrase::noPermission);
        case OpenFailure::other:
          break;
      }
      return {};
    }
    if (name == "byteOrder") return form(a_.bigEndian ? Phrase::bigEndian : Phrase::littleEndian);
    if (name == "kindBytes") return number(integerKindBytes(a_.kind));
    if (name == "meantKind") {
      for (const KindFacts& facts : kKindTable) {
        int bytes = integerKindBytes(facts.kind);
        if (bytes != 0 && bytes == a_.length) {
          return withMeant(Phrase::meantKind, std::string(facts.keyword));
        }
      }
      return {};
    }
    if (name == "lookAlikeAdvice") {
      if (a_.otherText.empty()) return form(Phrase::lookAlikeNone);
      return withMeant(Phrase::lookAlikeMeant, a_.otherText);
    }
    if (name == "bytes") return byteRange(a_.firstByte, a_.lastByte);
    if (name == "bytesPast") return byteRange(std::max(a_.firstByte, a_.recordSize), a_.lastByte);
    return {};
  }

  const Diagnostic& d_;
  const FindingArguments& a_;
  Language language_;
};

}  // namespace

std::string diagnosticMessage(const Diagnostic& diagnostic, Language language) {
  return filled(rowOf(diagnostic.finding).text.in(language), Placeholders(diagnostic, language));
}

std::vector<RelatedPlace> relatedPlaces(const Diagnostic& diagnostic, Language language) {
  Placeholders placeholders(diagnostic, language);
  auto place = [&](Phrase phrase) {
    return RelatedPlace{diagnostic.arguments.otherLine,
                        filled(rowsplit::phrase(phrase, language), placeholders)};
  };
  switch (diagnostic.finding) {
    case Finding::numberDefinedAgain:
      return {place(Phrase::definedFirstHere)};
    case Finding::overlap:
      return {place(Phrase::otherFieldHere)};
    case Finding::partFromNumberedLine:
      return {{diagnostic.arguments.partLine,
               filled(rowsplit::phrase(Phrase::valueFromHere, language), placeholders)}};
    case Finding::headerRunsOn:
      return {{diagnostic.arguments.partLine,
               filled(rowsplit::phrase(Phrase::headerValueFromHere, language), placeholders)}};
    default:
      break;
  }
  return {};
}

std::string_view severityWord(Severity severity, Language language) {
  switch (severity) {
    case Severity::error:
      return phrase(Phrase::error, language);
    case Severity::warning:
      return phrase(Phrase::warning, language);
    case Severity::note:
      break;
  }
  return phrase(Phrase::note, language);
}

std::string_view partName(LinePart part, Language language) {
  static_assert(static_cast<int>(Phrase::partOptions) - static_cast<int>(Phrase::partId) ==
                static_cast<int>(LinePart::options));
  return phrase(static_cast<Phrase>(static_cast<int>(Phrase::partId) + static_cast<int>(part)),
                language);
}

std::string_view displayName(Display display, Language language) {
  switch (display) {
    case Display::none:
      return phrase(Phrase::none, language);
    case Display::unsigned_:
      return "/U";
    case Display::hex:
      return "/X";
    case Display::chars:
      return "/C";
    case Display::signed_:
      break;
  }
  return "/S";
}

std::string quoted(std::string_view bytes, Language language) {
  return filled(phrase(Phrase::quoted, language),
                [&](std::string_view) { return shownText(bytes); });
}

std::string diagnosticLine(const Diagnostic& diagnostic, std::string_view definitionName,
                           std::string_view dataName, std::string_view severity,
                           Language language) {
  std::string line(diagnostic.file == FileRole::data ? dataName : definitionName);
  if (diagnostic.line > 0) {
    line += ':';
    line += std::to_string(diagnostic.line);
    line += ':';
    line += std::to_string(diagnostic.column);
  }
  line += ": ";
  line += severity;
  line += ": ";
  line += diagnosticMessage(diagnostic, language);
  line += " [";
  line += codeOf(diagnostic.finding);
  line += ']';
  return line;
}

}  // namespace rowsplit
