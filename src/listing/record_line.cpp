#include "listing/record_line.h"

#include <algorithm>

#include "base/contract.h"

namespace rowsplit {

namespace {

constexpr size_t kRecordNumberRoom = RecordNumberText::kRoom;
constexpr size_t kLineEndRoom = 2;

}  // namespace

RecordLine::RecordLine(const RecordDefinition& definition, FieldTable& table)
    : maxLineLength_(kRecordNumberRoom + kLineEndRoom), maxPieceLength_(kRecordNumberRoom) {
  char separator = definition.csv != 0 ? ',' : ' ';
  size_t recordSize = definition.recordSize > 0 ? static_cast<size_t>(definition.recordSize) : 0;
  size_t listed = 0;
  for (int i = 1; i <= definition.fieldCount && i < table.size(); ++i) {
    if (table[static_cast<uint16_t>(i)].number != 0) ++listed;
  }
  if (listed == 0) return;
  writers_ = allocateArray<FieldWriter>(listed);
  if (writers_ == nullptr) return;
  for (int i = 1; i <= definition.fieldCount && i < table.size(); ++i) {
    FieldEntry& field = table[static_cast<uint16_t>(i)];
    if (field.number == 0) continue;
    FieldWriter& writer = writers_[writerCount_++];
    writer = FieldWriter(field, separator, recordSize, tables_);
    mayHoldLineFeeds_ = mayHoldLineFeeds_ || writer.mayHoldLineFeeds();
    maxLineLength_ += writer.room();
    maxPieceLength_ = std::max(maxPieceLength_, writer.room());
  }
}

bool RecordLine::write(int64_t recordNumber, RecordBytes record, DosOutput& out) {
  if (maxLineLength_ <= out.capacity()) {
    // The whole line fits the buffer: every piece goes in place, and is taken at once.
    char* end = number_.write(recordNumber, out.reserve(maxLineLength_));
    for (size_t i = 0; i < writerCount_; ++i) {
      const FieldWriter& writer = writers_[i];
      char* start = end;
      end = writer.write(record, start);
      ROWSPLIT_ASSERT(end >= start && static_cast<size_t>(end - start) <= writer.room());
    }
    if (mayHoldLineFeeds_) {
      out.commit(end);
    } else {
      out.commitVerbatim(end);
    }
    out.keepLine();
    return !out.failed();
  }
  out.commitVerbatim(number_.write(recordNumber, out.reserve(kRecordNumberRoom)));
  for (size_t i = 0; i < writerCount_; ++i) {
    const FieldWriter& writer = writers_[i];
    char* start = out.reserve(writer.room());
    char* end = writer.write(record, start);
    ROWSPLIT_ASSERT(end >= start && static_cast<size_t>(end - start) <= writer.room());
    if (writer.mayHoldLineFeeds()) {
      out.commit(end);
    } else {
      out.commitVerbatim(end);
    }
  }
  out.keepLine();
  return !out.failed();
}

}  // namespace rowsplit
