#include "listing/record_line.h"

#include <algorithm>

#include "fieldtext/number_text.h"

namespace rowsplit {

namespace {

// A record number of up to 19 digits and its sign, and the line end.
constexpr size_t kRecordNumberRoom = 24;
constexpr size_t kLineEndRoom = 2;

}  // namespace

RecordLine::RecordLine(const RecordDefinition& definition, FieldTable& table)
    : separator_(definition.csv != 0 ? ',' : ' '),
      maxLineLength_(kRecordNumberRoom + kLineEndRoom),
      maxPieceLength_(kRecordNumberRoom) {
  for (int i = 1; i <= definition.fieldCount && i < table.size(); ++i) {
    FieldEntry& field = table[static_cast<uint16_t>(i)];
    if (field.number == 0) continue;
    size_t room = 1 + field.maxTextLength();
    listed_.push_back({&field, room, field.mayHoldLineFeeds()});
    maxLineLength_ += room;
    maxPieceLength_ = std::max(maxPieceLength_, room);
  }
}

bool RecordLine::write(int64_t recordNumber, RecordBytes record, DosOutput& out) {
  out.commitVerbatim(writeDecimal(out.reserve(kRecordNumberRoom), recordNumber, 4));
  for (const Listed& piece : listed_) {
    char* text = out.reserve(piece.room);
    *text++ = separator_;
    char* end = piece.field->appendText(record, text);
    if (piece.mayHoldLineFeeds) {
      out.commit(end);
    } else {
      out.commitVerbatim(end);
    }
  }
  return out.endLine();
}

}  // namespace rowsplit
