// The record line: the record number right-aligned in four positions, then for every listed
// field a separator ("," in CSV mode, a blank otherwise) and the field's text.
#ifndef ROWSPLIT_LISTING_RECORD_LINE_H_
#define ROWSPLIT_LISTING_RECORD_LINE_H_

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/allocation.h"
#include "base/dos_output.h"
#include "definitions/field_definition.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "fieldtext/field_writer.h"
#include "listing/record_number.h"

namespace rowsplit {

class RecordLine {
 public:
  // Lists the entries 1 to definition.fieldCount of `table` whose number is not 0, in that order,
  // for records of definition.recordSize bytes. The entries are written to (a CHAR field's width
  // becomes its length) and must outlive this. See ready().
  RecordLine(const RecordDefinition& definition, FieldTable& table);

  // False when the memory for the line's fields could not be had, however many they are; nothing
  // else may be asked of the line then.
  bool ready() const { return ready_; }

  RecordLine(const RecordLine&) = delete;
  RecordLine& operator=(const RecordLine&) = delete;

  // The most bytes one line can take, and the most that one field (with its separator) can.
  size_t maxLineLength() const { return maxLineLength_; }
  size_t maxPieceLength() const { return maxPieceLength_; }

  // Writes the line of `record` numbered `recordNumber`, ends it and keeps it for
  // out.handOverLines(). Returns false when the output has failed.
  // REQUIRES: record.size() is the record size (each field's writer checks it).
  bool write(int64_t recordNumber, RecordBytes record, DosOutput& out);

 private:
  ByteTextTables tables_;
  // One writer per listed field, in their order, each made in its place.
  OwnedArray<FieldWriter> writers_;
  size_t writerCount_ = 0;
  RecordNumberText number_;
  size_t maxLineLength_;
  size_t maxPieceLength_;
  bool mayHoldLineFeeds_ = false;
  bool ready_ = true;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_LISTING_RECORD_LINE_H_
