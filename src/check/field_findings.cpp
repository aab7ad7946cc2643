#include "check/field_findings.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "check/line_part.h"
#include "check/number_findings.h"
#include "check/option_findings.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"
#include "definitions/header_refusal.h"
#include "fieldtext/field_bytes.h"
#include "fieldtext/value_format.h"

namespace rowsplit {

namespace {

constexpr size_t kName = fieldToken(LinePart::name);
constexpr size_t kKind = fieldToken(LinePart::kind);
constexpr size_t kOffset = fieldToken(LinePart::offset);
constexpr size_t kLength = fieldToken(LinePart::length);
constexpr size_t kBitPosition = fieldToken(LinePart::bitPosition);
constexpr size_t kOptions = fieldToken(LinePart::options);
constexpr size_t kFieldCountToken = headerToken(LinePart::fieldCount);

Diagnostic at(Finding finding, const TokenFacts& token, int16_t number) {
  Diagnostic diagnostic;
  diagnostic.finding = finding;
  diagnostic.line = token.at.line;
  diagnostic.column = token.at.column;
  diagnostic.values[0] = number;
  return diagnostic;
}

// True when the scan for field lines reads `token`, which stands first on its line, as that
// line's number: it begins with a digit, or a sign and a digit.
bool readAsLineNumber(std::string_view token) {
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) token.remove_prefix(1);
  return !token.empty() && token.front() >= '0' && token.front() <= '9';
}

// Parts of the line that stand on another line than its number (values[2 + i] is the line of
// part i, or 0 when it stands on the number's line), and the first of them that is the number
// of a line the scan reads as a field line too.
void addRunOn(int16_t number, const FieldFacts& facts, DiagnosticList& list) {
  uint64_t numberLine = facts.number.at.line;
  uint64_t previousLine = numberLine;
  bool runsOn = false;
  Diagnostic diagnostic = at(Finding::partsRunOn, facts.number, number);
  for (size_t i = 0; i < facts.parts.size(); ++i) {
    const TokenFacts& part = facts.parts[i];
    if (!readFromText(part)) break;
    if (part.at.line != numberLine) {
      runsOn = true;
      diagnostic.values[2 + i] = static_cast<int64_t>(part.at.line);
      bool firstOnItsLine = part.at.line != previousLine;
      if (firstOnItsLine && diagnostic.finding == Finding::partsRunOn &&
          kFieldTokens[i].kind != ReadKind::rest && readAsLineNumber(part.read.text())) {
        diagnostic.finding = Finding::partFromNumberedLine;
        diagnostic.line = part.at.line;
        diagnostic.column = part.at.column;
        diagnostic.text = part.read.text();
        diagnostic.values[1] = static_cast<int64_t>(fieldPart(i));
      }
    }
    previousLine = part.at.line;
  }
  if (!runsOn) return;
  list.add(std::move(diagnostic));
}

// The first part not read as it stands; those after it fail unread.
void addFirstUnread(int16_t number, const FieldFacts& facts, DiagnosticList& list) {
  size_t i = firstUnread(std::span<const TokenFacts>(facts.parts).first(kOptions));
  if (i == std::string_view::npos) return;
  const TokenFacts& part = facts.parts[i];
  Diagnostic diagnostic =
      at(endedUnread(part.read) ? Finding::fileEndsInFieldLine : Finding::readFailsPartway, part,
         number);
  diagnostic.values[1] = static_cast<int64_t>(fieldPart(i));
  diagnostic.text = part.standing;
  list.add(std::move(diagnostic));
}

void addNameAndKind(int16_t number, const FieldEntry& entry, const FieldFacts& facts,
                    DiagnosticList& list) {
  const TokenFacts& name = facts.parts[kName];
  size_t kept = textOf(entry.name).size();
  if (readFromText(name) && !name.read.conditions().failed && name.read.length() > kept) {
    Diagnostic diagnostic = at(Finding::nameCut, name, number);
    diagnostic.values[1] = static_cast<int64_t>(name.read.length());
    diagnostic.values[2] = static_cast<int64_t>(kept);
    diagnostic.text = name.read.text();
    diagnostic.otherText = textOf(entry.name);
    list.add(std::move(diagnostic));
  }
  const TokenFacts& kind = facts.parts[kKind];
  if (readFromText(kind) && !kind.read.conditions().failed && entry.kind == FieldKind::none) {
    // A keyword in other letter case is most likely what was meant.
    std::string upper(kind.read.text());
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Diagnostic diagnostic = at(Finding::unknownKind, kind, number);
    diagnostic.values[1] = static_cast<int64_t>(kindOfKeyword(upper));
    diagnostic.text = kind.read.text();
    list.add(std::move(diagnostic));
  }
}

// What the field shows, as the formatter makes it.
void addShown(int16_t number, const FieldEntry& entry, const FieldFacts& facts, int recordSize,
              DiagnosticList& list) {
  const TokenFacts& kindToken = facts.parts[kKind];
  ValueFormat format = valueFormat(entry);
  auto add = [&](Finding finding, const TokenFacts& token, int64_t a = 0, int64_t b = 0) {
    Diagnostic diagnostic = at(finding, token.told ? token : facts.number, number);
    diagnostic.values[1] = a;
    diagnostic.values[2] = b;
    list.add(std::move(diagnostic));
  };
  switch (entry.kind) {
    case FieldKind::none:
      break;  // an unknown kind word is told where it is read
    case FieldKind::DOUBLE:
    case FieldKind::LDOUBLE:
    case FieldKind::BCD:
      add(Finding::kindShowsNothing, kindToken, static_cast<int64_t>(entry.kind));
      break;
    case FieldKind::CHAR:
      if (format.conversion == Conversion::nothing || format.width == 0) {
        add(Finding::charLengthZero, facts.parts[kLength]);
      }
      break;
    case FieldKind::BIT:
      if (format.conversion == Conversion::nothing) {
        add(Finding::bitShowsNothing,
            entry.bitPosition > 7 ? facts.parts[kBitPosition] : facts.parts[kLength],
            entry.bitPosition, entry.length);
      } else if (entry.length == 0) {
        add(Finding::bitAlwaysZero, facts.parts[kLength]);
      } else if (entry.length > 16) {
        add(Finding::bitLow16Bits, facts.parts[kLength], entry.length);
      }
      break;
    default:
      if (format.conversion == Conversion::nothing) {
        add(Finding::displayShowsNothing, kindToken, static_cast<int64_t>(entry.kind),
            static_cast<int64_t>(entry.display));
      }
      break;
  }
  FieldBytes bytes = fieldBytes(entry);
  if (recordSize >= 1 && bytes.count > 0 &&
      int64_t{bytes.offset} + bytes.count > int64_t{recordSize}) {
    Diagnostic diagnostic =
        at(Finding::pastRecordEnd, facts.parts[kOffset].told ? facts.parts[kOffset] : facts.number,
           number);
    diagnostic.values[1] = bytes.offset;
    diagnostic.values[2] = int64_t{bytes.offset} + bytes.count - 1;
    diagnostic.values[3] = recordSize;
    list.add(std::move(diagnostic));
  }
}

// Numbers from 1 to the field count without a line, a run of them at a time, told at the
// header line's field count.
void addWithoutLine(const RecordDefinition& definition, const FieldTable& table,
                    const DefinitionFacts& facts, DiagnosticList& list) {
  const TokenFacts& fieldCount = facts.header()[kFieldCountToken];
  for (int n = 1; n <= definition.fieldCount; ++n) {
    if (table[static_cast<uint16_t>(n)].number != 0) continue;
    int last = n;
    while (last < definition.fieldCount && table[static_cast<uint16_t>(last + 1)].number == 0) {
      ++last;
    }
    Diagnostic diagnostic = at(Finding::fieldsWithoutLine, fieldCount, 0);
    diagnostic.values = {n, last};
    list.add(std::move(diagnostic));
    n = last;
  }
}

// Fields whose bits meet: each is told once, beside the earlier field that reaches furthest
// into it, at whichever of the two lines comes later.
void addOverlaps(const RecordDefinition& definition, const FieldTable& table,
                 const DefinitionFacts& facts, DiagnosticList& list) {
  struct Span {
    uint64_t first;
    uint64_t end;
    int16_t number;
  };
  std::vector<Span> spans;
  for (int n = 1; n <= definition.fieldCount; ++n) {
    const FieldEntry& entry = table[static_cast<uint16_t>(n)];
    if (entry.number == 0) continue;
    FieldBytes bytes = fieldBytes(entry);
    if (bytes.bitCount == 0) continue;
    uint64_t first = 8 * uint64_t{bytes.offset} + bytes.firstBit;
    spans.push_back({first, first + bytes.bitCount, static_cast<int16_t>(n)});
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
    return a.first != b.first ? a.first < b.first : a.number < b.number;
  });
  const Span* furthest = nullptr;
  for (const Span& span : spans) {
    if (furthest != nullptr && span.first < furthest->end) {
      const FieldFacts* here = facts.field(span.number);
      const FieldFacts* there = facts.field(furthest->number);
      if (here != nullptr && there != nullptr) {
        bool hereLater = here->number.at.line >= there->number.at.line;
        const Span& later = hereLater ? span : *furthest;
        const Span& earlier = hereLater ? *furthest : span;
        const FieldFacts& laterFacts = hereLater ? *here : *there;
        const FieldFacts& earlierFacts = hereLater ? *there : *here;
        uint64_t shared = std::min(span.end, furthest->end);
        Diagnostic diagnostic = at(Finding::overlap, laterFacts.number, later.number);
        diagnostic.values[1] = earlier.number;
        diagnostic.values[2] = static_cast<int64_t>(earlierFacts.number.at.line);
        diagnostic.values[3] = static_cast<int64_t>(span.first / 8);
        diagnostic.values[4] = static_cast<int64_t>((shared - 1) / 8);
        diagnostic.text = textOf(table[static_cast<uint16_t>(later.number)].name);
        diagnostic.otherText = textOf(table[static_cast<uint16_t>(earlier.number)].name);
        list.add(std::move(diagnostic));
      }
    }
    if (furthest == nullptr || span.end > furthest->end) furthest = &span;
  }
}

}  // namespace

void addFieldFindings(const RecordDefinition& definition, const FieldTable& table,
                      const DefinitionFacts& facts, DiagnosticList& list) {
  // Past the record's end means something only for a record size rowsplit uses.
  int recordSize =
      recordSizeRefusal(definition.recordSize) == HeaderRefusal::none ? definition.recordSize : 0;
  ToldPlaces told;
  for (int n = 1; n <= definition.fieldCount; ++n) {
    auto number = static_cast<int16_t>(n);
    const FieldEntry& entry = table[static_cast<uint16_t>(n)];
    const FieldFacts* fieldFacts = facts.field(number);
    if (entry.number == 0 || fieldFacts == nullptr) continue;
    addRunOn(number, *fieldFacts, list);
    addFirstUnread(number, *fieldFacts, list);
    addNameAndKind(number, entry, *fieldFacts, list);
    for (size_t i : {kOffset, kLength, kBitPosition}) {
      const TokenFacts& part = fieldFacts->parts[i];
      if (readFromText(part)) {
        addNumberFindings(part, NumberUse::unsignedNumber, static_cast<int64_t>(fieldPart(i)),
                          list);
      }
    }
    const TokenFacts& options = fieldFacts->parts[kOptions];
    if (readFromText(options) && !options.read.conditions().failed) {
      addOptionFindings(number, *fieldFacts, told, list);
    }
    addShown(number, entry, *fieldFacts, recordSize, list);
  }
  addWithoutLine(definition, table, facts, list);
  addOverlaps(definition, table, facts, list);
}

}  // namespace rowsplit
