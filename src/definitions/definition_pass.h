// The one pass over a definition file that a run makes: it reads the header line, and for every
// field number the parts of the first line that carries it, as the file's pieces arrive. Nothing
// of the file is kept but what those lines give, so that a file of any size, a pipe among them,
// is read in memory bounded by the field count, and in time linear in the file's size.
//
// The results are those of the readers that read from the file's start for each of them:
// RecordDefinition::readHeaderLine, and FieldDefinition::readFieldLine for each number. The pass
// runs those readers side by side over the one stream of bytes, each piece in turn:
// - the header line's reader (a LineTokenReader over kHeaderTokens);
// - the scan for numbered lines (NumberedLineScan), which finds each line's first token;
// - the readers of the field lines' parts (FieldLineReaders), one begun for each line that is
//   the first to carry its number, from where that number ends.
// A number's line counts only if it comes first among the lines that carry it: the search for
// that number would stop there. Numbers are taken from 1 to the field count, or, until the
// header line has been read, from 1 to 2620, with their lines kept aside.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_

#include <cstddef>
#include <cstdint>

#include "base/allocation.h"
#include "definitions/definition_file.h"
#include "definitions/definition_observer.h"
#include "definitions/field_line_readers.h"
#include "definitions/field_table.h"
#include "definitions/line_token_reader.h"
#include "definitions/numbered_line_scan.h"
#include "definitions/record_definition.h"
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
  explicit DefinitionPass(DefinitionFile& file, DefinitionObserver* observer = nullptr);
  DefinitionPass(const DefinitionPass&) = delete;
  DefinitionPass& operator=(const DefinitionPass&) = delete;

  // Reads until the header line's five tokens have been read, or have failed, into
  // `definition`'s id, title, recordSize, reserved and fieldCount, as readHeaderLine would. Reads
  // no further into the file than the piece in which the header line ends.
  Status readHeader(RecordDefinition& definition);

  // Reads on until every field number from 1 to definition.fieldCount has found its first line
  // and read that line's parts, or the file has ended; fills entry i of `table` as
  // readFieldLine(i) would, and gives each of those entries the low byte of definition.csv.
  // With `wholeFile`, reads on to the end of the file whatever it has found.
  // REQUIRES: readHeader() has returned ok for `definition`; table.size() >
  // definition.fieldCount; the entries as constructed.
  Status readFields(const RecordDefinition& definition, FieldTable& table, bool wholeFile = false);

  // True once the pass has read all that rowsplit's own pass reads of the file: the header line,
  // and every field line it looks for read whole, or the file has ended. A pass told to read the
  // whole file reads on from here for its observer alone.
  bool readAsRowsplitDoes() const;

 private:
  static constexpr size_t kMaxFieldNumber = FieldTable::kMaxElements - 1;

  // Takes the next piece of the file; at its end, the pass sees no more bytes.
  void nextPiece();
  // Runs the header line's reader, the scan and the field lines' readers over the current piece,
  // as far as they go.
  Status readPiece();
  // Advances the header line's reader by one read; true when a read was completed.
  bool advanceHeader();
  // Runs the scan over the piece, beginning a reader for each line that is the first of its
  // number.
  Status scanPiece();
  // The scan has found a line that is the first to carry `number`: the line of that field.
  Status beginFieldLine(uint16_t number);
  // True when a line carrying `number` has been found before.
  bool hasLine(uint16_t number) const;
  // Moves the lines found before the field count was known into the table, dropping those that
  // it leaves out.
  void moveEarlyLines();
  bool finished() const;

  DefinitionFile& file_;
  DefinitionObserver* observer_;
  TextPiece piece_;

  RecordDefinition* header_ = nullptr;
  LineTokenReader headerReader_;
  NumberedLineScan scan_;
  FieldLineReaders fieldReaders_;

  // Set once readFields() has been called: the field count is known.
  const RecordDefinition* definition_ = nullptr;
  FieldTable* table_ = nullptr;
  bool wholeFile_ = false;
  // Numbers from 1 to the field count whose line has not been found.
  int unfound_ = 0;
  // Where the lines found go: the table, or, before the field count is known, early_, made for
  // the numbers 1 to 2620 only when the first such line turns up. Entry n is for number n; its
  // number is 0 until its line is found.
  OwnedArray<FieldEntry> early_;
  FieldEntry* entries_ = nullptr;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
