/*
 * Gathers facts and findings while a definition file is read, from the calls of the scan and from
 * the text pieces told alongside them. Tokens are stored as they are reported; when the text of a
 * failed token or the tail of an option text is wanted too, it is asked of lines_ under a tag and
 * arrives through takeLineRest. Candidate lines that come before the header is complete wait in
 * held_ and are judged by headerRead, later ones at once. Whole source lines go to takeSourceLine,
 * which looks for comments that silence findings.
 */
#include "check/definition_facts.h"

#include "check/ignore_comment.h"
#include "check/line_part.h"
#include "check/number_findings.h"
#include "driver/header_refusal.h"
#include "text/shift_jis.h"

namespace rowsplit {

namespace {

// Tags of the wishes for a line's rest: the field number (0 for the header line), then the
// token's index, or kTail for what follows a field's option text.
constexpr uint64_t kTail = 0xFF;
// The index takes the low 8 bits and the number the bits above, so token 2 of field 3 gives 0x302,
// which takeLineRest splits again. A token index must stay below kTail. The cast through uint16_t
// keeps a negative number from spreading its sign over the upper bits.
constexpr uint64_t tagOf(int16_t number, uint64_t index) {
  return static_cast<uint64_t>(static_cast<uint16_t>(number)) << 8 | index;
}

// Bytes of a token quoted: as many as a word area keeps.
constexpr size_t kQuoted = DefinitionRead::kKept;

}  // namespace

// Both callbacks capture this, so the object must stay where it was built. The list is held by
// reference and has to outlive it.
DefinitionFacts::DefinitionFacts(DiagnosticList& list)
    : list_(list),
      lines_([this](uint64_t tag, std::string_view rest) { takeLineRest(tag, rest); }),
      lineEnded_([this](uint64_t line, std::string_view bytes) { takeSourceLine(line, bytes); }) {
  held_.reserve(kHeldCandidates);
}

// A piece must be told before the tokens that end in it, because keepToken looks into piece_ for a
// digit. Only a view is kept, so the bytes must stay in place until the next piece.
void DefinitionFacts::textPiece(uint64_t offset, std::string_view piece) {
  lines_.piece(offset, piece);
  sourceLines_.piece(piece, lineEnded_);
  pieceOffset_ = offset;
  piece_ = piece;
}

// Overwrites whatever the token held before. The standing text is cleared first and filled here
// only for a number cut short by an 8 or 9; for a failed token it comes later through
// takeLineRest.
void DefinitionFacts::keepToken(TokenFacts& token, const DefinitionRead& read, TextPosition at) {
  token.told = true;
  token.at = at;
  token.read = read;
  token.standing.clear();
  if (read.refusedToRead() || !read.started()) return;
  if (read.kind() == ReadKind::number && read.zeroBeforeDecimalDigit()) {
    // The 8 or 9 that ended the number was looked at, so it stands in the current piece.
    uint64_t digit = at.offset + read.length();
    // For "08" at offset 100 the read has length 1, so the digit is at offset 101 and the standing
    // text becomes "08". The lower bound also keeps the unsigned subtraction in the index from
    // wrapping.
    if (digit >= pieceOffset_ && digit < pieceOffset_ + piece_.size()) {
      token.standing = std::string(read.text()) + piece_[digit - pieceOffset_];
    }
  }
}

void DefinitionFacts::quoteIfFailed(int16_t number, size_t index, const DefinitionRead& read,
                                    TextPosition at) {
  if (!read.refusedToRead() && read.started() && read.conditions().failed) {
    lines_.want(at.offset, tagOf(number, index));
  }
}

void DefinitionFacts::takeLineRest(uint64_t tag, std::string_view rest) {
  auto number = static_cast<int16_t>(static_cast<uint16_t>(tag >> 8));
  uint64_t index = tag & 0xFF;
  if (index == kTail) {
    FieldFacts& facts = factsOf(number);
    facts.tailKnown = true;
    facts.tail = std::string(rest);
    return;
  }
  size_t end = 0;
  // The quoted token ends at white space, at kQuoted bytes or at the end of the line. The cast
  // matters for Shift_JIS bytes from 0x80 up, which are negative where char is signed.
  while (end < rest.size() && end < kQuoted &&
         !isDefinitionWhitespace(static_cast<unsigned char>(rest[end]))) {
    ++end;
  }
  std::string quoted(rest.substr(0, keptLength(rest.substr(0, end), kQuoted)));
  if (number == 0) {
    header_[index].standing = std::move(quoted);
  } else {
    factsOf(number).parts[index].standing = std::move(quoted);
  }
}

void DefinitionFacts::headerToken(size_t index, const DefinitionRead& read, TextPosition at) {
  keepToken(header_[index], read, at);
  quoteIfFailed(0, index, read, at);
}

// The field count must be set before the held lines are judged, since judge compares with it. They
// are judged in the order they came.
void DefinitionFacts::headerRead(const RecordDefinition& definition) {
  headerKnown_ = true;
  fieldCount_ = definition.fieldCount;
  // A field count that is refused leaves every field line unread: nothing to say of them.
  if (!fieldCountRefused(definition.fieldCount)) {
    for (const Candidate& candidate : held_) judge(candidate);
  }
  held_.clear();
}

void DefinitionFacts::candidateLine(TextPosition at, const DefinitionRead& number,
                                    bool firstOfNumber) {
  Candidate candidate;
  keepToken(candidate.number, number, at);
  candidate.first = firstOfNumber;
  // A cut line goes on as if a new line began at its cut: a number standing there is read.
  candidate.fromLinePiece =
      lastCut_.line == at.line && lastCut_.line != 0 && at.offset >= lastCut_.offset;
  // Stored before any judging, so that a later line with the same number can name the line that
  // came first. The range check keeps zero, negative and too large numbers from indexing fields_.
  if (number.stored() && firstOfNumber) {
    auto n = static_cast<int16_t>(number.value());
    if (n >= 1 && n < static_cast<int>(FieldTable::kMaxElements))
      factsOf(n).number = candidate.number;
  }
  if (headerKnown_) {
    judge(candidate);
  } else if (held_.size() < kHeldCandidates) {
    held_.push_back(std::move(candidate));
  }
}

// Sorts a numbered line into one of three cases. With a field count of 10, the first line for 5
// defines the field and has its number checked, a second line for 5 is reported as defined again,
// and lines for 0, -1 or 11 define nothing.
void DefinitionFacts::judge(const Candidate& candidate) {
  const DefinitionRead& read = candidate.number.read;
  // A line whose first token is no number is a comment, and says nothing.
  if (!read.stored()) return;
  auto n = static_cast<int16_t>(read.value());
  bool inRange = n >= 1 && n <= fieldCount_;
  const TokenFacts& at = candidate.number;
  if (inRange && candidate.first) {
    addNumberFindings(candidate.number, NumberUse::signedNumber, LinePart::fieldNumber, list_);
    if (candidate.fromLinePiece) {
      list_.add(diagnosticAt(Finding::definedByLinePiece, at, {.field = n}));
    }
    return;
  }
  if (inRange) {
    // The other line is the one candidateLine stored for this number when it first came by.
    list_.add(diagnosticAt(Finding::numberDefinedAgain, at,
                           {.field = n, .otherLine = factsOf(n).number.at.line}));
    return;
  }
  list_.add(diagnosticAt(Finding::lineDefinesNothing, at,
                         {.field = n,
                          .fieldCount = fieldCount_,
                          .zeroLed = read.zeroBeforeDecimalDigit(),
                          .text = writtenNumber(candidate.number)}));
}

void DefinitionFacts::fieldToken(int16_t number, size_t index, const DefinitionRead& read,
                                 TextPosition at) {
  FieldFacts& facts = factsOf(number);
  keepToken(facts.parts[index], read, at);
  quoteIfFailed(number, index, read, at);
  // An option text that took all its bytes may be followed by options that are never seen.
  if (kFieldTokens[index].kind == ReadKind::rest && read.length() == DefinitionRead::kKept) {
    // The tail starts right after the bytes the option text took. A shorter option text asks for
    // nothing and leaves tailKnown false.
    lines_.want(at.offset + read.length(), tagOf(number, kTail));
  }
}

void DefinitionFacts::longLine(TextPosition at) {
  // Updated at every cut, ahead of the early return, because candidateLine compares with the
  // latest one. The finding itself is added once for a line, however often it is cut.
  lastCut_ = at;
  if (at.line == longLineReported_) return;
  longLineReported_ = at.line;
  list_.add(diagnosticAt(Finding::longLine, at.line, at.column,
                         {.byteNumber = static_cast<int64_t>(at.column)}));
}

// The callbacks can still run here for a last line without a line end, so facts and findings are
// complete only after this call.
void DefinitionFacts::finish() {
  lines_.finish();
  sourceLines_.finish(lineEnded_);
}

// A line that is no such comment gives no codes and is left alone. An unknown code is reported,
// but the known codes beside it still take effect.
void DefinitionFacts::takeSourceLine(uint64_t line, std::string_view bytes) {
  std::optional<std::vector<IgnoredCode>> codes = ignoreCommentCodes(bytes);
  if (!codes) return;
  FindingSet silenced;
  for (const IgnoredCode& code : *codes) {
    std::optional<Finding> finding = findingOfCode(code.code);
    if (finding) {
      addTo(silenced, *finding);
    } else {
      // code.at counts from 0 and columns from 1, so a code at the start of the line is reported
      // in column 1.
      list_.add(diagnosticAt(Finding::unknownIgnoredCode, line, code.at + 1,
                             {.text = std::string(code.code)}, code.code.size()));
    }
  }
  list_.silenceOnLine(line + 1, silenced);
}

const FieldFacts* DefinitionFacts::field(int16_t number) const {
  if (number < 1 || number >= static_cast<int>(FieldTable::kMaxElements)) return nullptr;
  const FieldFacts* facts = fields_[static_cast<size_t>(number)].get();
  // An entry may exist without its number having been told, since factsOf creates it for any
  // caller; such an entry counts as absent.
  return facts != nullptr && facts->number.told ? facts : nullptr;
}

// Creates the entry on first use, so only the numbers met take memory. The caller must pass a
// number from 0 to below kMaxElements, as a negative one turns into a large index. The reference
// stays valid while other entries are created.
FieldFacts& DefinitionFacts::factsOf(int16_t number) {
  std::unique_ptr<FieldFacts>& facts = fields_[static_cast<uint16_t>(number)];
  if (facts == nullptr) facts = std::make_unique<FieldFacts>();
  return *facts;
}

}  // namespace rowsplit
