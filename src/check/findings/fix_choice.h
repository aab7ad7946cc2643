// Which fixes a file's findings get, and the file's bytes once they are made: the edits of every
// fix that still fits the bytes and meets no edit of a fix taken before it. A fix that is left
// out (another changes its bytes) is taken on the next check of the fixed file.
#ifndef ROWSPLIT_CHECK_FINDINGS_FIX_CHOICE_H_
#define ROWSPLIT_CHECK_FINDINGS_FIX_CHOICE_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/common/byte_edit.h"
#include "check/findings/diagnostic.h"

namespace rowsplit {

struct FixChoice {
  // The edits taken, in the order of their offsets, none meeting another.
  std::vector<ByteEdit> edits;
  // The findings whose fixes they are.
  size_t fixed = 0;
};

// The fixes of `diagnostics`, in their order, that `bytes` (the file as it is) still fits: each
// edit within the bytes, its removed bytes standing there, and no edit meeting one taken before.
FixChoice chooseFixes(std::string_view bytes, std::span<const Diagnostic> diagnostics);

// `bytes` with `edits` made. REQUIRES: edits as chooseFixes gives them for these bytes.
std::string withEdits(std::string_view bytes, std::span<const ByteEdit> edits);

// The edits of `first` that make `last`, for `last` made of `first` by `firstEdits` and then
// `secondEdits` (each as chooseFixes gives them, the second against the bytes the first made):
// one edit wherever the two meet, in the order of their offsets.
std::vector<ByteEdit> composedEdits(std::string_view first, std::span<const ByteEdit> firstEdits,
                                    std::span<const ByteEdit> secondEdits, std::string_view last);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_FIX_CHOICE_H_
