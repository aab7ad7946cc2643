// Records read into columns: names made unique as read_csv makes them, the values of every kind
// in the column types of a frame, short records, strict decoding and the store of a step.
#include "columns/column_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/allocation.h"
#include "columns/column_chunk.h"
#include "columns/column_layout.h"
#include "columns/column_names.h"
#include "columns/loaded_definition.h"
#include "support/memory_source.h"

namespace rowsplit {
namespace {

using testing::MemorySource;

std::vector<std::string> uniqueNames(const std::vector<std::string>& given) {
  std::vector<ColumnName> names;
  for (const std::string& name : given) names.emplace_back(name);
  std::vector<NameCount> counts(names.size());
  std::unique_ptr<bool[]> unnamed(new bool[names.size() + 1]);
  makeNamesUnique(names, counts, std::span<bool>(unnamed.get(), names.size()));
  std::vector<std::string> out;
  for (const ColumnName& name : names) out.emplace_back(name.text());
  return out;
}

TEST(ColumnNames, MadeUniqueAsReadCsvMakesThem) {
  struct Case {
    std::vector<std::string> given;
    std::vector<std::string> made;
  };
  const Case cases[] = {
      {{}, {}},
      {{"A", "B"}, {"A", "B"}},
      {{"A", "A", "A"}, {"A", "A.1", "A.2"}},
      {{"A", "A.1", "A"}, {"A", "A.1", "A.2"}},
      {{"A.1", "A", "A"}, {"A.1", "A", "A.2"}},
      {{"A", "A", "A.1"}, {"A", "A.2", "A.1"}},
      {{"", "Unnamed: 0", "B"}, {"Unnamed: 0.1", "Unnamed: 0", "B"}},
      {{"", "B", ""}, {"Unnamed: 0", "B", "Unnamed: 2"}},
      {{"Unnamed: 1", ""}, {"Unnamed: 1", "Unnamed: 1.1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(uniqueNames(c.given), c.made) << ::testing::PrintToString(c.given);
  }
}

TEST(ColumnNames, FieldNamesDecodedFromCodePage932) {
  EXPECT_EQ(fieldNameText("QTY").text(), "QTY");
  EXPECT_EQ(fieldNameText("\x83\x65\xB1").text(), "\xE3\x83\x86\xEF\xBD\xB1");  // テｱ
  // A lead byte whose trail byte the name's limit cut off is dropped; other bytes that are no
  // character are replaced.
  EXPECT_EQ(fieldNameText("ABCD\x83").text(), "ABCD");
  EXPECT_EQ(fieldNameText("A\x80").text(), "A\xEF\xBF\xBD");
}

// A definition loaded from `text`, its columns and a reader of them.
struct Loaded {
  explicit Loaded(std::string text, TextDecoding decoding = {}) : text_(std::move(text)) {
    MemorySource source(text_);
    status = definition.load(source);
    if (status != LoadedDefinition::Status::ok) return;
    layout = ColumnLayout::create(definition);
    reader = ColumnReader::create(*layout, definition.recordSize(), decoding);
  }
  std::string text_;
  LoadedDefinition definition;
  LoadedDefinition::Status status;
  std::optional<ColumnLayout> layout;
  std::optional<ColumnReader> reader;
};

template <typename T>
T numberAt(const ColumnChunk& chunk, size_t column, size_t row) {
  T value;
  std::memcpy(&value, chunk.numbers(column) + row * sizeof(T), sizeof(T));
  return value;
}

TEST(ColumnReader, EveryKindInItsColumnType) {
  Loaded loaded(
      "1 T 8 0 9\n"
      "1 C CHAR 0 2 0 /C\n"
      "2 X CHAR 6 4 0 /X\n"
      "3 B INT8 0 1 0 /S\n"
      "4 S INT16 2 2 0\n"
      "5 U INT16 2 2 0 /U\n"
      "6 I INT32 4 4 0\n"
      "7 T BIT 0 12 7 /X\n"
      "8 F FLOAT 4 4 0\n"
      "9 D DOUBLE 0 8 0\n");
  ASSERT_TRUE(loaded.reader);
  const ColumnLayout& layout = *loaded.layout;
  std::vector<std::string> types;
  for (const Column& column : layout) types.emplace_back(columnDtype(column.decoder.kind()));
  EXPECT_EQ(types, (std::vector<std::string>{"object", "object", "uint8", "int16", "uint16",
                                             "int32", "uint16", "float32", "float64"}));
  // 1.5f is 0x3FC00000.
  std::string data("\xFF\x41\xFE\xFF\x00\x00\xC0\x3F", 8);
  MemorySource source(data);
  ASSERT_TRUE(source.open());
  std::optional<ColumnChunk> chunk = ColumnChunk::create(layout, 4);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(loaded.reader->readStep(source, *chunk, 4), ColumnReader::StepEnd::endOfData);
  ASSERT_EQ(chunk->rows(), 1u);
  EXPECT_EQ(loaded.reader->stepValue(0, 0),
            "\xEF\xBF\xBD"
            "A");
  // All 4 bytes from offset 6, those past the record 0.
  EXPECT_EQ(loaded.reader->stepValue(1, 0), std::string("\xC0\x3F\x00\x00", 4));
  EXPECT_EQ(numberAt<uint8_t>(*chunk, 2, 0), 0xFF);
  EXPECT_EQ(numberAt<int16_t>(*chunk, 3, 0), -2);
  EXPECT_EQ(numberAt<uint16_t>(*chunk, 4, 0), 0xFFFE);
  EXPECT_EQ(numberAt<int32_t>(*chunk, 5, 0), 0x3FC00000);
  EXPECT_EQ(numberAt<uint16_t>(*chunk, 6, 0), 0xFF4);
  EXPECT_EQ(numberAt<float>(*chunk, 7, 0), 1.5f);
  EXPECT_EQ(chunk->numbers(8), nullptr);
  EXPECT_FALSE(loaded.reader->shortRecord());
}

TEST(ColumnReader, ShortLastRecordOverTheOneBefore) {
  Loaded loaded("1 T 4 0 1\n1 I INT32 0 4 0 /X\n");
  ASSERT_TRUE(loaded.reader);
  // Records arrive in pieces of 3 bytes, as from a pipe.
  std::string data("\x01\x02\x03\x04\x05\x06", 6);
  MemorySource source(data, 3);
  ASSERT_TRUE(source.open());
  std::optional<ColumnChunk> chunk = ColumnChunk::create(*loaded.layout, 8);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(loaded.reader->readStep(source, *chunk, 8), ColumnReader::StepEnd::endOfData);
  ASSERT_EQ(chunk->rows(), 2u);
  EXPECT_EQ(numberAt<uint32_t>(*chunk, 0, 1), 0x04030605u);
  ASSERT_TRUE(loaded.reader->shortRecord());
  EXPECT_EQ(loaded.reader->shortRecord()->record, 2u);
  EXPECT_EQ(loaded.reader->shortRecord()->bytesRead, 2u);
}

TEST(ColumnReader, StepsSkipsAndReadErrors) {
  Loaded loaded("1 T 1 0 1\n1 B INT8 0 1 0\n");
  ASSERT_TRUE(loaded.reader);
  std::string data("\x01\x02\x03\x04\x05", 5);
  MemorySource source(data);
  source.failAfter(4);
  ASSERT_TRUE(source.open());
  EXPECT_TRUE(loaded.reader->skip(source, 1));
  std::optional<ColumnChunk> chunk = ColumnChunk::create(*loaded.layout, 2);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(loaded.reader->readStep(source, *chunk, 2), ColumnReader::StepEnd::records);
  EXPECT_EQ(numberAt<uint8_t>(*chunk, 0, 0), 2);
  EXPECT_EQ(loaded.reader->recordsRead(), 3u);
  std::optional<ColumnChunk> next = ColumnChunk::create(*loaded.layout, 5);
  ASSERT_TRUE(next);
  EXPECT_EQ(loaded.reader->readStep(source, *next, 5), ColumnReader::StepEnd::readError);
  EXPECT_EQ(next->rows(), 1u);
}

TEST(ColumnReader, StrictDecodingStopsAtTheRecordAndTheByte) {
  Loaded loaded("1 T 3 0 2\n1 N INT8 0 1 0\n2 C CHAR 0 3 0 /C\n",
                TextDecoding{true, DecodeErrors::strict});
  ASSERT_TRUE(loaded.reader);
  std::string data(
      "AB\x00"
      "A\x81\x20",
      6);
  MemorySource source(data);
  ASSERT_TRUE(source.open());
  std::optional<ColumnChunk> chunk = ColumnChunk::create(*loaded.layout, 4);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(loaded.reader->readStep(source, *chunk, 4), ColumnReader::StepEnd::decodeError);
  const DecodeFailure& failure = loaded.reader->failure();
  EXPECT_EQ(failure.record, 2u);
  EXPECT_EQ(failure.column, 1u);
  EXPECT_EQ(failure.errorAt, 1u);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(failure.bytes.data()), failure.size),
            "A\x81\x20");
  EXPECT_EQ(chunk->rows(), 1u);
}

// Records read from inside a file are named by their place in the whole file: the short last
// record and a strict decoding's stop alike.
TEST(ColumnReader, CountsFromTheRecordsBefore) {
  Loaded loaded("1 T 3 0 1\n1 C CHAR 0 3 0 /C\n", TextDecoding{true, DecodeErrors::strict});
  ASSERT_TRUE(loaded.reader);
  loaded.reader->countFrom(41);
  std::string data("ABCDE", 5);
  MemorySource source(data);
  ASSERT_TRUE(source.open());
  std::optional<ColumnChunk> chunk = ColumnChunk::create(*loaded.layout, 4);
  ASSERT_TRUE(chunk);
  EXPECT_EQ(loaded.reader->readStep(source, *chunk, 4), ColumnReader::StepEnd::endOfData);
  EXPECT_EQ(chunk->rows(), 2u);
  EXPECT_EQ(loaded.reader->recordsRead(), 43u);
  ASSERT_TRUE(loaded.reader->shortRecord());
  EXPECT_EQ(loaded.reader->shortRecord()->record, 43u);

  Loaded strict("1 T 3 0 1\n1 C CHAR 0 3 0 /C\n", TextDecoding{true, DecodeErrors::strict});
  ASSERT_TRUE(strict.reader);
  strict.reader->countFrom(1000);
  std::string bad("ABCA\x81\x20", 6);
  MemorySource badSource(bad);
  ASSERT_TRUE(badSource.open());
  std::optional<ColumnChunk> badChunk = ColumnChunk::create(*strict.layout, 4);
  ASSERT_TRUE(badChunk);
  EXPECT_EQ(strict.reader->readStep(badSource, *badChunk, 4), ColumnReader::StepEnd::decodeError);
  EXPECT_EQ(strict.reader->failure().record, 1002u);
}

TEST(LoadedDefinition, RefusalsAndRestoredCopies) {
  Loaded refused("1 T 0 0 1\n");
  EXPECT_EQ(refused.status, LoadedDefinition::Status::refused);
  EXPECT_EQ(refused.definition.refusal(), HeaderRefusal::recordSizeBelowOne);

  Loaded loaded("7 T 4 0 3\n3 Z CHAR 0 4 0 /C2\n1 A INT16 2 2 0 /X\n");
  ASSERT_EQ(loaded.status, LoadedDefinition::Status::ok);
  // (Held as the program holds them, where nothing destroys them one by one.)
  OwnedArray<FieldDefinition> fields = allocateArray<FieldDefinition>(loaded.layout->size());
  std::span<FieldDefinition> listed(fields.get(), loaded.layout->size());
  for (size_t i = 0; i < listed.size(); ++i) listed[i] = *(*loaded.layout)[i].field;
  LoadedDefinition copy;
  ASSERT_EQ(copy.restore(loaded.definition.definition(), listed), LoadedDefinition::Status::ok);
  std::optional<ColumnLayout> layout = ColumnLayout::create(copy);
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->size(), 2u);
  EXPECT_EQ((*layout)[0].decoder, (*loaded.layout)[0].decoder);
  EXPECT_EQ((*layout)[1].decoder, (*loaded.layout)[1].decoder);
  EXPECT_EQ(lengthAsListed(*(*layout)[1].field), 2);

  listed[0].number = 9;  // beyond the field count
  EXPECT_EQ(copy.restore(loaded.definition.definition(), listed),
            LoadedDefinition::Status::invalid);
}

}  // namespace
}  // namespace rowsplit
