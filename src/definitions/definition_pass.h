// The one pass over a definition file that a run makes: it reads the header line, and for every
// field number the parts of the first line that carries it, as the file's pieces arrive. Nothing
// of the file is kept but what those lines give, so that a file of any size, a pipe among them,
// is read in memory bounded by the field count, and in time linear in the file's size.
//
// The results are those of the readers that read from the file's start for each of them:
// RecordDefinition::readHeaderLine, and FieldDefinition::readFieldLine for each number. The
// pass runs those readers side by side over the one stream of bytes: the scan for numbered
// lines, the header line's reader, and a reader of each found line's parts from where its number
// ends. Readers that have come to the same place in the same step of their line go on as one.
#ifndef ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
#define ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/allocation.h"
#include "definitions/definition_file.h"
#include "definitions/definition_observer.h"
#include "definitions/definition_read.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"

namespace rowsplit {

class DefinitionPass {
 public:
  enum class Status {
    ok,
    readError,  // the file could not be read to its end
    noMemory,   // memory for the readers of field lines, or the observer's, could not be had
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
  // Readers of one line's tokens that stand at the same place in the same step: the header
  // line's reader, or the readers of the parts of the field lines whose numbers are its members.
  struct Group {
    bool header = false;
    bool done = false;
    bool fresh = false;  // its read has not been fed yet
    uint8_t step = 0;    // index of its token in kHeaderTokens or kFieldTokens
    uint16_t first = 0;  // field numbers, linked through nextMember_
    uint16_t last = 0;
    ReadConditions conditions;
    uint64_t position = 0;  // of the next byte it reads
    uint64_t readStart = 0;
    DefinitionRead read;
  };
  enum class ScanStep : uint8_t { headerLine, number, line, done };
  static constexpr size_t kMaxFieldNumber = FieldTable::kMaxElements - 1;

  // Takes the next piece of the file; at its end, the pass sees no more bytes.
  void nextPiece();
  // Runs the scan and then every reader over the current piece, as far as they go.
  Status processPiece();
  Status runScan();
  // Advances `group` by one read (or to the end of the piece); true when a read completed.
  bool advance(Group& group);
  // Joins the readers of field lines that stand at the same place in the same step.
  void mergeGroups();
  // Begins the group's next read, taking at once every read that fails without reading.
  void startStep(Group& group);
  void takeRead(Group& group);
  Status spawn(int16_t number);
  FieldDefinition& target(uint16_t number);
  bool found(uint16_t number);
  void transferEarlyEntries();
  // Feeds `read`, which has taken the text up to `position`, from the current piece.
  size_t feedFromPiece(DefinitionRead& read, uint64_t position);
  bool finished() const;
  // The place of `offset`, which is in the current piece, at its end, or in a token that began
  // in an earlier piece.
  TextPosition positionOf(uint64_t offset) const;
  // Where the group's read found its token's first byte, or where it stands if it took none.
  static uint64_t tokenStart(const Group& group);
  void indexPieceLines();

  DefinitionFile& file_;
  DefinitionObserver* observer_;

  std::string_view piece_;
  uint64_t pieceStart_ = 0;  // offset of the piece in the text
  bool atEnd_ = false;       // no piece follows the current one
  bool started_ = false;
  // Lengths of the whitespace and of the other bytes that begin the piece, found once for all
  // readers that stand at the piece's start; npos until asked for.
  size_t leadingWhitespace_ = SIZE_MAX;
  size_t leadingOther_ = SIZE_MAX;

  // The scan for numbered lines: the header line first, then a number and the rest of its line.
  ScanStep scanStep_ = ScanStep::headerLine;
  DefinitionRead scanRead_;
  uint64_t scanPosition_ = 0;
  uint64_t scanReadStart_ = 0;

  RecordDefinition* header_ = nullptr;
  bool headerKnown_ = false;
  const RecordDefinition* definition_ = nullptr;
  FieldTable* table_ = nullptr;
  bool wholeFile_ = false;
  // Numbers from 1 to the field count not yet found.
  int unfound_ = 0;
  // Field lines found before the header line's field count is known, for the numbers 1 to 2620
  // that it may allow; made only when such a line turns up.
  OwnedArray<FieldEntry> early_;

  Group headerGroup_;
  // The readers of field lines' parts under way; groups_ holds groupCount_ of them.
  OwnedArray<Group> groups_;
  size_t groupCount_ = 0;
  size_t groupCapacity_ = 0;
  uint16_t nextMember_[FieldTable::kMaxElements];

  // For the observer: lines before the piece, where the line around the piece's start began,
  // and the offsets of the piece's line feeds.
  uint64_t linesBeforePiece_ = 0;
  uint64_t lineStartBeforePiece_ = 0;
  OwnedArray<uint16_t> lineFeeds_;
  size_t lineFeedCount_ = 0;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_DEFINITIONS_DEFINITION_PASS_H_
