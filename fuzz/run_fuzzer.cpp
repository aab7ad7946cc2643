// The whole run in memory: arbitrary bytes split into a definition file and a data file, listed
// in text and in CSV mode into a string, and checked for what holds for every listing.
//
// Input: one byte choosing how the data arrives (whole, or in small pieces as from a pipe), two
// bytes giving the definition's length (least significant first), the definition, the data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/dos_output.h"
#include "definitions/definition_file.h"
#include "definitions/definition_pass.h"
#include "definitions/field_table.h"
#include "definitions/record_definition.h"
#include "driver/command_line.h"
#include "driver/run_dump.h"
#include "fieldtext/number_text.h"
#include "listing/listing_text.h"
#include "listing/record_line.h"
#include "messages/messages.h"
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
  DefinitionFile file(raw);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  static constexpr size_t kPieces[] = {SIZE_MAX, 1, 3, 7, 64, 4096, 65536, 100000};
  size_t pieceSize = kPieces[data[0] % std::size(kPieces)];
  size_t definitionSize = std::min<size_t>(size - 3, data[1] | size_t{data[2]} << 8);
  std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  std::string_view definitionBytes = bytes.substr(0, definitionSize);
  std::string_view dataBytes = bytes.substr(definitionSize);

  for (bool csv : {false, true}) {
    Expected expected = expectListing(definitionBytes, csv, dataBytes.size());
    if (expected.listingBound > kMaxListing) return 0;
    testing::StringSink sink;
    testing::StringSink errorSink;
    DosOutput out(sink);
    DosOutput errors(errorSink);
    testing::MemorySource definition(definitionBytes, pieceSize);
    testing::MemorySource source(dataBytes, pieceSize);
    int exitCode = runDump(CommandLine{"data", "definition", csv}, definition, source, out, errors);
    check(errorSink.bytes.empty(), "a message on standard error");
    checkListing(sink.bytes, exitCode, csv, expected);
  }
  return 0;
}
