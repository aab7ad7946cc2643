#include "driver/record_loop.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "driver/record_reader.h"
#include "listing/record_line.h"
#include "platform/byte_sink.h"
#include "platform/dos_output.h"
#include "support/memory_source.h"

namespace rowsplit {
namespace {

// Delivers `pieces` one read at a time, as a pipe does, and notes how many lines the sink had
// taken when each read was asked for.
class PipeData final : public ByteSource {
 public:
  PipeData(std::vector<std::string> pieces, const StringSink& sink)
      : pieces_(std::move(pieces)), sink_(sink) {}
  bool open() override { return true; }
  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    linesWhenAsked.push_back(sink_.writeCount);
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    EXPECT_LE(piece.size(), size);
    std::copy(piece.begin(), piece.end(), buffer);
    return static_cast<ptrdiff_t>(piece.size());
  }
  std::vector<size_t> linesWhenAsked;

 private:
  std::vector<std::string> pieces_;
  size_t next_ = 0;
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
  PipeData data({std::string("\x01\x00\x02\x00\x03\x00", 6), std::string("\x04", 1),
                 std::string("\x00\x05\x00", 3)},
                sink);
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
  testing::MemorySource data(std::string_view("\x07\x00\x00\x00\x08", 5));
  EXPECT_EQ(listRecords(d.definition, line, *reader, data, out), LoopEnd::endOfData);
  EXPECT_TRUE(sink.bytes.starts_with("   1  007\r\n   2  008\r\n"));
  EXPECT_EQ(sink.writeCount, 3u);  // two record lines and the warning line
}

}  // namespace
}  // namespace rowsplit
