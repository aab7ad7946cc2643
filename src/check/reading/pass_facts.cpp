#include "check/reading/pass_facts.h"

#include <algorithm>

#include "check/reading/ignore_comment.h"
#include "definitions/definition_reader.h"
#include "definitions/text_area.h"
#include "text/full_width_digits.h"
#include "text/shift_jis.h"

namespace rowsplit {

namespace {

// A number that has an entry of its own in the field table.
bool isTableNumber(int number) {
  return number >= 1 && number < static_cast<int>(FieldTable::kMaxElements);
}

// Tags of the requests for a line's rest: the field number (0 for the header line), then the
// token's index, or kTail for what follows a field's option text; or, in the kinds above, an
// entry of the written numbers or of the comment lines.
constexpr uint64_t kTail = 0xFF;
constexpr uint64_t kNoTag = UINT64_MAX;
constexpr uint64_t kWrittenTag = uint64_t{1} << 40;
constexpr uint64_t kCommentTag = uint64_t{2} << 40;
constexpr uint64_t kKindMask = uint64_t{0xFF} << 40;
constexpr uint64_t tagOf(int16_t number, uint64_t index) {
  return static_cast<uint64_t>(static_cast<uint16_t>(number)) << 8 | index;
}

// The marks that make a line a comment, as a person writes them before a field line to leave
// it out: "//" (or any run of slashes) and "#".
size_t commentMarkLength(std::string_view line) {
  size_t end = 0;
  char mark = line.empty() ? '\0' : line.front();
  if (mark != '/' && mark != '#') return 0;
  while (end < line.size() && line[end] == mark) ++end;
  return mark == '/' && end < 2 ? 0 : end;
}

// False when the comment line that `text` begins can be seen to define no field without its
// mark: no number follows the mark. True when that cannot be told from `text` alone.
bool mayDefineAField(std::string_view text) {
  size_t at = commentMarkLength(text);
  if (at == 0 && !text.empty()) return text.size() < 2 && text.front() == '/';
  while (at < text.size() && text[at] != '\n' &&
         isDefinitionWhitespace(static_cast<unsigned char>(text[at]))) {
    ++at;
  }
  if (at == text.size()) return true;
  char c = text[at];
  return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

// True for a comment line that no finding can be made on: a comment mark after blanks, no
// number after it, no zero byte, and short enough for the scan to read it whole.
bool isQuietComment(std::string_view line) {
  // A line of more than 253 bytes and its line feed is cut by the scan, which reads on after the
  // cut as on a new line.
  if (line.size() + 2 > kLineArea) return false;
  size_t start = findWhitespaceClass(line, 0, false);
  if (start == line.size() || (line[start] != '/' && line[start] != '#')) return false;
  std::string_view comment = line.substr(start);
  return !mayDefineAField(comment) && comment.find('\0') == std::string_view::npos;
}

// The ideographic space in code page 932, and the lead byte of its full-width digits.
constexpr unsigned char kFullWidthLead = 0x82;
constexpr unsigned char kSpaceLead = 0x81;
constexpr unsigned char kSpaceTrail = 0x40;

bool isFullWidthDigit(std::string_view text, size_t at) {
  return asciiOfFullWidthDigit(text, at) != '\0';
}

bool isIdeographicSpace(std::string_view text, size_t at) {
  return at + 1 < text.size() && static_cast<unsigned char>(text[at]) == kSpaceLead &&
         static_cast<unsigned char>(text[at + 1]) == kSpaceTrail;
}

// False when the line that `text` begins can be seen not to begin with a full-width digit or an
// ideographic space; true when it does, or when `text` holds its first byte alone.
bool mayBeginFullWidth(std::string_view text) {
  if (text.empty()) return false;
  auto lead = static_cast<unsigned char>(text[0]);
  if (lead != kFullWidthLead && lead != kSpaceLead) return false;
  return text.size() == 1 || isFullWidthDigit(text, 0) || isIdeographicSpace(text, 0);
}

// The line that `rest` begins, as its writer most likely meant it: the ideographic spaces and
// blanks it begins with left out, and its full-width digits after them in ASCII. False when it
// begins with neither; `start` says which it begins with, and `first` holds a full-width digit's
// bytes.
bool asciiLineStart(std::string_view rest, std::string& line, LineStart& start, std::string& first,
                    std::string& written) {
  size_t at = 0;
  bool space = false;
  while (at < rest.size()) {
    if (isIdeographicSpace(rest, at)) {
      space = space || at == 0;
      at += 2;
    } else if (rest[at] == ' ' || rest[at] == '\t') {
      ++at;
    } else {
      break;
    }
  }
  bool digit = false;
  for (; isFullWidthDigit(rest, at); at += 2) {
    if (!digit && !space) first = rest.substr(at, 2);
    digit = true;
    line += asciiOfFullWidthDigit(rest, at);
  }
  if (!space && !digit) return false;
  start = space ? LineStart::ideographicSpace : LineStart::fullWidthDigit;
  written = rest.substr(0, at);
  line += rest.substr(at);
  return true;
}

// Bytes of a token quoted: as many as a word area keeps.
constexpr size_t kQuoted = TokenRead::kKept;

}  // namespace

PassFacts::PassFacts(LineFactsObserver& lines, bool placesInFile)
    : observer_(lines),
      lines_([this](uint64_t tag, std::string_view rest) { takeLineRest(tag, rest); }),
      lineEnded_(
          [this](uint64_t line, std::string_view bytes) { return takeSourceLine(line, bytes); }),
      placesInFile_(placesInFile) {}

void PassFacts::textPiece(uint64_t offset, std::string_view piece) {
  lines_.piece(offset, piece);
  sourceLines_.piece(piece, lineEnded_);
  index_.piece(offset, piece);
  if (placesInFile_) rawOffsets_.piece(offset, piece);
  pieceOffset_ = offset;
  piece_ = piece;
}

void PassFacts::keepToken(TokenFacts& token, const TokenRead& read, TextPosition at, uint64_t tag) {
  token.seen = true;
  token.at = at;
  token.read = read;
  token.asWritten.clear();
  token.cutByDigit = false;
  if (read.refusedToRead() || !read.started() || !read.stored()) return;
  if (!read.zeroBeforeDecimalDigit() && read.base() != 8) return;
  // The byte that ended the number was looked at, so it stands in the current piece.
  uint64_t next = at.offset + read.length();
  if (next < pieceOffset_ || next >= pieceOffset_ + piece_.size()) return;
  char digit = piece_[next - pieceOffset_];
  if (digit != '8' && digit != '9') return;
  token.cutByDigit = true;
  token.asWritten = std::string(read.text()) + digit;
  if (tag != kNoTag) lines_.requestRest(at.offset, tag);
}

void PassFacts::quoteIfFailed(int16_t number, size_t index, const TokenRead& read,
                              TextPosition at) {
  if (!read.refusedToRead() && read.started() && read.conditions().failed) {
    lines_.requestRest(at.offset, tagOf(number, index));
  }
}

void PassFacts::takeLineRest(uint64_t tag, std::string_view rest) {
  if ((tag & kKindMask) == kCommentTag) {
    takeComment(rest);
    return;
  }
  auto number = static_cast<int16_t>(static_cast<uint16_t>(tag >> 8));
  uint64_t index = tag & 0xFF;
  if (index == kTail) {
    FieldFacts& facts = factsOf(number);
    facts.tailKnown = true;
    facts.tail = std::string(rest);
    return;
  }
  size_t end = 0;
  while (end < rest.size() && end < kQuoted &&
         !isDefinitionWhitespace(static_cast<unsigned char>(rest[end]))) {
    ++end;
  }
  std::string quoted(rest.substr(0, keptLength(rest.substr(0, end), kQuoted)));
  if ((tag & kKindMask) == kWrittenTag) {
    size_t id = static_cast<size_t>(tag & ~kKindMask);
    Written& written = writtenAt(id);
    written.number.asWritten = quoted;
    written.known = true;
    if (written.field != 0) factsOf(written.field).number.asWritten = std::move(quoted);
    observer_.writtenNumberKnown(static_cast<uint32_t>(id), writtenNumber(written.number));
    while (!written_.empty() && written_.front().known) {
      written_.pop_front();
      ++writtenBase_;
    }
    return;
  }
  if (number == 0) {
    header_[index].asWritten = std::move(quoted);
  } else {
    factsOf(number).parts[index].asWritten = std::move(quoted);
  }
}

void PassFacts::takeComment(std::string_view rest) {
  AskedLine asked = comments_.front();
  comments_.pop_front();
  // The line as rowsplit would read it without its comment mark, or with its full-width start
  // put right: a number, then the parts of a field line, read by rowsplit's own reader.
  CommentedField field{.at = asked.at};
  std::string line;
  if (asked.fullWidth) {
    if (!asciiLineStart(rest, line, field.start, field.firstCharacter, field.writtenStart)) {
      return;
    }
    field.rawOffset = asked.rawOffset;
  } else {
    line = rest.substr(commentMarkLength(rest));
  }
  line += '\n';
  DefinitionReader reader(line);
  if (!reader.readNumber(field.number) || !isTableNumber(field.number)) return;
  FieldEntry entry;
  entry.readFieldTokens(reader, field.number);
  if (reader.failed() || entry.kind == FieldKind::none) return;
  field.name = std::string(textOf(entry.name));
  keepLineField(std::move(field));
}

void PassFacts::keepLineField(CommentedField field) {
  bool commented = field.start == LineStart::commentMark;
  std::vector<CommentedField>& fields = commented ? commented_ : misread_;
  uint32_t& first =
      (commented ? commentedIndex_ : misreadIndex_)[static_cast<size_t>(field.number)];
  if (first != 0) return;
  fields.push_back(std::move(field));
  first = static_cast<uint32_t>(fields.size());
}

const CommentedField* PassFacts::commentedField(int16_t number) const {
  if (!isTableNumber(number)) return nullptr;
  uint32_t index = commentedIndex_[static_cast<size_t>(number)];
  return index == 0 ? nullptr : &commented_[index - 1];
}

const CommentedField* PassFacts::misreadField(int16_t number) const {
  if (!isTableNumber(number)) return nullptr;
  uint32_t index = misreadIndex_[static_cast<size_t>(number)];
  return index == 0 ? nullptr : &misread_[index - 1];
}

void PassFacts::headerToken(size_t index, const TokenRead& read, uint64_t offset) {
  TextPosition at = index_.positionOf(offset);
  keepToken(header_[index], read, at, tagOf(0, index));
  // A number of the header line in full-width digits is fixed in place too.
  header_[index].rawOffset = rawOffsetOf(at.offset);
  quoteIfFailed(0, index, read, at);
}

void PassFacts::headerRead(const RecordDefinition& definition) {
  observer_.headerRead(header_, definition);
}

void PassFacts::candidateLine(uint64_t offset, const TokenRead& number, bool firstOfNumber) {
  TextPosition at = index_.positionOf(offset);
  ScannedLine line;
  size_t next = writtenBase_ + written_.size();
  keepToken(line.number, number, at, kWrittenTag | next);
  if (line.number.cutByDigit) {
    line.writtenId = static_cast<uint32_t>(next);
    written_.push_back({line.number, 0, false});
  }
  if (!number.stored() && !number.refusedToRead() && number.started()) {
    // A comment line, or one that begins with a full-width character: what it would define is
    // known once it has ended.
    size_t local = static_cast<size_t>(at.offset - pieceOffset_);
    if (at.offset >= pieceOffset_ && local < piece_.size()) {
      std::string_view from = piece_.substr(local);
      bool comment = (from[0] == '/' || from[0] == '#') && mayDefineAField(from);
      if (comment || mayBeginFullWidth(from)) {
        lines_.requestRest(at.offset, kCommentTag);
        // A full-width start is fixed in place: its line needs its offset in the file.
        comments_.push_back({at, !comment, comment ? RawOffsets::npos : rawOffsetOf(at.offset)});
      }
    }
  }
  line.firstOfNumber = firstOfNumber;
  // A cut line goes on as if a new line began at its cut: a number standing there is read.
  line.fromLinePiece =
      lastCut_.line == at.line && lastCut_.line != 0 && at.offset >= lastCut_.offset;
  if (line.fromLinePiece) line.cut = lastCut_;
  if (number.stored()) {
    auto n = static_cast<int16_t>(number.value());
    if (isTableNumber(n) && firstOfNumber) {
      factsOf(n).number = line.number;
      if (line.number.cutByDigit) writtenAt(next).field = n;
    } else if (const FieldFacts* first = field(n); first != nullptr && !firstOfNumber) {
      line.firstLine = first->number.at.line;
    }
  }
  observer_.scannedLine(line);
}

void PassFacts::fieldToken(int16_t number, size_t index, const TokenRead& read, uint64_t offset) {
  TextPosition at = index_.positionOf(offset);
  FieldFacts& facts = factsOf(number);
  keepToken(facts.parts[index], read, at, tagOf(number, index));
  // Only a field line's parts are fixed in place; the scan's many tokens need no offset.
  facts.parts[index].rawOffset = rawOffsetOf(at.offset);
  quoteIfFailed(number, index, read, at);
  // An option text that took all its bytes may be followed by options that are never seen.
  if (kFieldTokens[index].kind == ReadKind::rest && read.length() == TokenRead::kKept) {
    lines_.requestRest(at.offset + read.length(), tagOf(number, kTail));
  }
}

void PassFacts::longLine(uint64_t offset) { lastCut_ = index_.positionOf(offset); }

void PassFacts::finish() {
  lines_.finish();
  sourceLines_.finish(lineEnded_);
}

bool PassFacts::takeSourceLine(uint64_t line, std::string_view bytes) {
  std::optional<IgnoreComment> comment = ignoreComment(bytes);
  if (comment) {
    observer_.ignoreComment(line, comment->scope, comment->codes);
    return true;
  }
  return !isQuietComment(bytes);
}

const FieldFacts* PassFacts::field(int16_t number) const {
  if (!isTableNumber(number)) return nullptr;
  const FieldFacts* facts = fields_[static_cast<size_t>(number)].get();
  return facts != nullptr && facts->number.seen ? facts : nullptr;
}

std::vector<uint64_t> PassFacts::definingLines(const FieldTable& table, int fieldCount) const {
  std::vector<uint64_t> lines(static_cast<size_t>(std::max(fieldCount, 0)) + 1, 0);
  for (int n = 1; n <= fieldCount; ++n) {
    const FieldFacts* facts = field(static_cast<int16_t>(n));
    if (table[static_cast<uint16_t>(n)].number != 0 && facts != nullptr) {
      lines[static_cast<size_t>(n)] = facts->number.at.line;
    }
  }
  return lines;
}

FieldFacts& PassFacts::factsOf(int16_t number) {
  std::unique_ptr<FieldFacts>& facts = fields_[static_cast<uint16_t>(number)];
  if (facts == nullptr) facts = std::make_unique<FieldFacts>();
  return *facts;
}

}  // namespace rowsplit
