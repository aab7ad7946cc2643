#include "check/report/placeholders.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "check/report/diagnostic_text.h"
#include "check/report/message_catalog.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

namespace {

template <typename T>
std::string number(T value) {
  return std::to_string(value);
}

// An argument as the texts show it; the arguments that are shown only through forms give
// nothing.
std::string argumentText(Argument argument, const FindingArguments& a, Language language) {
  switch (argument) {
    case Argument::field:
      return number(a.field);
    case Argument::otherField:
      return number(a.otherField);
    case Argument::lastField:
      return number(a.lastField);
    case Argument::fieldCount:
      return number(a.fieldCount);
    case Argument::otherLine:
      return number(a.otherLine);
    case Argument::partLine:
      return number(a.partLine);
    case Argument::part:
      return std::string(partName(a.part, language));
    case Argument::value:
      return number(a.value);
    case Argument::wholeValue:
      return number(a.wholeValue);
    case Argument::count:
      return number(a.count);
    case Argument::byteCount:
      return number(a.byteCount);
    case Argument::keptBytes:
      return number(a.keptBytes);
    case Argument::byteNumber:
      return number(a.byteNumber);
    case Argument::firstByte:
      return number(a.firstByte);
    case Argument::lastByte:
      return number(a.lastByte);
    case Argument::recordSize:
      return number(a.recordSize);
    case Argument::record:
      return number(a.record);
    case Argument::kind:
      return std::string(kindKeyword(a.kind));
    case Argument::display:
      return std::string(displayName(a.display, language));
    case Argument::bitPosition:
      return number(a.bitPosition);
    case Argument::length:
      return number(a.length);
    case Argument::width:
      return number(a.width);
    case Argument::byteOrder:
      return std::string(
          phrase(a.byteOrder == ByteOrder::bigEndian ? Phrase::bigEndian : Phrase::littleEndian,
                 language));
    case Argument::text:
      return quoted(a.text, language);
    case Argument::otherText:
      return quoted(a.otherText, language);
    case Argument::id:
      return number(a.id);
    case Argument::reserved:
      return number(a.reserved);
    case Argument::hiddenLines:
      return number(a.hiddenLines);
    case Argument::partLines:
      break;  // shown through runOnParts
  }
  return {};
}

LinePart after(LinePart part) { return static_cast<LinePart>(static_cast<int64_t>(part) + 1); }

// The names of the parts from `from` to `last`, in a list.
std::string partList(LinePart from, LinePart last, Language language) {
  std::string names;
  for (auto p = static_cast<int64_t>(from); p <= static_cast<int64_t>(last); ++p) {
    if (!names.empty()) names += phrase(Phrase::listSeparator, language);
    names += partName(static_cast<LinePart>(p), language);
  }
  return names;
}

// The last part of the line that `part` stands on.
LinePart lastOnLine(LinePart part) {
  return part <= LinePart::fieldCount ? LinePart::fieldCount : LinePart::options;
}

std::string byteRange(int64_t first, int64_t last, Language language) {
  return filled(phrase(first == last ? Phrase::oneByte : Phrase::byteRange, language),
                {{"first", number(first)}, {"last", number(last)}});
}

// `phrase` with the placeholders of `d`'s texts.
std::string sharedSentence(Phrase phrase, const Diagnostic& d, Language language) {
  return filledFor(rowsplit::phrase(phrase, language), d, language);
}

constexpr auto kForms = [] {
  using enum Argument;
  return std::to_array<PlaceholderForm>({
      // The finding's own line.
      {"line", {}, [](const Diagnostic& d, Language) { return number(d.line); }},
      // The header line's values after `part`, said not to be read, or nothing after the last.
      {"laterUnread",
       {part},
       [](const Diagnostic& d, Language language) {
         LinePart part = d.arguments.part;
         if (part >= LinePart::fieldCount) return std::string();
         return filled(phrase(Phrase::laterUnread, language),
                       {{"laterParts", partList(after(part), LinePart::fieldCount, language)}});
       }},
      // The parts of the line from `part` on, and after it.
      {"partsOn",
       {part},
       [](const Diagnostic& d, Language language) {
         LinePart part = d.arguments.part;
         return partList(part, lastOnLine(part), language);
       }},
      {"partsAfter",
       {part},
       [](const Diagnostic& d, Language language) {
         LinePart part = d.arguments.part;
         return partList(after(part), lastOnLine(part), language);
       }},
      // Each part of a field line that stands on another line, with that line.
      {"runOnParts",
       {partLines},
       [](const Diagnostic& d, Language language) {
         std::string parts;
         const auto& lines = d.arguments.partLines;
         for (size_t i = 0; i < lines.size(); ++i) {
           if (lines[i] == 0) continue;
           if (!parts.empty()) parts += phrase(Phrase::listSeparator, language);
           parts += filled(phrase(Phrase::partOnLine, language),
                           {{"part", std::string(partName(fieldPart(i), language))},
                            {"partLine", number(lines[i])}});
         }
         return parts;
       }},
      // Sentences that several findings' texts end with.
      {"headerAsRead",
       {id, recordSize, reserved, fieldCount},
       [](const Diagnostic& d, Language language) {
         return sharedSentence(Phrase::headerAsRead, d, language);
       }},
      {"hiddenLinesNote",
       {hiddenLines},
       [](const Diagnostic& d, Language language) {
         return sharedSentence(Phrase::hiddenLines, d, language);
       }},
      {"writeItSo",
       {otherText},
       [](const Diagnostic& d, Language language) {
         return sharedSentence(Phrase::writeItSo, d, language);
       }},
      // The second text unquoted: what was meant, the width as written; both ASCII.
      {"meant", {otherText}, [](const Diagnostic& d, Language) { return d.arguments.otherText; }},
      {"writtenWidth",
       {otherText},
       [](const Diagnostic& d, Language) { return d.arguments.otherText; }},
      // The digits of the text after its first keptBytes, unquoted.
      {"cutDigits",
       {text, keptBytes},
       [](const Diagnostic& d, Language) {
         const std::string& text = d.arguments.text;
         return text.substr(std::min(text.size(), static_cast<size_t>(d.arguments.keptBytes)));
       }},
      // The byte after the first keptBytes, counted from 1.
      {"zeroByteNumber",
       {keptBytes},
       [](const Diagnostic& d, Language) { return number(d.arguments.keptBytes + 1); }},
      // Bytes of the record, from first to last; and those of them from the record's end on.
      {"bytes",
       {firstByte, lastByte},
       [](const Diagnostic& d, Language language) {
         return byteRange(d.arguments.firstByte, d.arguments.lastByte, language);
       }},
      {"bytesPast",
       {firstByte, lastByte, recordSize},
       [](const Diagnostic& d, Language language) {
         const FindingArguments& a = d.arguments;
         return byteRange(std::max(a.firstByte, a.recordSize), a.lastByte, language);
       }},
  });
}();

constexpr std::optional<Argument> argumentNamed(std::string_view name) {
  for (size_t i = 0; i < kArgumentCount; ++i) {
    if (kArgumentNames[i] == name) return static_cast<Argument>(i);
  }
  return std::nullopt;
}

constexpr const PlaceholderForm* formNamed(std::string_view name) {
  for (const PlaceholderForm& form : kForms) {
    if (form.name == name) return &form;
  }
  return nullptr;
}

// True when every placeholder of `text` is one of `arguments` or a form made of them alone.
constexpr bool namesOnly(std::string_view text, const ArgumentSet& arguments) {
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open)) {
    size_t close = text.find('}', open);
    if (close == std::string_view::npos) return true;
    std::string_view name = text.substr(open + 1, close - open - 1);
    open = close;
    if (std::optional<Argument> argument = argumentNamed(name)) {
      if (!arguments.has(*argument)) return false;
      continue;
    }
    const PlaceholderForm* form = formNamed(name);
    if (form == nullptr) return false;
    for (size_t i = 0; i < kArgumentCount; ++i) {
      if (form->needs.has(static_cast<Argument>(i)) && !arguments.has(static_cast<Argument>(i))) {
        return false;
      }
    }
  }
  return true;
}

constexpr bool everyTextNamesItsArguments() {
  for (const FindingRow& row : kFindings) {
    for (const ReasonText& text : row.texts.all()) {
      if (!namesOnly(text.text.ja, row.arguments) || !namesOnly(text.text.en, row.arguments)) {
        return false;
      }
    }
    if (!namesOnly(row.related.text.ja, row.arguments) ||
        !namesOnly(row.related.text.en, row.arguments)) {
      return false;
    }
  }
  return true;
}
static_assert(everyTextNamesItsArguments(),
              "every placeholder of a finding's texts is one of its arguments or a form of them");

}  // namespace

std::span<const PlaceholderForm> placeholderForms() { return kForms; }

std::optional<std::string> placeholderText(std::string_view name, const Diagnostic& diagnostic,
                                           Language language) {
  if (std::optional<Argument> argument = argumentNamed(name)) {
    return argumentText(*argument, diagnostic.arguments, language);
  }
  if (const PlaceholderForm* form = formNamed(name)) return form->make(diagnostic, language);
  return std::nullopt;
}

std::string filledFor(std::string_view text, const Diagnostic& diagnostic, Language language) {
  return filled(text, [&](std::string_view name) {
    return placeholderText(name, diagnostic, language).value_or(std::string());
  });
}

}  // namespace rowsplit
