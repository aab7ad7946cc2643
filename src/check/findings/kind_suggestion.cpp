#include "check/findings/kind_suggestion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "definitions/kind_table.h"

namespace rowsplit {

namespace {

// Letters put in, taken out, changed, or swapped with their neighbour, to make `a` into `b`.
size_t editDistance(std::string_view a, std::string_view b) {
  // Keywords are at most 7 letters; longer words are too far from all of them to matter.
  constexpr size_t kLongest = 16;
  if (a.size() > kLongest || b.size() > kLongest) return SIZE_MAX;
  std::array<std::array<size_t, kLongest + 1>, kLongest + 1> d{};
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

}  // namespace

bool spellsKeyword(std::string_view word, FieldKind kind) {
  std::string_view keyword = kindKeyword(kind);
  if (word.size() != keyword.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    if (c != keyword[i]) return false;
  }
  return true;
}

FieldKind suggestedKind(std::string_view word) {
  std::string upper(word);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  size_t allowed = upper.size() >= 5 ? 2 : 1;
  FieldKind best = FieldKind::none;
  size_t bestDistance = allowed + 1;
  for (const KindFacts& facts : kKindTable) {
    if (facts.keyword.empty()) continue;
    size_t distance = editDistance(upper, facts.keyword);
    if (distance < bestDistance) {
      best = facts.kind;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace rowsplit
