// What a check is asked to leave out or to take harder: codes silenced for the whole run, and
// notes taken as warnings; and whether its findings carry their fixes.
#ifndef ROWSPLIT_CHECK_COMMON_CHECK_OPTIONS_H_
#define ROWSPLIT_CHECK_COMMON_CHECK_OPTIONS_H_

#include <bitset>

#include "check/common/finding.h"

namespace rowsplit {

using FindingSet = std::bitset<kFindingCount>;

inline void addTo(FindingSet& set, Finding finding) { set.set(static_cast<size_t>(finding)); }
inline bool holds(const FindingSet& set, Finding finding) {
  return set.test(static_cast<size_t>(finding));
}

struct CheckOptions {
  FindingSet ignored{};
  bool strict = false;
  // The fixes need the file offset of every part of every field line, which costs time on each
  // token: only --diff, --fix and SARIF, which show them, ask for them.
  bool fixes = false;
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_COMMON_CHECK_OPTIONS_H_
