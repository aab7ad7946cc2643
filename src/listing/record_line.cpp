#include "listing/record_line.h"

#include <algorithm>
#include <new>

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
  // Entries 1 to `last`.
  int last = std::min<int>(definition.fieldCount, table.size() - 1);
  size_t listed = 0;
  for (int i = 1; i <= last; ++i) {
    if (table[static_cast<uint16_t>(i)].number != 0) ++listed;
  }
  if (listed == 0) return;
  // Each writer is made in its place, once.
  writers_ = allocateStorage<FieldWriter>(listed);
  if (writers_ == nullptr) {
    ready_ = false;
    return;
  }
  // Counted in locals, which the writers' stores cannot reach, and kept at the end.
  size_t count = 0;
  bool mayHoldLineFeeds = false;
  size_t lineLength = maxLineLength_;
  size_t pieceLength = maxPieceLength_;
  for (int i = 1; i <= last; ++i) {
    FieldEntry& field = table[static_cast<uint16_t>(i)];
    if (field.number == 0) continue;
    FieldWriter* writer = &writers_[count];
    // After the first, each writer is made from the one before it, which most fields of a wide
    // definition share their format with.
    if (count == 0) {
      ::new (static_cast<void*>(writer)) FieldWriter(field, separator, recordSize, tables_);
    } else {
      ::new (static_cast<void*>(writer))
          FieldWriter(FieldWriter::after(writer[-1], field, tables_));
    }
    ++count;
    mayHoldLineFeeds = mayHoldLineFeeds || writer->mayHoldLineFeeds();
    lineLength += writer->room();
    pieceLength = std::max(pieceLength, writer->room());
  }
  writerCount_ = count;
  mayHoldLineFeeds_ = mayHoldLineFeeds;
  maxLineLength_ = lineLength;
  maxPieceLength_ = pieceLength;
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
