// The kind keyword that an unknown kind word most likely meant: the same in other letter case,
// or one that a slip of a key or two makes into it ("INT61", "CHR", "INT").
#ifndef ROWSPLIT_CHECK_FINDINGS_KIND_SUGGESTION_H_
#define ROWSPLIT_CHECK_FINDINGS_KIND_SUGGESTION_H_

#include <string_view>

#include "definitions/field_definition.h"

namespace rowsplit {

// The kind whose keyword is nearest to `word` in letters (any case), counting each letter put
// in, taken out, changed or swapped with its neighbour as one: at distance 0, at 1, or at 2 for
// words of 5 letters or more; of keywords equally near, the first in the kind table. `none`
// when no keyword is that near.
FieldKind suggestedKind(std::string_view word);

// True when `word` is `kind`'s keyword, in any letter case.
bool spellsKeyword(std::string_view word, FieldKind kind);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_KIND_SUGGESTION_H_
