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
    : maxLineLength_(kRecordNumberRoom + kLineEndRoom), maxPieceLength_(kRecordNumberRoom) {
  char separator = definition.csv != 0 ? ',' : ' ';
  size_t recordSize = definition.recordSize > 0 ? static_cast<size_t>(definition.recordSize) : 0;
  for (int i = 1; i <= definition.fieldCount && i < table.size(); ++i) {
    FieldEntry& field = table[static_cast<uint16_t>(i)];
    if (field.number == 0) continue;
    writers_.emplace_back(field, separator, recordSize, tables_);
    mayHoldLineFeeds_ = mayHoldLineFeeds_ || writers_.back().mayHoldLineFeeds();
    maxLineLength_ += writers_.back().room();
    maxPieceLength_ = std::max(maxPieceLength_, writers_.back().room());
  }
}

bool RecordLine::write(int64_t recordNumber, RecordBytes record, DosOutput& out) {
  if (maxLineLength_ <= out.capacity()) {
    // The whole line fits the buffer: every piece goes in place, and is taken at once.
    char* end = writeDecimal(out.reserve(maxLineLength_), recordNumber, 4);
    for (const FieldWriter& writer : writers_) end = writer.write(record, end);
    if (mayHoldLineFeeds_) {
      out.commit(end);
    } else {
      out.commitVerbatim(end);
    }
    return out.endLine();
  }
  out.commitVerbatim(writeDecimal(out.reserve(kRecordNumberRoom), recordNumber, 4));
  for (const FieldWriter& writer : writers_) {
    char* end = writer.write(record, out.reserve(writer.room()));
    if (writer.mayHoldLineFeeds()) {
      out.commit(end);
    } else {
      out.commitVerbatim(end);
    }
  }
  return out.endLine();
}

}  // namespace rowsplit
