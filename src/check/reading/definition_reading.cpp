#include "check/reading/definition_reading.h"

#include "check/common/check_memory.h"
#include "definitions/definition_pass.h"
#include "definitions/text_mode_file.h"

namespace rowsplit {

namespace {

FileReading readingOf(DefinitionLoad::Status status) {
  switch (status) {
    case DefinitionLoad::Status::ok:
      break;
    case DefinitionLoad::Status::cannotOpen:
      return FileReading::cannotOpen;
    case DefinitionLoad::Status::readError:
      return FileReading::readError;
    case DefinitionLoad::Status::noMemory:
      return FileReading::noMemory;
  }
  return FileReading::ok;
}

}  // namespace

void DefinitionReading::PlaceWatch::headerToken(size_t index, const TokenRead& read, uint64_t at) {
  facts_.headerToken(index, read, at);
  notePlace(at);
}

void DefinitionReading::PlaceWatch::headerRead(const RecordDefinition& definition) {
  facts_.headerRead(definition);
}

void DefinitionReading::PlaceWatch::candidateLine(uint64_t at, const TokenRead& number,
                                                  bool firstOfNumber) {
  notePlace(at);
  facts_.candidateLine(at, number, firstOfNumber);
}

void DefinitionReading::PlaceWatch::fieldToken(int16_t number, size_t index, const TokenRead& read,
                                               uint64_t at) {
  notePlace(at);
  facts_.fieldToken(number, index, read, at);
}

void DefinitionReading::PlaceWatch::longLine(uint64_t at) {
  notePlace(at);
  facts_.longLine(at);
}

void DefinitionReading::PlaceWatch::textPiece(uint64_t offset, std::string_view piece) {
  resolve();
  facts_.textPiece(offset, piece);
}

void DefinitionReading::PlaceWatch::notePlace(uint64_t at) {
  if (memoryRanOut()) return;
  // Its line is worked out only when asked for, or before the piece it is in goes.
  place_ = at;
  placed_ = true;
}

void DefinitionReading::PlaceWatch::resolve() {
  if (placed_) line_ = facts_.positionOf(place_).line;
  placed_ = false;
}

void DefinitionReading::RawWatch::textBytes(std::string_view raw) {
  uint64_t before = raw_.carriageReturns();
  raw_.textBytes(raw);
  facts_.rawText(raw, raw_.carriageReturns() != before);
}

DefinitionReading::DefinitionReading(LimitedSource& source, LineFactsObserver& lines,
                                     bool placesInFile)
    : source_(source),
      facts_(lines, placesInFile),
      watch_(facts_, line_),
      rawWatch_(raw_, facts_),
      load_(source, &watch_, &rawWatch_) {
  source_.countAfter(load_.pass());
}

FileReading DefinitionReading::read(RecordDefinition& definition, std::optional<FieldTable>& table,
                                    HeaderRefusal& refusal, const ByteSource* data) {
  FileReading reading = readingOf(load_.loadHeader(definition, table));
  // Once the definition is open, a stream read once tells whether the data goes on in it.
  dataFollows_ =
      reading != FileReading::cannotOpen && data != nullptr && data->continues(source_.source());
  if (reading != FileReading::ok) return reading;
  refusal = load_.refusal();
  // rowsplit refuses such a header before it reads a field line.
  if (refusal != HeaderRefusal::none) source_.startCounting();
  if (table) {
    reading = readingOf(load_.loadFields(definition, *table, true));
    if (reading != FileReading::ok) return reading;
  }
  watch_.resolve();
  TextModeFile& file = load_.file();
  // The rest of the text, which a refused field count leaves unread, still goes to the facts
  // piece by piece; and what follows a Ctrl-Z is read for the raw facts alone, unless it is
  // the data's.
  for (std::string_view piece; !(piece = file.next()).empty();) {
    facts_.textPiece(facts_.textEnd(), piece);
  }
  if (file.readError()) return FileReading::readError;
  if (!dataFollows_) file.readPastText();
  facts_.finish();
  raw_.finish();
  return FileReading::ok;
}

}  // namespace rowsplit
