#include "records/record_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/memory_source.h"

namespace rowsplit {
namespace {

using testing::MemorySource;

// One record as the reader delivered it: all recordSize bytes, and how many of them were read.
struct Record {
  std::string bytes;
  size_t bytesRead;

  bool operator==(const Record&) const = default;
};

void PrintTo(const Record& record, std::ostream* os) {
  *os << "{" << ::testing::PrintToString(record.bytes) << ", " << record.bytesRead << "}";
}

struct Reading {
  std::vector<Record> records;
  bool failed;
};

Reading readAll(ByteSource& data, size_t recordSize) {
  std::optional<RecordReader> reader = RecordReader::create(recordSize);
  EXPECT_TRUE(reader);
  EXPECT_TRUE(data.open());
  Reading reading{{}, false};
  if (!reader) return reading;
  RecordBytes record;
  size_t bytesRead = 0;
  while (reader->next(data, record, bytesRead)) {
    EXPECT_EQ(record.size(), recordSize);
    reading.records.push_back(
        {std::string(reinterpret_cast<const char*>(record.data()), record.size()), bytesRead});
  }
  reading.failed = reader->failed();
  return reading;
}

TEST(RecordReader, CutsWholeRecords) {
  MemorySource data("ABCDEFGHIJKL");
  Reading reading = readAll(data, 4);
  EXPECT_EQ(reading.records, (std::vector<Record>{{"ABCD", 4}, {"EFGH", 4}, {"IJKL", 4}}));
  EXPECT_FALSE(reading.failed);
}

TEST(RecordReader, EmptyDataGivesNoRecord) {
  MemorySource data("");
  Reading reading = readAll(data, 4);
  EXPECT_TRUE(reading.records.empty());
  EXPECT_FALSE(reading.failed);
}

TEST(RecordReader, ShortLastRecordKeepsThePreviousRecordsBytesBeyondThoseRead) {
  MemorySource data("ABCDEFGHxy");
  Reading reading = readAll(data, 4);
  EXPECT_EQ(reading.records, (std::vector<Record>{{"ABCD", 4}, {"EFGH", 4}, {"xyGH", 2}}));
  EXPECT_FALSE(reading.failed);
}

TEST(RecordReader, ShortFirstRecordShowsZerosBeyondTheBytesRead) {
  MemorySource data("ab");
  Reading reading = readAll(data, 5);
  EXPECT_EQ(reading.records, (std::vector<Record>{{std::string("ab\0\0\0", 5), 2}}));
}

// A pipe or a terminal delivers the data in pieces of any size; only the end of the data may
// cut a record short.
TEST(RecordReader, FillsRecordsAcrossShortReads) {
  const std::vector<Record> expected = {{"ABCDEFGH", 8}, {"IJKLMNOP", 8}, {"QRSTUVWP", 7}};
  for (size_t pieceSize : {1, 2, 3, 5, 7, 8, 9, 16, 22, 23}) {
    SCOPED_TRACE(pieceSize);
    MemorySource data("ABCDEFGHIJKLMNOPQRSTUVW", pieceSize);
    EXPECT_EQ(readAll(data, 8).records, expected);
  }
}

// Records whose bytes tell them apart: record i holds the byte i + 1 (mod 256) in every place.
std::string numberedRecords(size_t count, size_t recordSize) {
  std::string bytes;
  for (size_t i = 0; i < count; ++i) bytes.append(recordSize, static_cast<char>(i + 1));
  return bytes;
}

// Past the reader's first block the records are cut from later blocks, whose first record may
// have been begun in the block before it.
TEST(RecordReader, CutsRecordsAcrossBlocks) {
  constexpr size_t kRecordSize = 7;
  constexpr size_t kRecords = 2 * RecordReader::kBlockSize / kRecordSize + 3;
  const std::string whole = numberedRecords(kRecords, kRecordSize) + "xyz";
  for (size_t pieceSize : {SIZE_MAX, size_t{1000}, size_t{4093}}) {
    SCOPED_TRACE(pieceSize);
    MemorySource data(whole, pieceSize);
    Reading reading = readAll(data, kRecordSize);
    ASSERT_EQ(reading.records.size(), kRecords + 1);
    for (size_t i = 0; i < kRecords; ++i) {
      ASSERT_EQ(reading.records[i], (Record{whole.substr(i * kRecordSize, kRecordSize), 7}))
          << "record " << i + 1;
    }
    std::string last = "xyz" + std::string(4, static_cast<char>(kRecords));
    EXPECT_EQ(reading.records.back(), (Record{last, 3}));
  }
}

TEST(RecordReader, ReadsInLargeBlocksNotRecordByRecord) {
  const std::string whole = numberedRecords(10000, 8);
  MemorySource data(whole);
  EXPECT_EQ(readAll(data, 8).records.size(), 10000u);
  EXPECT_LE(data.reads(), 2u);
}

// The record loop hands its lines over before next() may wait for data, so willRead() must say
// exactly when next() reads. Once the data has ended, at its end or in a read error, next()
// reads nothing more however often it is asked: on a terminal another read would wait for a
// second end of input, and some devices would read on past the end.
TEST(RecordReader, ReadsExactlyWhenWillReadSaysSoAndNeverAfterTheEnd) {
  struct Case {
    const char* name;
    std::string_view data;
    std::vector<size_t> pieces;
    size_t failAfter = SIZE_MAX;
  };
  const Case cases[] = {
      {"no byte at all", "", {SIZE_MAX}},
      {"whole records", "ABCDEFGH", {SIZE_MAX}},
      {"whole records in pieces", "ABCDEFGH", {3, 1}},
      {"a short last record", "ABCDEFGHxy", {SIZE_MAX}},
      {"a short last record in pieces", "ABCDEFGHxy", {1, 5}},
      {"a read error before any byte", "ABCD", {SIZE_MAX}, 0},
      {"a read error at a record's end", "ABCDEFGHIJ", {SIZE_MAX}, 8},
      {"a read error inside a record", "ABCDEFGHIJ", {3}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemorySource data(c.data, c.pieces);
    data.failAfter(c.failAfter);
    ASSERT_TRUE(data.open());
    std::optional<RecordReader> reader = RecordReader::create(4);
    ASSERT_TRUE(reader);
    RecordBytes record;
    size_t bytesRead = 0;
    // Every record, then three more calls after the first that finds none.
    int callsAfterTheEnd = 0;
    for (int call = 1; callsAfterTheEnd < 3 && call <= 10; ++call) {
      bool willRead = reader->willRead();
      size_t readsBefore = data.reads();
      if (!reader->next(data, record, bytesRead)) ++callsAfterTheEnd;
      EXPECT_EQ(data.reads() > readsBefore, willRead) << "call " << call;
    }
    EXPECT_EQ(callsAfterTheEnd, 3);
  }
}

TEST(RecordReader, ReadErrorDropsTheRecordItCuts) {
  struct Case {
    const char* name;
    size_t failAfter;
    std::vector<Record> records;
  };
  const Case cases[] = {
      {"before any byte", 0, {}},
      {"inside the first record", 3, {}},
      {"at a record's end", 8, {{"ABCD", 4}, {"EFGH", 4}}},
      {"inside a later record", 10, {{"ABCD", 4}, {"EFGH", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t pieceSize : {1, 3, 64}) {
      SCOPED_TRACE(pieceSize);
      MemorySource data("ABCDEFGHIJKLMNOP", pieceSize);
      data.failAfter(c.failAfter);
      Reading reading = readAll(data, 4);
      EXPECT_EQ(reading.records, c.records);
      EXPECT_TRUE(reading.failed);
    }
  }
}

}  // namespace
}  // namespace rowsplit
