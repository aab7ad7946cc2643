// The equivalence of the two programs on one definition: what rowsplit-check prints is what
// rowsplit uses. The checker's report is read back and held against the library's own readers
// (the header line read from the file's start, each field number looked up on its own) and
// against rowsplit's actual listing of a data file: its refusal, its header blocks, every
// record line, every field's text within the column width the checker gives, and no text that
// changes with a byte outside the bytes the checker says the field reads. Shared by the tests
// and the fuzz target, so it reports by value and uses no test framework.
#ifndef ROWSPLIT_TESTS_CHECK_CHECK_EQUIVALENCE_H_
#define ROWSPLIT_TESTS_CHECK_CHECK_EQUIVALENCE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
  // Seeds the records listed.
  uint32_t seed = 1;
};

// What differs between the two programs on the definition file `raw`, or empty when they agree.
std::string equivalenceFailure(std::string_view raw, const EquivalenceOptions& options = {});

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_CHECK_CHECK_EQUIVALENCE_H_
