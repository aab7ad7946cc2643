#include "driver/record_loop.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/dos_output.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "listing/record_line.h"
#include "records/record_reader.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using testing::MemorySource;
using testing::StringSink;

// Notes how many lines the sink had taken when each read was asked of `data`.
class NotingSource final : public ByteSource {
 public:
  NotingSource(ByteSource& data, const StringSink& sink) : data_(data), sink_(sink) {}
  bool open() override { return data_.open(); }
  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    linesWhenAsked.push_back(sink_.writeCount);
    return data_.read(buffer, size);
  }
  std::vector<size_t> linesWhenAsked;

 private:
  ByteSource& data_;
  const StringSink& sink_;
};

// One INT8 field at offset 0 of records of `recordSize` bytes.
struct OneField {
  explicit OneField(int16_t recordSize) : table(*FieldTable::create(2)) {
    definition.recordSize = recordSize;
    definition.fieldCount = 1;
    definition.fields = table.first();
    table[1].number = 1;
    table[1].kind = FieldKind::INT8;
  }
  RecordDefinition definition;
  FieldTable table;
};

TEST(RecordLoop, LinesOfTheRecordsAtHandGoOutBeforeTheLoopWaitsForMore) {
  OneField d(2);
  RecordLine line(d.definition, d.table);
  std::optional<RecordReader> reader = RecordReader::create(2);
  StringSink sink;
  DosOutput out(sink);
  // Three whole records, then half of one, its other half with one more, then the end.
  MemorySource pipe(std::string_view("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00", 10), {6, 1, 3});
  NotingSource data(pipe, sink);
  ASSERT_TRUE(data.open());
  EXPECT_EQ(listRecords(d.definition, line, *reader, data, out), LoopEnd::endOfData);
  EXPECT_EQ(data.linesWhenAsked, (std::vector<size_t>{0, 3, 3, 5}));
  EXPECT_EQ(sink.bytes, "   1  001\r\n   2  002\r\n   3  003\r\n   4  004\r\n   5  005\r\n");
  EXPECT_EQ(sink.writeCount, 5u);  // still one write per line
}

TEST(RecordLoop, ShortLastRecordsWarningFollowsItsLineAtOnce) {
  OneField d(4);
  RecordLine line(d.definition, d.table);
  std::optional<RecordReader> reader = RecordReader::create(4);
  StringSink sink;
  DosOutput out(sink);
  MemorySource data(std::string_view("\x07\x00\x00\x00\x08", 5));
  ASSERT_TRUE(data.open());
  EXPECT_EQ(listRecords(d.definition, line, *reader, data, out), LoopEnd::endOfData);
  EXPECT_TRUE(sink.bytes.starts_with("   1  007\r\n   2  008\r\n"));
  EXPECT_EQ(sink.writeCount, 3u);  // two record lines and the warning line
}

}  // namespace
}  // namespace rowsplit
