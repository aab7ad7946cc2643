// Arbitrary bytes as a definition file, read as a run reads it, in one pass over pieces of a
// size the input chooses: the header line, then the field lines of every number up to the field
// count it gives, where the field table allows that count. Checks that the pass reads the same
// header line as the reader from the file's start, that it fills every field as looking that
// number up on its own does, and that every entry keeps its areas zero-terminated.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "definitions/definition_pass.h"
#include "definitions/definition_reader.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"
#include "support/definition_text.h"
#include "support/memory_source.h"

#ifdef NDEBUG
#error "The fuzz targets check the contracts (base/contract.h): build them without NDEBUG."
#endif

namespace {

using rowsplit::FieldDefinition;

// Looking a number up on its own rescans the file; beyond these the check would cost too much.
constexpr int kRescannedFields = 24;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "definition_fuzzer: %s\n", what);
  std::abort();
}

bool sameDefinition(const FieldDefinition& a, const FieldDefinition& b) {
  return a.number == b.number && a.name == b.name && a.kind == b.kind && a.display == b.display &&
         a.width == b.width && a.csv == b.csv && a.length == b.length && a.offset == b.offset &&
         a.bitPosition == b.bitPosition;
}

bool sameHeader(const rowsplit::RecordDefinition& a, const rowsplit::RecordDefinition& b) {
  return a.id == b.id && a.title == b.title && a.recordSize == b.recordSize &&
         a.reserved == b.reserved && a.fieldCount == b.fieldCount;
}

}  // namespace

// Input: one byte choosing the pieces in which the file arrives, then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static constexpr size_t kPieces[] = {SIZE_MAX, 1, 2, 3, 7, 64, 255, 4096};
  size_t pieceSize = kPieces[data[0] % std::size(kPieces)];
  std::string_view raw(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string text = rowsplit::testing::definitionText(raw);

  rowsplit::RecordDefinition expected;
  rowsplit::DefinitionReader header(text);
  expected.readHeaderLine(header);
  check(expected.title.back() == '\0', "title not zero-terminated");

  rowsplit::testing::MemorySource source(raw, pieceSize);
  check(source.open(), "memory source not opened");
  rowsplit::TextModeFile file(source);
  rowsplit::DefinitionPass pass(file);
  rowsplit::RecordDefinition definition;
  check(pass.readHeader(definition) == rowsplit::DefinitionPass::Status::ok, "header not read");
  check(sameHeader(definition, expected), "the pass and the reader read other headers");

  // Field counts beyond the table's limit are refused before any field line is read.
  int fieldCount = definition.fieldCount;
  if (fieldCount < 0 || fieldCount >= static_cast<int>(rowsplit::FieldTable::kMaxElements)) {
    return 0;
  }
  definition.csv = size % 2;
  auto table = rowsplit::FieldTable::create(static_cast<uint16_t>(fieldCount + 1));
  check(table.has_value(), "field table not made");
  definition.fields = table->first();
  check(pass.readFields(definition, *table) == rowsplit::DefinitionPass::Status::ok,
        "field lines not read");

  for (int i = 1; i <= fieldCount; ++i) {
    const rowsplit::FieldEntry& entry = (*table)[static_cast<uint16_t>(i)];
    check(entry.number == 0 || entry.number == i, "entry holds another field's number");
    check(entry.name.back() == '\0', "name not zero-terminated");
    if (i > kRescannedFields) continue;
    rowsplit::FieldEntry alone;
    alone.readFieldLine(rowsplit::DefinitionReader(text), static_cast<int16_t>(i));
    alone.csv = static_cast<uint8_t>(definition.csv);
    check(sameDefinition(entry, alone), "one pass and lookup disagree");
  }
  return 0;
}
