// Arbitrary bytes as a definition file for rowsplit-check, which must neither crash nor print
// anything but what rowsplit uses: the report is read back and held against the library's own
// readers and against rowsplit's listing of records made for the definition (see
// tests/support/check_equivalence.h). The file arrives in pieces of a size the input chooses.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/check_equivalence.h"

// Input: one byte choosing the pieces in which the file arrives, one seeding the records
// listed, then the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static constexpr size_t kPieces[] = {SIZE_MAX, 1, 2, 3, 7, 64, 255, 4096};
  rowsplit::testing::EquivalenceOptions options;
  options.pieceSize = kPieces[data[0] % std::size(kPieces)];
  options.seed = data[1];
  // Looking a number up on its own rescans the file, and every record listed is made anew;
  // beyond these the check would cost too much.
  options.lookedUpFields = 24;
  options.listedRecordSize = 512;
  options.changedBytes = 32;
  // Every record of a 2-byte record is 65536 lines, which a definition of thousands of fields
  // makes a listing of a gigabyte; every 1-byte record, 256 lines, stays small.
  options.everyRecordUpTo = 1;
  std::string_view raw(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string failure = rowsplit::testing::equivalenceFailure(raw, options);
  if (failure.empty()) return 0;
  std::fprintf(stderr, "check_fuzzer: %s\n", failure.c_str());
  std::abort();
}
