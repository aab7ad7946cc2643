#include "check/findings/field_findings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "check/findings/full_width_number.h"
#include "check/findings/kind_suggestion.h"
#include "check/findings/line_part.h"
#include "check/findings/number_findings.h"
#include "check/findings/option_findings.h"
#include "check/reading/raw_offsets.h"
#include "definitions/header_refusal.h"
#include "definitions/kind_table.h"
#include "definitions/line_tokens.h"
#include "definitions/text_area.h"
#include "fieldtext/field_bytes.h"
#include "fieldtext/value_format.h"
#include "text/full_width_digits.h"

namespace rowsplit {

namespace {

constexpr size_t kName = fieldToken(LinePart::name);
constexpr size_t kKind = fieldToken(LinePart::kind);
constexpr size_t kOffset = fieldToken(LinePart::offset);
constexpr size_t kLength = fieldToken(LinePart::length);
constexpr size_t kBitPosition = fieldToken(LinePart::bitPosition);
constexpr size_t kOptions = fieldToken(LinePart::options);
constexpr size_t kFieldCountToken = headerToken(LinePart::fieldCount);

// A finding on field `number`'s line, at `token`.
Diagnostic at(Finding finding, const TokenFacts& token, int16_t number,
              FindingArguments arguments = {}) {
  arguments.field = number;
  return diagnosticAt(finding, token, std::move(arguments));
}

// True when the scan for field lines reads `token`, which stands first on its line, as that
// line's number: it begins with a digit, or a sign and a digit.
bool readAsLineNumber(std::string_view token) {
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) token.remove_prefix(1);
  return !token.empty() && token.front() >= '0' && token.front() <= '9';
}

// True when part `index` of the line, or one before it, is the first word of a later line that
// the scan reads as a field line too: a value is missing before it.
bool fromNumberedLine(const FieldFacts& facts, size_t index) {
  uint64_t previousLine = facts.number.at.line;
  for (size_t i = 0; i <= index && i < facts.parts.size(); ++i) {
    const TokenFacts& part = facts.parts[i];
    if (!readFromText(part)) return false;
    if (part.at.line != previousLine && kFieldTokens[i].kind != ReadKind::rest &&
        readAsLineNumber(part.read.text())) {
      return true;
    }
    previousLine = part.at.line;
  }
  return false;
}

// The place just after the last of `facts`' tokens that stand on the number's line: where a
// value that the line lacks belongs.
TextPosition endOfNumberLine(const FieldFacts& facts) {
  const TokenFacts* last = &facts.number;
  for (const TokenFacts& part : facts.parts) {
    if (!readFromText(part) || part.at.line != facts.number.at.line) break;
    if (kFieldTokens[static_cast<size_t>(&part - facts.parts.data())].kind == ReadKind::rest) break;
    last = &part;
  }
  TextPosition end = last->at;
  end.column += last->read.length();
  end.offset += last->read.length();
  return end;
}

// Parts of the line that stand on another line than its number. When the first of them is the
// number of a line the scan reads as a field line too, a value is most likely missing: that is
// reported at the line that lacks it, with the place the value came from.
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
      diagnostic.arguments.partLines[i] = part.at.line;
      bool firstOnItsLine = part.at.line != previousLine;
      if (firstOnItsLine && diagnostic.finding == Finding::partsRunOn &&
          kFieldTokens[i].kind != ReadKind::rest && readAsLineNumber(part.read.text())) {
        FindingArguments arguments = std::move(diagnostic.arguments);
        arguments.part = fieldPart(i);
        arguments.text = part.read.text();
        arguments.partLine = part.at.line;
        TextPosition end = endOfNumberLine(facts);
        diagnostic =
            diagnosticAt(Finding::partFromNumberedLine, end.line, end.column, std::move(arguments));
        diagnostic.arguments.field = number;
      }
    }
    previousLine = part.at.line;
  }
  if (!runsOn) return;
  list.add(std::move(diagnostic));
}

// The first part not read as it stands; those after it fail unread. A number in full-width
// digits is told as the number meant, from its first digit, which may be the part before's.
void addFirstUnread(int16_t number, const FieldFacts& facts, DiagnosticList& list) {
  size_t i = firstUnread(std::span<const TokenFacts>(facts.parts).first(kOptions));
  if (i == std::string_view::npos) return;
  const TokenFacts& part = facts.parts[i];
  if (endedUnread(part.read)) {
    list.add(at(Finding::fileEndsInFieldLine, part, number, {.part = fieldPart(i)}));
    return;
  }
  bool numberBefore = i > 0 && kFieldTokens[i - 1].kind == ReadKind::number;
  std::optional<FullWidthNumber> meant =
      fullWidthNumber(part, numberBefore ? &facts.parts[i - 1] : nullptr);
  if (!meant) {
    list.add(
        at(Finding::readFailsPartway, part, number, {.part = fieldPart(i), .text = part.asWritten})
            .because(Reason::notANumber));
    return;
  }
  size_t first = meant->begunBefore ? i - 1 : i;
  const TextPosition& place = facts.parts[first].at;
  Diagnostic diagnostic = diagnosticAt(Finding::readFailsPartway, place.line, place.column,
                                       {.field = number,
                                        .part = fieldPart(first),
                                        .text = meant->written,
                                        .otherText = meant->meant},
                                       meant->written.size())
                              .because(Reason::fullWidthNumber);
  diagnostic.fix = std::move(meant->fix);
  list.add(std::move(diagnostic));
}

void addNameAndKind(int16_t number, const FieldEntry& entry, const FieldFacts& facts,
                    DiagnosticList& list) {
  const TokenFacts& name = facts.parts[kName];
  size_t kept = textOf(entry.name).size();
  if (readFromText(name) && !name.read.conditions().failed && name.read.length() > kept) {
    list.add(at(Finding::nameCut, name, number,
                {.byteCount = static_cast<int64_t>(name.read.length()),
                 .keptBytes = static_cast<int64_t>(kept),
                 .text = std::string(name.read.text()),
                 .otherText = std::string(textOf(entry.name))}));
  }
  const TokenFacts& kind = facts.parts[kKind];
  if (readFromText(kind) && !kind.read.conditions().failed && entry.kind == FieldKind::none) {
    FieldKind suggested = suggestedKind(kind.read.text());
    Reason near = suggested == FieldKind::none                 ? Reason::noKindNear
                  : spellsKeyword(kind.read.text(), suggested) ? Reason::kindInOtherCase
                                                               : Reason::kindNear;
    Diagnostic diagnostic = at(Finding::unknownKind, kind, number,
                               {.kind = suggested, .text = std::string(kind.read.text())})
                                .because(near);
    // Only the keyword in other letter case is sure to be what was meant.
    if (near == Reason::kindInOtherCase && kind.rawOffset != RawOffsets::npos) {
      diagnostic.fix.push_back(
          {kind.rawOffset, std::string(kind.read.text()), std::string(kindKeyword(suggested))});
    }
    list.add(std::move(diagnostic));
  }
}

// An integer whose length says more or fewer bytes than its kind reads: the kind decides, and a
// length of another integer's size was most likely meant for that kind. A length of 0 says no
// length, as the kinds that take none are often written.
void addIntegerLength(int16_t number, const FieldEntry& entry, const FieldFacts& facts,
                      DiagnosticList& list) {
  const TokenFacts& length = facts.parts[kLength];
  int bytes = integerKindBytes(entry.kind);
  if (bytes == 0) return;
  if (!readFromText(length) || !length.read.stored() || entry.length == bytes ||
      entry.length == 0) {
    return;
  }
  // A length that is the rest of an offset cut in two, or the number of the next field line,
  // is reported as that.
  if (facts.parts[kOffset].cutByDigit || readAsTwoNumbers(facts.parts[kOffset], length) ||
      fromNumberedLine(facts, kLength)) {
    return;
  }
  // A length that another integer kind reads was most likely meant for that kind.
  FindingArguments arguments{.byteCount = bytes, .kind = entry.kind, .length = entry.length};
  Reason meant = Reason::noKindMeant;
  for (const KindFacts& other : kKindTable) {
    int otherBytes = integerKindBytes(other.kind);
    if (otherBytes != 0 && otherBytes == entry.length) {
      arguments.otherText = other.keyword;
      meant = Reason::kindMeant;
    }
  }
  Finding finding = entry.length > bytes ? Finding::lengthBeyondKind : Finding::lengthShortOfKind;
  list.add(at(finding, length, number, std::move(arguments)).because(meant));
}

// What the field shows, as the formatter makes it.
void addShown(int16_t number, const FieldEntry& entry, const FieldFacts& facts, int recordSize,
              DiagnosticList& list) {
  const TokenFacts& kindToken = facts.parts[kKind];
  ValueFormat format = valueFormat(entry);
  // At `token` where it was read, else at the line's number.
  auto add = [&](Finding finding, const TokenFacts& token, FindingArguments arguments = {},
                 Reason why = Reason::none) {
    list.add(
        at(finding, token.seen ? token : facts.number, number, std::move(arguments)).because(why));
  };
  switch (entry.kind) {
    case FieldKind::none:
      break;  // an unknown kind word is reported where it is read
    case FieldKind::DOUBLE:
    case FieldKind::LDOUBLE:
    case FieldKind::BCD:
      add(Finding::kindShowsNothing, kindToken, {.kind = entry.kind});
      break;
    case FieldKind::CHAR:
      if (format.conversion == Conversion::nothing || format.width == 0) {
        add(Finding::charLengthZero, facts.parts[kLength]);
      }
      break;
    case FieldKind::BIT:
      if (format.conversion == Conversion::nothing) {
        // The bit position decides first, as the formatter looks at it first.
        bool positionTooHigh = entry.bitPosition > 7;
        add(Finding::bitShowsNothing,
            positionTooHigh ? facts.parts[kBitPosition] : facts.parts[kLength],
            {.bitPosition = entry.bitPosition, .length = entry.length},
            positionTooHigh ? Reason::bitPositionTooHigh : Reason::bitLengthTooLong);
      } else if (entry.length == 0) {
        add(Finding::bitAlwaysZero, facts.parts[kLength]);
      } else if (entry.length > 16) {
        add(Finding::bitLow16Bits, facts.parts[kLength], {.length = entry.length});
      }
      break;
    case FieldKind::INT8:
    case FieldKind::INT16:
    case FieldKind::INT32:
    case FieldKind::FLOAT:
      if (format.conversion == Conversion::nothing) {
        add(Finding::displayShowsNothing, kindToken,
            {.kind = entry.kind, .display = entry.display});
      }
      break;
  }
  FieldBytes bytes = fieldBytes(entry);
  if (recordSize >= 1 && bytes.count > 0 &&
      int64_t{bytes.offset} + bytes.count > int64_t{recordSize}) {
    add(Finding::pastRecordEnd, facts.parts[kOffset],
        {.firstByte = bytes.offset,
         .lastByte = int64_t{bytes.offset} + bytes.count - 1,
         .recordSize = recordSize});
  }
}

// Numbers from 1 to the field count without a line, a run of them at a time, reported at the
// header line's field count.
void addWithoutLine(const RecordDefinition& definition, const FieldTable& table,
                    const PassFacts& facts, DiagnosticList& list) {
  const TokenFacts& fieldCount = facts.header()[kFieldCountToken];
  // A number whose line was commented out is left out on purpose: its note tells that; one whose
  // line begins with a full-width character is told at that line.
  auto unlisted = [&](int n) {
    auto number = static_cast<int16_t>(n);
    return table[static_cast<uint16_t>(n)].number == 0 && facts.commentedField(number) == nullptr &&
           facts.misreadField(number) == nullptr;
  };
  for (int n = 1; n <= definition.fieldCount; ++n) {
    if (!unlisted(n)) continue;
    int last = n;
    while (last < definition.fieldCount && unlisted(last + 1)) ++last;
    list.add(diagnosticAt(Finding::fieldsWithoutLine, fieldCount, {.field = n, .lastField = last})
                 .because(last == n ? Reason::oneField : Reason::fieldRun));
    n = last;
  }
}

// Comment lines that would define a field were their comment mark taken away, for a field that
// no other line defines: the way to leave a field out of the listing, reported as a note that names
// the field in place of the warning that no line defines it.
void addCommentedFields(const RecordDefinition& definition, const FieldTable& table,
                        const PassFacts& facts, DiagnosticList& list) {
  for (const CommentedField& commented : facts.commentedFields()) {
    if (commented.number > definition.fieldCount ||
        table[static_cast<uint16_t>(commented.number)].number != 0) {
      continue;
    }
    list.add(diagnosticAt(Finding::commentedFieldLine, commented.at.line, commented.at.column,
                          {.field = commented.number, .text = commented.name}));
  }
}

// The edits that make the line's full-width start what was meant: each ideographic space
// taken out, each full-width digit (0x82 0x4F to 0x58 in code page 932) its ASCII digit.
std::vector<ByteEdit> asciiStart(const CommentedField& misread) {
  std::vector<ByteEdit> edits;
  std::string_view written = misread.writtenStart;
  for (size_t at = 0; at < written.size();) {
    auto lead = static_cast<unsigned char>(written[at]);
    if (lead != 0x81 && lead != 0x82) {
      ++at;  // a blank
      continue;
    }
    // The start was read a whole character at a time: a lead byte has its trail byte.
    std::string pair(written.substr(at, 2));
    std::string ascii;
    if (lead == 0x82) ascii = asciiOfFullWidthDigit(pair, 0);
    edits.push_back({misread.rawOffset + at, std::move(pair), std::move(ascii)});
    at += 2;
  }
  return edits;
}

// Lines that begin with a full-width digit or an ideographic space, where the scan looks for a
// number, and would be the line of a field without them.
void addMisreadLines(const PassFacts& facts, DiagnosticList& list) {
  for (const CommentedField& misread : facts.misreadFields()) {
    bool digit = misread.start == LineStart::fullWidthDigit;
    Diagnostic diagnostic =
        diagnosticAt(
            Finding::fullWidthLineStart, misread.at.line, misread.at.column,
            {.field = misread.number, .text = misread.firstCharacter, .otherText = misread.name}, 2)
            .because(digit ? Reason::fullWidthDigit : Reason::ideographicSpace);
    if (misread.rawOffset != RawOffsets::npos) diagnostic.fix = asciiStart(misread);
    list.add(std::move(diagnostic));
  }
}

// A field's bits, counted from the most significant bit of the record's first byte.
struct Span {
  uint64_t first;
  uint64_t end;
  int16_t number;
  bool bit;
};

// True when `bits`, a BIT field of no more than a byte's bits, runs on past bit 0 of its first
// byte into `other`, which begins in a later byte: its bit position most likely counts the
// other way, or is off by some.
bool runsOnInto(const Span& bits, const Span& other, const FieldEntry& entry) {
  return bits.bit && entry.length <= 8 && other.first / 8 > bits.first / 8 &&
         other.first < bits.end;
}

// A BIT field that runs on past its byte into another field's bits, at its bit position.
void addRunOn(const FieldEntry& entry, const Span& bits, const Span& other, const FieldTable& table,
              const PassFacts& facts, DiagnosticList& list) {
  const FieldFacts* here = facts.field(bits.number);
  const FieldFacts* there = facts.field(other.number);
  if (here == nullptr || there == nullptr) return;
  // Its bits end at bit 0 from the bit position that many bits above it, where there is one.
  int64_t meant = int64_t{entry.bitPosition} + entry.length - 1;
  bool fits = entry.bitPosition <= 7 && meant <= 7;
  const TokenFacts& position = here->parts[kBitPosition];
  list.add(at(Finding::bitRunsOn, position.seen ? position : here->number, bits.number,
              {.otherField = other.number,
               .otherLine = there->number.at.line,
               .value = meant,
               .firstByte = static_cast<int64_t>(bits.first / 8),
               .lastByte = static_cast<int64_t>((bits.end - 1) / 8),
               .bitPosition = entry.bitPosition,
               .length = entry.length,
               .otherText = std::string(textOf(table[static_cast<uint16_t>(other.number)].name))})
               .because(fits ? Reason::bitPositionMeant : Reason::noBitPositionMeant));
}

// Fields whose bits meet: each is reported once, beside the earlier field that reaches furthest
// into it, at whichever of the two lines comes later; but for a BIT field that runs on past its
// byte into a later field, which is told at its own line instead. BIT fields that share a byte
// but none of its bits do not meet.
void addOverlaps(const RecordDefinition& definition, const FieldTable& table,
                 const PassFacts& facts, DiagnosticList& list) {
  std::vector<Span> spans;
  for (int n = 1; n <= definition.fieldCount; ++n) {
    const FieldEntry& entry = table[static_cast<uint16_t>(n)];
    if (entry.number == 0) continue;
    FieldBytes bytes = fieldBytes(entry);
    if (bytes.bitCount == 0) continue;
    uint64_t first = 8 * uint64_t{bytes.offset} + bytes.firstBit;
    spans.push_back(
        {first, first + bytes.bitCount, static_cast<int16_t>(n), entry.kind == FieldKind::BIT});
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
    return a.first != b.first ? a.first < b.first : a.number < b.number;
  });
  auto entryOf = [&](const Span& span) -> const FieldEntry& {
    return table[static_cast<uint16_t>(span.number)];
  };
  // The spans before the current one that reach into it or further.
  std::vector<const Span*> open;
  std::vector<bool> runOnTold(table.size(), false);
  for (const Span& span : spans) {
    std::erase_if(open, [&](const Span* earlier) { return earlier->end <= span.first; });
    const Span* furthest = nullptr;
    for (const Span* earlier : open) {
      if (runsOnInto(*earlier, span, entryOf(*earlier))) {
        if (!runOnTold[static_cast<size_t>(earlier->number)]) {
          runOnTold[static_cast<size_t>(earlier->number)] = true;
          addRunOn(entryOf(*earlier), *earlier, span, table, facts, list);
        }
        continue;
      }
      if (furthest == nullptr || earlier->end > furthest->end) furthest = earlier;
    }
    open.push_back(&span);
    if (furthest == nullptr) continue;
    const FieldFacts* here = facts.field(span.number);
    const FieldFacts* there = facts.field(furthest->number);
    if (here == nullptr || there == nullptr) continue;
    bool hereLater = here->number.at.line >= there->number.at.line;
    const Span& later = hereLater ? span : *furthest;
    const Span& earlier = hereLater ? *furthest : span;
    const FieldFacts& laterFacts = hereLater ? *here : *there;
    const FieldFacts& earlierFacts = hereLater ? *there : *here;
    uint64_t shared = std::min(span.end, furthest->end);
    list.add(at(Finding::overlap, laterFacts.number, later.number,
                {.otherField = earlier.number,
                 .otherLine = earlierFacts.number.at.line,
                 .firstByte = static_cast<int64_t>(span.first / 8),
                 .lastByte = static_cast<int64_t>((shared - 1) / 8),
                 .text = std::string(textOf(entryOf(later).name)),
                 .otherText = std::string(textOf(entryOf(earlier).name))}));
  }
}

}  // namespace

int integerKindBytes(FieldKind kind) {
  const KindFacts& facts = kindFacts(kind);
  return facts.storage == KindStorage::integer ? facts.bytes : 0;
}

void addFieldFindings(const RecordDefinition& definition, const FieldTable& table,
                      const PassFacts& facts, DiagnosticList& list) {
  // Past the record's end means something only for a record size rowsplit uses.
  int recordSize =
      recordSizeRefusal(definition.recordSize) == HeaderRefusal::none ? definition.recordSize : 0;
  ReportedPlaces reported;
  for (int n = 1; n <= definition.fieldCount; ++n) {
    auto number = static_cast<int16_t>(n);
    const FieldEntry& entry = table[static_cast<uint16_t>(n)];
    const FieldFacts* fieldFacts = facts.field(number);
    if (entry.number == 0 || fieldFacts == nullptr) continue;
    addNumberFindings(fieldFacts->number, NumberUse::signedNumber, LinePart::fieldNumber, list);
    addJoinedNumber(fieldFacts->number, fieldFacts->parts[kName], NumberUse::signedNumber,
                    LinePart::fieldNumber, list);
    addRunOn(number, *fieldFacts, list);
    addFirstUnread(number, *fieldFacts, list);
    addNameAndKind(number, entry, *fieldFacts, list);
    addIntegerLength(number, entry, *fieldFacts, list);
    for (size_t i : {kOffset, kLength, kBitPosition}) {
      const TokenFacts& part = fieldFacts->parts[i];
      // The second half of a number read as two is told with the first.
      if (readFromText(part) && !readAsTwoNumbers(fieldFacts->parts[i - 1], part)) {
        addNumberFindings(part, NumberUse::unsignedNumber, fieldPart(i), list);
        addJoinedNumber(part, fieldFacts->parts[i + 1], NumberUse::unsignedNumber, fieldPart(i),
                        list);
      }
    }
    const TokenFacts& options = fieldFacts->parts[kOptions];
    if (readFromText(options) && !options.read.conditions().failed) {
      addOptionFindings(number, entry, *fieldFacts, reported, list);
    }
    addShown(number, entry, *fieldFacts, recordSize, list);
  }
  addWithoutLine(definition, table, facts, list);
  addCommentedFields(definition, table, facts, list);
  addMisreadLines(facts, list);
  addOverlaps(definition, table, facts, list);
}

}  // namespace rowsplit
