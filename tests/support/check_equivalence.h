// The equivalence of the two programs on one definition: what rowsplit-check prints is what
// rowsplit uses. The checker's report is read back and held against the library's own readers
// (the header line read from the file's start, each field number looked up on its own) and
// against rowsplit's actual listing of a data file: its refusal, its header blocks, every
// record line, every field's text within the column width the checker gives (the narrowest and
// the widest text exactly that width, where every record is listed), and no text that changes
// with a byte outside the bytes the checker says the field reads. Shared by the tests
// and the fuzz target, so it reports by value and uses no test framework.
#ifndef ROWSPLIT_TESTS_SUPPORT_CHECK_EQUIVALENCE_H_
#define ROWSPLIT_TESTS_SUPPORT_CHECK_EQUIVALENCE_H_

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace rowsplit::testing {

struct EquivalenceOptions {
  // The definition's bytes arrive this many at a time, in both programs.
  size_t pieceSize = SIZE_MAX;
  // Field numbers looked up on their own, each a scan of the whole file; those beyond are held
  // against a pass of their own.
  int lookedUpFields = 1 << 15;
  // The listing is checked for record sizes up to this; the bytes each field reads, by
  // changing one byte at a time, for the first this many bytes of a record.
  int listedRecordSize = 4096;
  int changedBytes = 64;
  // Record sizes up to this are listed with every record of that size besides, so that each
  // field's column width is held against its narrowest and its widest text exactly.
  int everyRecordUpTo = 2;
  // Seeds the records listed.
  uint32_t seed = 1;
};

// A definition made of what steers the reader: header lines of every shape, field numbers in
// every form, every kind and display, widths that wrap, parts that run on, long lines,
// comments, and bytes that are no text.
std::string generatedDefinition(std::mt19937& random);

// `text` with a few bytes changed, taken out or put in, many of them those that matter most.
std::string fuzzedDefinition(std::mt19937& random, std::string text);

// What differs between the two programs on the definition file `raw`, both run here, or empty
// when they agree.
std::string equivalenceFailure(std::string_view raw, const EquivalenceOptions& options = {});

// The records the listing is made of: none when rowsplit refuses the definition or its record
// size is above options.listedRecordSize. The first is of random bytes, six more follow with
// one byte value each or two alternating, then one for each of the first options.changedBytes
// bytes with that byte of the first changed, and last, for a record size up to
// options.everyRecordUpTo, every record of that size.
std::vector<std::string> recordsToList(std::string_view raw, const EquivalenceOptions& options);

// What the programs wrote: rowsplit-check's report on the definition file named "d.cfg", and
// rowsplit's listing of the records (a data file named "d.dat") by it, with its exit code.
struct ProgramOutputs {
  std::string report;
  std::string listing;
  int listingExitCode = 0;
};

// What differs between the two programs' outputs on `raw` and `records`, or empty.
std::string outputsDisagree(std::string_view raw, const std::vector<std::string>& records,
                            const ProgramOutputs& outputs, const EquivalenceOptions& options = {});

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_SUPPORT_CHECK_EQUIVALENCE_H_
