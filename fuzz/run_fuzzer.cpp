// The whole run in memory: arbitrary bytes split into a definition file and a data file, listed
// in text and in CSV mode into a string, and checked for what holds for every listing. The input
// may also fail one allocation of the run (through the allocation seam), or make a file that
// cannot be opened (as /dev/stdin is with standard input closed) or an output that refuses every
// write (a closed standard output).
//
// The input may also be one stream that holds both files, as standard input in a pipe named for
// both: its listing must be that of the bytes up to the first Ctrl-Z as the definition and those
// after it as the data, read apart.
//
// Input: one byte whose low three bits choose how the data arrives (whole, or in small pieces as
// from a pipe) and whose high five the allocation to fail (0: none); one byte of surroundings
// (kDataUnopenable, kDefinitionUnopenable, kOutputClosed, kOneStream); two bytes giving the
// definition's length (least significant first); the definition; the data. With kOneStream the
// definition and the data are one stream, whose listing is checked alone: the length and the
// allocation to fail are not used.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/dos_output.h"
#include "definitions/definition_pass.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "definitions/text_mode_file.h"
#include "driver/command_line.h"
#include "driver/run_dump.h"
#include "fieldtext/number_text.h"
#include "listing/listing_text.h"
#include "listing/record_line.h"
#include "messages/messages.h"
#include "support/failing_allocation.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

#ifdef NDEBUG
#error "The fuzz targets check the contracts (base/contract.h): build them without NDEBUG."
#endif

namespace {

using namespace rowsplit;

// Listings longer than this are skipped: they only cost time.
constexpr size_t kMaxListing = 4 * 1024 * 1024;

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "run_fuzzer: %s\n", what);
  std::abort();
}

std::vector<std::string_view> linesOf(std::string_view listing) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start < listing.size();) {
    size_t end = listing.find("\r\n", start);
    lines.push_back(listing.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string recordNumber(int64_t number) {
  char text[24];
  return std::string(text, writeDecimal(text, number, 4));
}

// What the listing must look like, as far as the definition tells without formatting fields.
struct Expected {
  bool usable = false;      // the run gets as far as the listing
  bool lineFeeds = false;   // some field's text may hold line feeds
  size_t records = 0;       // record lines
  size_t shortBytes = 0;    // bytes of a short last record, or 0
  size_t listingBound = 0;  // most bytes the listing can take
};

// What the listing of the definition `raw` must be, worked out from the definition read whole
// in memory (the definition fuzzer checks that reading against one search per field number).
Expected expectListing(std::string_view raw, bool csv, size_t dataSize) {
  Expected expected;
  RecordDefinition definition;
  definition.csv = csv ? 1 : 0;
  TextModeFile file(raw);
  DefinitionPass pass(file);
  pass.readHeader(definition);
  auto table = FieldTable::create(static_cast<uint16_t>(definition.fieldCount + 1));
  if (!table || definition.recordSize < 1 || definition.recordSize > 21844) return expected;
  definition.fields = table->first();
  pass.readFields(definition, *table);
  RecordLine line(definition, *table);
  size_t recordSize = static_cast<size_t>(definition.recordSize);
  expected.usable = true;
  expected.records = (dataSize + recordSize - 1) / recordSize;
  expected.shortBytes = dataSize % recordSize;
  expected.listingBound = 1024 + (expected.records + 1) * line.maxLineLength();
  for (int i = 1; i <= definition.fieldCount; ++i) {
    const FieldEntry& entry = (*table)[static_cast<uint16_t>(i)];
    if (entry.number != 0 && entry.mayHoldLineFeeds()) expected.lineFeeds = true;
  }
  return expected;
}

void checkListing(std::string_view listing, int exitCode, bool csv, const Expected& expected) {
  check(!listing.empty() && listing.ends_with("\r\n"), "output does not end with CR LF");
  for (size_t at = listing.find('\n'); at != std::string_view::npos;
       at = listing.find('\n', at + 1)) {
    check(at > 0 && listing[at - 1] == '\r', "line feed without carriage return");
  }
  std::vector<std::string_view> lines = linesOf(listing);
  if (!expected.usable) {
    check(exitCode == kExitNoMemory, "unusable definition not refused");
    check(lines.size() == 1, "refusal is not one message line");
    check(lines[0] == messages::kTooManyFields || lines[0] == messages::kRecordSizeInvalid ||
              lines[0] == messages::kRecordSizeTooLarge,
          "unknown refusal message");
    return;
  }
  check(exitCode == kExitSuccess, "listing did not succeed");
  size_t header = csv ? 2 : 4;
  check(lines.size() >= header, "header blocks missing");
  if (!csv) {
    check(lines[1] == kRuleLine && lines[3] == kRuleLine, "rule lines misplaced");
    check(lines[2].starts_with("field:"), "field-name line misplaced");
  } else {
    check(lines[0].starts_with("\""), "record-set line misplaced");
    check(lines[1].starts_with("\"field:\""), "field-name line misplaced");
  }
  bool warned = expected.shortBytes != 0;
  if (warned) {
    std::string warning = std::string(messages::kWarningRecord) + std::to_string(expected.records);
    check(lines.back().starts_with(warning), "warning line missing or misnumbered");
  }
  if (expected.lineFeeds) return;  // record lines may be broken in two; their count says little
  check(lines.size() == header + expected.records + (warned ? 1 : 0), "wrong number of lines");
  for (size_t k = 1; k <= expected.records; ++k) {
    std::string_view line = lines[header + k - 1];
    std::string number = recordNumber(static_cast<int64_t>(k));
    check(line.starts_with(number), "record lines misnumbered");
    check(line.size() == number.size() || line[number.size()] == (csv ? ',' : ' '),
          "record number not followed by a separator");
  }
}

// Surroundings of the run, bits of the second byte.
constexpr uint8_t kDataUnopenable = 1;
constexpr uint8_t kDefinitionUnopenable = 2;
constexpr uint8_t kOutputClosed = 4;
constexpr uint8_t kOneStream = 8;

struct Run {
  int exitCode;
  std::string out;
  std::string errors;
  bool outFailed;
};

// One run as the program makes it, the output streams' buffers included.
Run runOn(testing::MemorySource& definition, testing::MemorySource& data, bool csv,
          uint8_t surroundings) {
  testing::StringSink sink((surroundings & kOutputClosed) != 0 ? 0 : SIZE_MAX);
  testing::StringSink errorSink;
  int exitCode;
  bool outFailed;
  {
    DosOutput out(sink);
    DosOutput errors(errorSink);
    exitCode = runDump(CommandLine{"data", "definition", csv}, definition, data, out, errors);
    outFailed = out.failed();
  }
  return {exitCode, sink.bytes, errorSink.bytes, outFailed};
}

Run runInMemory(std::string_view definitionBytes, std::string_view dataBytes, bool csv,
                size_t pieceSize, uint8_t surroundings) {
  testing::MemorySource definition(definitionBytes, pieceSize);
  testing::MemorySource source(dataBytes, pieceSize);
  if ((surroundings & kDefinitionUnopenable) != 0) definition.refuseToOpen();
  if ((surroundings & kDataUnopenable) != 0) source.refuseToOpen();
  return runOn(definition, source, csv, surroundings);
}

// One stream for both files, against its two parts read apart.
void checkOneStream(std::string_view stream, bool csv, size_t pieceSize) {
  size_t ctrlZ = stream.find('\x1A');
  std::string_view definitionBytes = stream.substr(0, ctrlZ);
  std::string_view dataBytes = ctrlZ == std::string_view::npos ? "" : stream.substr(ctrlZ + 1);
  if (expectListing(definitionBytes, csv, dataBytes.size()).listingBound > kMaxListing) return;
  testing::MemorySource source(stream, pieceSize);
  Run run = runOn(source, source, csv, 0);
  Run apart = runInMemory(definitionBytes, dataBytes, csv, pieceSize, 0);
  check(run.exitCode == apart.exitCode && run.out == apart.out && run.errors == apart.errors,
        "one stream for both files listed unlike its parts read apart");
}

std::string messageLine(std::string_view before, std::string_view name, std::string_view after) {
  return std::string(before).append(name).append(after).append("\r\n");
}

// A run whose definition cannot be opened, whose output refuses its writes, or whose data file
// cannot be opened, against the same run in good surroundings.
void checkSurroundings(const Run& run, const Run& good, const Run& headerBlocks,
                       uint8_t surroundings, const Expected& expected) {
  check(run.errors.empty(), "a message on standard error");
  if ((surroundings & kOutputClosed) != 0) {
    check(run.exitCode == kExitFileError && run.outFailed, "a refused write not told");
    return;
  }
  if ((surroundings & kDefinitionUnopenable) != 0) {
    check(
        run.exitCode == kExitFileError &&
            run.out == messageLine(messages::kDefinitionFile, "definition", messages::kCannotOpen),
        "an unopened definition not told");
    return;
  }
  if (!expected.usable) {
    check(run.exitCode == good.exitCode && run.out == good.out, "a refusal told otherwise");
    return;
  }
  // The header blocks alone are the listing of no data.
  check(run.exitCode == kExitFileError &&
            run.out ==
                headerBlocks.out + messageLine(messages::kDataFile, "data", messages::kCannotOpen),
        "an unopened data file not told after the header blocks");
}

// A run whose `failing`th allocation failed: the listing in full, or one memory message.
void checkFailedAllocation(const Run& run, const Run& good) {
  check(run.errors.empty(), "a message on standard error");
  if (run.exitCode == good.exitCode && run.out == good.out) return;
  check(run.exitCode == kExitNoMemory, "a failed allocation not told by exit code 100");
  check(run.out == std::string(messages::kTooManyFields).append("\r\n") ||
            run.out == std::string(messages::kRecordSizeTooLarge).append("\r\n"),
        "a failed allocation not told by one memory message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  static constexpr size_t kPieces[] = {SIZE_MAX, 1, 3, 7, 64, 4096, 65536, 100000};
  static_assert(std::size(kPieces) == 8);
  size_t pieceSize = kPieces[data[0] & 7];
  size_t failing = data[0] >> 3;
  uint8_t surroundings = data[1] & (kDataUnopenable | kDefinitionUnopenable | kOutputClosed);
  size_t definitionSize = std::min<size_t>(size - 4, data[2] | size_t{data[3]} << 8);
  std::string_view bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
  std::string_view definitionBytes = bytes.substr(0, definitionSize);
  std::string_view dataBytes = bytes.substr(definitionSize);

  if ((data[1] & kOneStream) != 0) {
    for (bool csv : {false, true}) checkOneStream(bytes, csv, pieceSize);
    return 0;
  }
  for (bool csv : {false, true}) {
    Expected expected = expectListing(definitionBytes, csv, dataBytes.size());
    if (expected.listingBound > kMaxListing) return 0;
    Run good = runInMemory(definitionBytes, dataBytes, csv, pieceSize, 0);
    check(good.errors.empty(), "a message on standard error");
    checkListing(good.out, good.exitCode, csv, expected);
    if (surroundings != 0) {
      Run run = runInMemory(definitionBytes, dataBytes, csv, pieceSize, surroundings);
      Run headerBlocks = runInMemory(definitionBytes, "", csv, pieceSize, 0);
      checkSurroundings(run, good, headerBlocks, surroundings, expected);
    }
    if (failing != 0) {
      testing::failAllocation(failing);
      Run run = runInMemory(definitionBytes, dataBytes, csv, pieceSize, 0);
      bool failed = testing::allocationFailed();
      testing::failAllocation(0);
      if (failed) {
        checkFailedAllocation(run, good);
      } else {
        check(run.exitCode == good.exitCode && run.out == good.out, "a run unlike itself");
      }
    }
  }
  return 0;
}
