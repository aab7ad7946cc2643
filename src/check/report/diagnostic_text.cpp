#include "check/report/diagnostic_text.h"

#include <string>

#include "check/report/message_catalog.h"
#include "check/report/placeholders.h"
#include "check/report/shown_text.h"

namespace rowsplit {

namespace {

// The line a related place names: the argument its row gives.
uint64_t relatedLine(Argument line, const FindingArguments& arguments) {
  return line == Argument::partLine ? arguments.partLine : arguments.otherLine;
}

// The text that says `diagnostic`: the one for its reason.
const Texts& textOf(const Diagnostic& diagnostic) {
  const FindingTexts& texts = rowOf(diagnostic.finding).texts;
  const Texts* text = texts.find(diagnostic.reason);
  ROWSPLIT_ASSERT(text != nullptr);
  return text != nullptr ? *text : texts.all().front().text;
}

}  // namespace

std::string diagnosticMessage(const Diagnostic& diagnostic, Language language) {
  return filledFor(textOf(diagnostic).in(language), diagnostic, language);
}

std::vector<RelatedPlace> relatedPlaces(const Diagnostic& diagnostic, Language language) {
  const RelatedText& related = rowOf(diagnostic.finding).related;
  if (related.text.ja.empty()) return {};
  return {{relatedLine(related.line, diagnostic.arguments),
           filledFor(related.text.in(language), diagnostic, language)}};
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
  // Stands after the switch so that each path returns a word without a default label, which would
  // keep the compiler from warning of a severity not handled.
  return phrase(Phrase::note, language);
}

std::string_view partName(LinePart part, Language language) {
  // Parts are turned into phrases by their distance from partId, so the phrases must stand in the
  // order of LinePart. The assertion compares only the distance between the ends; swapped phrases
  // between them would compile and show wrong words.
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
  return filled(phrase(Phrase::quoted, language), {{"text", shownText(bytes)}});
}

std::string diagnosticLine(const Diagnostic& diagnostic, uint64_t column,
                           std::string_view definitionName, std::string_view dataName,
                           std::string_view severity, Language language) {
  std::string line(diagnostic.file == FileRole::data ? dataName : definitionName);
  if (diagnostic.line > 0) {
    line += ':';
    line += std::to_string(diagnostic.line);
    line += ':';
    line += std::to_string(column);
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
