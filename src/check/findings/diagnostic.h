// One finding of the definition checker: what it found, why (for a finding said in more than one
// way), where, and the numbers and bytes its message names, each by name. The message itself is
// made only when the finding is shown (check/report/diagnostic_text.h), so that a list of
// findings stays small.
#ifndef ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_H_
#define ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/contract.h"
#include "check/common/byte_edit.h"
#include "check/common/finding.h"
#include "check/findings/line_part.h"
#include "check/reading/token_facts.h"
#include "definitions/field_definition.h"
#include "definitions/line_tokens.h"

namespace rowsplit {

enum class ByteOrder : uint8_t { littleEndian, bigEndian };

// What a finding's message names. Each finding sets the few that its row of the finding table
// (check/common/finding.h) lists; the others keep their defaults and mean nothing for it.
struct FindingArguments {
  // The field the line is about: the number its line gives, the first of a run of numbers.
  int64_t field{};
  // A second field: the earlier one of an overlap.
  int64_t otherField{};
  // The last number of a run of field numbers.
  int64_t lastField{};
  // The field count the header gives; and its id and reserved number, for the header as read.
  int64_t fieldCount{};
  int64_t id{};
  int64_t reserved{};
  // Lines with a number above the field count, which the finding's fault leaves defining
  // nothing.
  uint64_t hiddenLines{};
  // The line of the other field of an overlap, or of the line that defined a number first.
  uint64_t otherLine{};
  // The line on which a header part stands.
  uint64_t partLine{};
  // For each part of a field line after its number (kFieldTokens), the line on which it
  // stands when that is not the number's line, else 0.
  std::array<uint64_t, kFieldTokens.size()> partLines{};
  // The part of a line the finding is about.
  LinePart part = LinePart::id;
  // A number as rowsplit uses it, and as written before it was cut to 16 bits.
  int64_t value{};
  int64_t wholeValue{};
  // How many: bytes, sequences, options found.
  int64_t count{};
  // How many bytes a text has as written, and how many of them are kept.
  int64_t byteCount{};
  int64_t keptBytes{};
  // A byte counted from 1: in the line where a long line is cut, in the option text.
  int64_t byteNumber{};
  // Bytes of the record, from first to last, and the record size.
  int64_t firstByte{};
  int64_t lastByte{};
  int64_t recordSize{};
  // The record of the data file, counted from 1.
  int64_t record{};
  // A field's kind (a keyword suggested for an unknown one: none when there is none), its
  // display, bit position, length and option width.
  FieldKind kind = FieldKind::none;
  Display display = Display::none;
  int64_t bitPosition{};
  int64_t length{};
  int64_t width{};
  // The byte order of UTF-16 text.
  ByteOrder byteOrder = ByteOrder::littleEndian;
  // Bytes of the file the message quotes, as they are (Shift-JIS): a token, a title, a name, an
  // option text; and a second text: the part of it kept, the option that decides, the width as
  // written, the other field's name, or what was most likely meant (a number, a kind keyword,
  // an option), which the message writes as it is.
  std::string text{};
  std::string otherText{};
};

// The file a finding is about.
enum class FileRole : uint8_t { definition, data };

struct Diagnostic {
  Finding finding = Finding::cannotOpen;
  FileRole file = FileRole::definition;
  // Which of the finding's texts says it (see Reason).
  Reason reason = Reason::none;
  // The line and the byte column it points to, from 1; line 0 for the file as a whole. The
  // column after the last byte of what it points to (a token) is `endColumn`.
  uint64_t line = 0;
  uint64_t column = 0;
  uint64_t endColumn = 0;
  FindingArguments arguments;
  // A note taken as a warning (see CheckOptions::strict).
  bool raisedToWarning = false;
  // An error that means rowsplit cannot list (a refused header, a definition that cannot be
  // opened or read, a data file that cannot be opened): silencing it hides the finding, never
  // the error status.
  bool stopsListing = false;
  // The one fix the finding names, as edits of the file's bytes; empty when it names none, or
  // more than one.
  std::vector<ByteEdit> fix{};

  Severity severity() const {
    return raisedToWarning ? Severity::warning : severityOf(finding, reason);
  }

  // This diagnostic, said for `why`.
  // REQUIRES: the finding's row has a text for `why`.
  Diagnostic because(Reason why) && {
    ROWSPLIT_ASSERT(rowOf(finding).texts.find(why) != nullptr);
    reason = why;
    return std::move(*this);
  }

  // This diagnostic, with `edit` added to its fix.
  Diagnostic fixedBy(ByteEdit edit) && {
    fix.push_back(std::move(edit));
    return std::move(*this);
  }

  // This diagnostic, as one that means rowsplit cannot list.
  Diagnostic stoppingListing() && {
    stopsListing = true;
    return std::move(*this);
  }
};

// A finding about `file` as a whole.
inline Diagnostic fileDiagnostic(Finding finding, FileRole file, FindingArguments arguments = {}) {
  return {finding, file, Reason::none, 0, 0, 0, std::move(arguments)};
}

// A finding at a line and column of the definition file, pointing to `width` bytes.
inline Diagnostic diagnosticAt(Finding finding, uint64_t line, uint64_t column,
                               FindingArguments arguments = {}, uint64_t width = 1) {
  return {finding, FileRole::definition, Reason::none,        line,
          column,  column + width,       std::move(arguments)};
}

// A finding at where `token` stood, pointing to its bytes as written.
inline Diagnostic diagnosticAt(Finding finding, const TokenFacts& token,
                               FindingArguments arguments = {}) {
  size_t width = !token.asWritten.empty() ? token.asWritten.size() : token.read.text().size();
  return diagnosticAt(finding, token.at.line, token.at.column, std::move(arguments),
                      std::max<size_t>(width, 1));
}

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_H_
