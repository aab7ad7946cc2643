// The field formatter per kind and display: one field's text for each of a run of records.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "definitions/field_definition.h"
#include "fieldtext/field_writer.h"

namespace rowsplit {
namespace {

// Room for the longest field measured: 48 bytes from offset 8 end at 56.
constexpr size_t kRecordSize = 64;
constexpr size_t kRecords = 1024;

// The seed is fixed, so every benchmark and every run formats the same bytes and timings stay
// comparable.
std::vector<uint8_t> randomRecords() {
  std::mt19937 random(42);
  std::vector<uint8_t> bytes(kRecordSize * kRecords);
  // Each draw is 32 bits wide; the cast keeps its low 8.
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  return bytes;
}

FieldDefinition makeField(FieldKind kind, Display display, uint16_t length, uint16_t bitPosition) {
  FieldDefinition field;
  field.number = 1;
  field.kind = kind;
  field.display = display;
  field.offset = 8;
  field.length = length;
  field.bitPosition = bitPosition;
  return field;
}

// The text of one field, as the record loop makes it, for every record in turn.
void formatField(benchmark::State& state, FieldKind kind, Display display, uint16_t length,
                 uint16_t bitPosition) {
  // Everything up to the loop is setup outside the timing: the records, the writer and a buffer of
  // writer.room() characters that each pass overwrites.
  std::vector<uint8_t> records = randomRecords();
  FieldDefinition field = makeField(kind, display, length, bitPosition);
  ByteTextTables tables;
  FieldWriter writer(field, ' ', kRecordSize, tables);
  std::vector<char> text(writer.room());
  size_t record = 0;
  for (auto _ : state) {
    RecordBytes bytes(records.data() + record * kRecordSize, kRecordSize);
    // Keeping the result and declaring memory clobbered stops the compiler from dropping the
    // writes into `text`, which nothing here reads.
    benchmark::DoNotOptimize(writer.write(bytes, text.data()));
    benchmark::ClobberMemory();
    // After record 1023 comes record 0 again, so the 65536 bytes serve any number of iterations.
    record = (record + 1) % kRecords;
  }
  // One iteration is one field text, so the reported rate is fields per second.
  state.SetItemsProcessed(state.iterations());
}

// The last two arguments are length and bit position. Under Display::none the label names the form
// expected by default: signed for INT8, hex for CHAR.
BENCHMARK_CAPTURE(formatField, Int8Signed, FieldKind::INT8, Display::none, 1, 0);
BENCHMARK_CAPTURE(formatField, Int8Hex, FieldKind::INT8, Display::hex, 1, 0);
BENCHMARK_CAPTURE(formatField, Int8Unsigned, FieldKind::INT8, Display::unsigned_, 1, 0);
BENCHMARK_CAPTURE(formatField, Int16Signed, FieldKind::INT16, Display::signed_, 2, 0);
BENCHMARK_CAPTURE(formatField, Int16Hex, FieldKind::INT16, Display::hex, 2, 0);
BENCHMARK_CAPTURE(formatField, Int16Unsigned, FieldKind::INT16, Display::unsigned_, 2, 0);
BENCHMARK_CAPTURE(formatField, Int32Signed, FieldKind::INT32, Display::none, 4, 0);
BENCHMARK_CAPTURE(formatField, Int32Hex, FieldKind::INT32, Display::hex, 4, 0);
BENCHMARK_CAPTURE(formatField, Int32Unsigned, FieldKind::INT32, Display::unsigned_, 4, 0);
BENCHMARK_CAPTURE(formatField, BitInOneByte, FieldKind::BIT, Display::none, 3, 7);
// Sixteen bits from bit 3 touch three bytes.
BENCHMARK_CAPTURE(formatField, BitAcrossBytes, FieldKind::BIT, Display::unsigned_, 16, 3);
BENCHMARK_CAPTURE(formatField, BitHex, FieldKind::BIT, Display::hex, 9, 4);
BENCHMARK_CAPTURE(formatField, FloatHex, FieldKind::FLOAT, Display::hex, 4, 0);
BENCHMARK_CAPTURE(formatField, FloatFixed, FieldKind::FLOAT, Display::none, 4, 0);
BENCHMARK_CAPTURE(formatField, Char12Chars, FieldKind::CHAR, Display::chars, 12, 0);
BENCHMARK_CAPTURE(formatField, Char12Hex, FieldKind::CHAR, Display::none, 12, 0);
BENCHMARK_CAPTURE(formatField, Char48Hex, FieldKind::CHAR, Display::hex, 48, 0);

}  // namespace
}  // namespace rowsplit
