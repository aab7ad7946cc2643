// Arbitrary bytes as a definition file, read as a run reads it: the header line, then the field
// lines of every number up to the field count it gives, capped at the field table's limit.
// Checks that reading all field lines in one pass agrees with looking each number up on its own,
// and that every entry keeps its areas zero-terminated.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "definitions/definition_file.h"
#include "definitions/field_lines.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"

#ifdef NDEBUG
#error "The fuzz targets check the contracts (platform/contract.h): build them without NDEBUG."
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto file = rowsplit::DefinitionFile::fromBytes(
      std::string_view(reinterpret_cast<const char*>(data), size));
  rowsplit::RecordDefinition definition;
  definition.readHeaderLine(file);
  check(definition.title.back() == '\0', "title not zero-terminated");
  int fieldCount = std::clamp<int>(definition.fieldCount, 0,
                                   static_cast<int>(rowsplit::FieldTable::kMaxElements) - 1);
  definition.fieldCount = static_cast<int16_t>(fieldCount);
  definition.csv = size % 2;

  auto table = rowsplit::FieldTable::create(static_cast<uint16_t>(fieldCount + 1));
  check(table.has_value(), "field table not made");
  definition.fields = table->first();
  rowsplit::readFieldLines(file, definition, *table);

  for (int i = 1; i <= fieldCount; ++i) {
    const rowsplit::FieldEntry& entry = (*table)[static_cast<uint16_t>(i)];
    check(entry.number == 0 || entry.number == i, "entry holds another field's number");
    check(entry.name.back() == '\0', "name not zero-terminated");
    if (i > kRescannedFields) continue;
    rowsplit::FieldEntry alone;
    alone.readFieldLine(file, static_cast<int16_t>(i));
    alone.csv = static_cast<uint8_t>(definition.csv);
    check(sameDefinition(entry, alone), "one pass and lookup disagree");
  }
  return 0;
}
