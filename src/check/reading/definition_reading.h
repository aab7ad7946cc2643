// One reading of a definition file by the very pass rowsplit makes, with the checker's
// observers, on to the end of the file: the header line and the field table as rowsplit fills
// them, and the facts of the bytes, the tokens and the lines, kept for as long as this lives.
#ifndef ROWSPLIT_CHECK_READING_DEFINITION_READING_H_
#define ROWSPLIT_CHECK_READING_DEFINITION_READING_H_

#include <cstdint>
#include <optional>

#include "check/reading/file_reading.h"
#include "check/reading/limited_source.h"
#include "check/reading/line_facts_observer.h"
#include "check/reading/pass_facts.h"
#include "check/reading/raw_facts.h"
#include "check/reading/source_lines.h"
#include "definitions/definition_load.h"
#include "definitions/field_table.h"
#include "definitions/header_refusal.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"
#include "platform/byte_source.h"

namespace rowsplit {

class DefinitionReading {
 public:
  // Reads `source`, which must outlive this, telling `lines` of the lines as they go by. The
  // source's limit counts only from where rowsplit would stop reading. With `placesInFile`, the
  // facts know the offsets in the file that fixes name (PassFacts).
  DefinitionReading(LimitedSource& source, LineFactsObserver& lines, bool placesInFile = false);
  DefinitionReading(const DefinitionReading&) = delete;
  DefinitionReading& operator=(const DefinitionReading&) = delete;

  // Reads the definition as rowsplit loads it, into `definition`, `table` (when the field count
  // can be used) and `refusal` (once the header is read), then on to the end of the file; the
  // facts are whole when this returns ok. When memory runs out (check/common/check_memory.h),
  // the reading stops where it stands, as a read error of the source. When `data` (if not null)
  // continues the definition's stream (ByteSource::continues), the file ends at its first
  // Ctrl-Z, as it does for rowsplit, and what follows is left unread for the data (dataFollows).
  FileReading read(RecordDefinition& definition, std::optional<FieldTable>& table,
                   HeaderRefusal& refusal, const ByteSource* data = nullptr);

  // True when the data continues the definition's stream: its bytes are those after the text's
  // Ctrl-Z (DataAfterDefinition over file()).
  bool dataFollows() const { return dataFollows_; }
  TextModeFile& file() { return load_.file(); }

  const RawFacts& raw() const { return raw_; }
  const PassFacts& facts() const { return facts_; }
  // The lines of the text, as kept to be shown.
  SourceLines takeSourceLines() { return facts_.takeSourceLines(); }
  // The line of the latest place the pass reported before memory ran out: the line that a
  // memory error names.
  uint64_t lineReached() {
    watch_.resolve();
    return line_;
  }

 private:
  // Passes on to the facts all that the pass reports, and keeps the line reached.
  class PlaceWatch final : public PassObserver {
   public:
    PlaceWatch(PassFacts& facts, uint64_t& line) : facts_(facts), line_(line) {}
    void headerToken(size_t index, const TokenRead& read, uint64_t at) override;
    void headerRead(const RecordDefinition& definition) override;
    void candidateLine(uint64_t at, const TokenRead& number, bool firstOfNumber) override;
    void fieldToken(int16_t number, size_t index, const TokenRead& read, uint64_t at) override;
    void longLine(uint64_t at) override;
    void textPiece(uint64_t offset, std::string_view piece) override;

    // Puts the line of the latest place reported into the line reached.
    void resolve();

   private:
    void notePlace(uint64_t at);
    PassFacts& facts_;
    uint64_t& line_;
    uint64_t place_ = 0;
    bool placed_ = false;
  };

  // Passes the raw bytes to the raw facts, and to the pass facts for the offsets of tokens.
  class RawWatch final : public RawBytesObserver {
   public:
    RawWatch(RawFacts& raw, PassFacts& facts) : raw_(raw), facts_(facts) {}
    void textBytes(std::string_view raw) override;
    void bytesAfterEnd(std::string_view raw) override { raw_.bytesAfterEnd(raw); }

   private:
    RawFacts& raw_;
    PassFacts& facts_;
  };

  LimitedSource& source_;
  bool dataFollows_ = false;
  uint64_t line_ = 1;
  RawFacts raw_;
  PassFacts facts_;
  PlaceWatch watch_;
  RawWatch rawWatch_;
  DefinitionLoad load_;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_READING_DEFINITION_READING_H_
