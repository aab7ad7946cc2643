// Loading a definition of 262 and of 2620 fields: the header line, then every field line; and
// checking it whole, as rowsplit-check does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "check/findings/definition_check.h"
#include "definitions/definition_pass.h"
#include "definitions/definition_reader.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"

namespace rowsplit {
namespace {

// Bytes in memory as a source, for the checker.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
  bool open() override { return true; }
  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    size_t count = std::min(size, bytes_.size());
    std::copy_n(bytes_.begin(), count, buffer);
    bytes_.remove_prefix(count);
    return static_cast<ptrdiff_t>(count);
  }

 private:
  std::string_view bytes_;
};

std::string wideDefinition(int fields) {
  std::string text = "4 WIDE 2620 0 " + std::to_string(fields) + "\r\n";
  for (int n = 1; n <= fields; ++n) {
    text += std::to_string(n) + " F" + std::to_string(n) + " INT8 " + std::to_string(n - 1) +
            " 1 0 /U3 a comment\r\n";
  }
  return text;
}

void loadDefinition(benchmark::State& state) {
  std::string text = wideDefinition(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TextModeFile file(text);
    DefinitionPass pass(file);
    RecordDefinition definition;
    pass.readHeader(definition);
    auto table = FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
    pass.readFields(definition, *table);
    benchmark::DoNotOptimize(table);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(loadDefinition)->Arg(262)->Arg(2620)->Unit(benchmark::kMicrosecond);

// The same definition read by rowsplit-check: the same pass with its observers, to the end of
// the file, and every finding worked out.
void checkWholeDefinition(benchmark::State& state) {
  std::string text = wideDefinition(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    MemoryBytes source(text);
    CheckResult check = checkDefinition(source, nullptr);
    benchmark::DoNotOptimize(check);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(checkWholeDefinition)->Arg(262)->Arg(2620)->Unit(benchmark::kMicrosecond);

// Each field number looked up by scanning the file from its start, for comparison.
void lookUpEachField(benchmark::State& state) {
  std::string text = wideDefinition(static_cast<int>(state.range(0)));
  std::erase(text, '\r');  // as the readers see the file
  for (auto _ : state) {
    RecordDefinition definition;
    DefinitionReader header(text);
    definition.readHeaderLine(header);
    auto table = FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
    for (int i = 1; i <= definition.fieldCount; ++i) {
      (*table)[static_cast<uint16_t>(i)].readFieldLine(DefinitionReader(text),
                                                       static_cast<int16_t>(i));
    }
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(lookUpEachField)->Arg(262)->Arg(2620)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rowsplit
