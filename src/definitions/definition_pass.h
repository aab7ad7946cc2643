// The one pass over a definition file that a run makes: it reads the header line, and for every
// field number the parts of the first line that carries it, as the file's pieces arrive. Nothing
// of the file is kept but what those lines give, so that a file of any size, a pipe among them,
// is read in memory bounded by the field count, and in time linear in the file's size.
//
// The results are those of the readers that read from the file's start for each of them:
// RecordDefinition::readHeaderLine, and FieldDefinition::readFieldLine for each number. The pass
// runs those readers side by side over the one stream of bytes, as cursors:
// - the header line's reader (a LineTokenReader over kHeaderTokens);
// - the scan for numbered lines (NumberedLineScan), which finds each line's first token;
// - the readers of the field lines' parts (FieldLineReaders), one begun for each line that is
//   the first to carry its number, where that number ends.
//
// One invariant drives them all: every cursor that waits is held in one ReadSchedule at the key
// of the place it reads from next (that place, then its rank: the scan, the header line's reader,
// the field lines' readers by step), and a read is made only while it comes before every key
// held. So readers of field lines that come to one key, which would read the same bytes the same
// way from there, meet there before either reads on: the one put there last joins the other, and
// the group reads once for all its members, however many lines run into one another.
//
// The one read that keeps no turn is the scan's pass over the rest of a line, which meets no
// cursor and begins none. When the scan finds a field's line, that line's reader reads first,
// as far as the 254 bytes the pass can take and the least key held; when its parts stopped at
// the line feed, as they do on almost every line, the scan goes on from there without reading
// the line again. A reader takes at most those 254 bytes out of turn: the pass stays linear.
//
// Take "1 T 8 0 2", then "1" followed by 300 blanks and "2B C 0 1 0". The scan reads the number
// 1, and field 1's reader reads first, from the first blank, as far as the scan's pass can go:
// 254 bytes on, inside the blanks, where it waits in the middle of its name. The scan passes over
// those bytes and reads its cut as a new line: it finds the number 2, and begins field 2's
// reader at "B", which waits behind field 1's. Field 1's reader reads the rest of the blanks and
// the word "2B" as its name, and waits before " C" to read the kind word. Field 2's reader reads
// "B" and comes to that key, the same place in the same step: it joins field 1's reader, and
// from there the kind word, the three numbers and the option text are read once, for both.
//
// A number's line counts only if it comes first among the lines that carry it: the search for
// that number would stop there. Numbers are taken from 1 to the field count; while the header
// line is read, its count unknown, from 1 to 2620, their lines kept aside. Once every number has
// its line, the scan leaves the schedule, unless the pass reads the whole text for its observer.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_

#include <cstddef>
#include <cstdint>

#include "base/allocation.h"
#include "definitions/field_line_readers.h"
#include "definitions/field_table.h"
#include "definitions/line_token_reader.h"
#include "definitions/numbered_line_scan.h"
#include "definitions/pass_observer.h"
#include "definitions/read_schedule.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"
#include "definitions/text_piece.h"

namespace rowsplit {

class DefinitionPass {
 public:
  enum class Status {
    ok,
    readError,  // the file could not be read to its end
    noMemory,   // memory for the readers of field lines could not be had
  };

  // A pass over `file`, telling `observer` (when not null) what it reads. Both must outlive
  // the pass.
  explicit DefinitionPass(TextModeFile& file, PassObserver* observer = nullptr);
  DefinitionPass(const DefinitionPass&) = delete;
  DefinitionPass& operator=(const DefinitionPass&) = delete;

  // Reads until the header line's five tokens have been read, or have failed, into
  // `definition`'s id, title, recordSize, reserved and fieldCount, as readHeaderLine would. Reads
  // no further into the file than the piece in which the header line ends.
  Status readHeader(RecordDefinition& definition);

  // Reads on until every field number from 1 to definition.fieldCount has found its first line
  // and read that line's parts, or the file has ended; fills entry i of `table` as
  // readFieldLine(i) would, and gives each of those entries the low byte of definition.csv.
  // With `wholeText`, the scan reads on to the end of the text, for the observer.
  // REQUIRES: readHeader() has returned ok for `definition`; table.size() >
  // definition.fieldCount; the entries as constructed.
  Status readFields(const RecordDefinition& definition, FieldTable& table, bool wholeText = false);

  // True once the pass has read all that rowsplit's own pass reads of the file: the header line,
  // and every field line it looks for read whole, or the file has ended. A pass told to read the
  // whole text reads on from here for its observer alone.
  bool readAsRowsplitDoes() const;

 private:
  using Cursor = ReadSchedule::Cursor;
  static constexpr size_t kMaxFieldNumber = FieldTable::kMaxElements - 1;
  // The cursors' numbers in the schedule, and their ranks.
  static constexpr Cursor kScan = 0;
  static constexpr Cursor kHeader = 1;
  static constexpr Cursor kFirstGroup = 2;
  static constexpr unsigned kScanRank = 0;
  static constexpr unsigned kHeaderRank = 1;
  static constexpr unsigned kFieldRank = 8;
  static_assert(kHeaderRank + kHeaderTokens.size() <= kFieldRank &&
                kFieldRank + kFieldTokens.size() <= ReadSchedule::kRanks);
  static_assert(kFirstGroup + FieldLineReaders::kInlineGroups <= ReadSchedule::kInlineCursors);

  // Takes the next piece of the text; at its end, the pass sees no more bytes.
  void nextPiece();
  // Runs the cursors over the current piece, least key first, until none is left to read in it,
  // or, with `untilHeaderRead`, the header line's reader has read its last token.
  Status runPiece(bool untilHeaderRead);
  // Each runs its cursor's reads while it stays the least, then puts it back in the schedule,
  // unless it is done. runHeader() is true when the header line has been read.
  bool runHeader();
  Status runScan();
  void runGroup(FieldLineReaders::Group group);
  // Puts the group back at `key`, that of its next read, where it may join another.
  void putGroup(FieldLineReaders::Group group, uint64_t key);
  uint64_t headerKey() const;
  uint64_t scanKey() const;
  uint64_t groupKey(FieldLineReaders::Group group) const;
  static uint64_t keyOf(const LineTokenReader& fieldLineReader) {
    return ReadSchedule::key(fieldLineReader.position(),
                             kFieldRank + static_cast<unsigned>(fieldLineReader.step()));
  }

  // The scan has read a line's first token.
  Status lineFound();
  // The scan has found a line that is the first to carry `number`: the line of that field.
  Status beginFieldLine(uint16_t number);
  // Begins the reader of field `number`'s line where the scan stands, and reads it ahead of the
  // scan's pass over the line, as far as that pass can go and while it comes before every key
  // held.
  FieldLineReaders::Read readLineAtOnce(uint16_t number);
  // True when a line carrying `number` has been found before.
  bool hasLine(uint16_t number) const;
  // Every number the pass looks for has its line, and the scan is not told to read on.
  bool scanHasNoMoreToFind() const;
  // Moves the lines found before the field count was known into the table, dropping those that
  // it leaves out.
  void moveEarlyLines();

  TextModeFile& file_;
  PassObserver* observer_;
  TextPiece piece_;
  ReadSchedule schedule_;

  RecordDefinition* header_ = nullptr;
  LineTokenReader headerReader_;
  NumberedLineScan scan_;
  // The scan is in the schedule (or reading): it has not ended, nor left with no more to find.
  bool scanScheduled_ = true;
  FieldLineReaders fieldReaders_;

  // Set once readFields() has been called: the field count is known.
  const RecordDefinition* definition_ = nullptr;
  FieldTable* table_ = nullptr;
  bool wholeText_ = false;
  // Numbers from 1 to the field count whose line has not been found.
  int unfound_ = 0;
  // The numbers whose lines are looked for: 1 to the field count, or all that the table may hold
  // while it is not known.
  int range_ = static_cast<int>(kMaxFieldNumber);
  // Where the lines found go: the table, or, before the field count is known, early_, made for
  // the numbers 1 to 2620 only when the first such line turns up. Entry n is for number n; its
  // number is 0 until its line is found.
  OwnedArray<FieldEntry> early_;
  FieldEntry* entries_ = nullptr;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
