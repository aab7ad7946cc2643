#include "definitions/numbered_line_scan.h"

#include "definitions/line_tokens.h"

namespace rowsplit {

NumberedLineScan::NumberedLineScan() { begin(Step::headerLine, ReadKind::line, kLineArea); }

void NumberedLineScan::begin(Step step, ReadKind kind, size_t capacity) {
  step_ = step;
  read_.restart(kind, capacity);
  readStart_ = position_;
}

void NumberedLineScan::lineEndsAt(uint64_t end) {
  // The rest of the line is read into a line area: at most kLineArea - 1 bytes, the line feed
  // among them.
  if (step_ != Step::numberFound || end <= position_ || end - position_ > kLineArea - 1) return;
  position_ = end;
  begin(Step::number, ReadKind::number);
}

NumberedLineScan::Read NumberedLineScan::readOn(TextPiece& piece, PassObserver* observer) {
  // The number found stays readable until the next read begins.
  if (step_ == Step::numberFound) begin(Step::line, ReadKind::line, kLineArea);
  switch (step_) {
    case Step::ended:
      return Read::ended;
    case Step::number:
      // A line whose first token is no number, or that meets the end of the file, is passed
      // over all the same: the search clears its conditions and goes on.
      if (!piece.feed(read_, position_)) return Read::waiting;
      step_ = Step::numberFound;
      return Read::found;
    case Step::headerLine:
    case Step::line:
    case Step::numberFound:  // begun above
      if (!piece.feed(read_, position_)) return Read::waiting;
      if (observer != nullptr && read_.cutShort()) observer->longLine(position_);
      if (read_.anyCondition()) {
        step_ = Step::ended;
        return Read::ended;
      }
      begin(Step::number, ReadKind::number);
      return Read::passedOver;
  }
  return Read::ended;
}

}  // namespace rowsplit
