#include "check/findings/fix_choice.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "base/contract.h"

namespace rowsplit {

namespace {

uint64_t endOf(const ByteEdit& edit) { return edit.offset + edit.removed.size(); }

bool fits(std::string_view bytes, const ByteEdit& edit) {
  return edit.offset <= bytes.size() && edit.removed.size() <= bytes.size() - edit.offset &&
         bytes.substr(edit.offset, edit.removed.size()) == edit.removed;
}

// True when `edit` touches a range of `taken` (offset to end): two insertions at one place, or
// an insertion inside what another removes, meet as removals that share a byte do.
bool meets(const std::map<uint64_t, uint64_t>& taken, const ByteEdit& edit) {
  auto next = taken.lower_bound(edit.offset);
  if (next != taken.end() && (next->first < endOf(edit) || next->first == edit.offset)) {
    return true;
  }
  if (next == taken.begin()) return false;
  auto before = std::prev(next);
  return before->second > edit.offset;
}

}  // namespace

FixChoice chooseFixes(std::string_view bytes, std::span<const Diagnostic> diagnostics) {
  FixChoice choice;
  std::map<uint64_t, uint64_t> taken;
  for (const Diagnostic& diagnostic : diagnostics) {
    if (diagnostic.fix.empty() || diagnostic.file != FileRole::definition) continue;
    bool whole = std::all_of(diagnostic.fix.begin(), diagnostic.fix.end(),
                             [&](const ByteEdit& e) { return fits(bytes, e) && !meets(taken, e); });
    // The edits of one fix meet none of each other: they are made of distinct places.
    if (!whole) continue;
    for (const ByteEdit& edit : diagnostic.fix) {
      taken.emplace(edit.offset, endOf(edit));
      choice.edits.push_back(edit);
    }
    ++choice.fixed;
  }
  std::sort(choice.edits.begin(), choice.edits.end(),
            [](const ByteEdit& a, const ByteEdit& b) { return a.offset < b.offset; });
  return choice;
}

std::string withEdits(std::string_view bytes, std::span<const ByteEdit> edits) {
  std::string out;
  out.reserve(bytes.size());
  uint64_t at = 0;
  for (const ByteEdit& edit : edits) {
    ROWSPLIT_ASSERT(edit.offset >= at && fits(bytes, edit));
    out.append(bytes.substr(at, edit.offset - at));
    out.append(edit.inserted);
    at = endOf(edit);
  }
  out.append(bytes.substr(at));
  return out;
}

std::vector<ByteEdit> composedEdits(std::string_view first, std::span<const ByteEdit> firstEdits,
                                    std::span<const ByteEdit> secondEdits, std::string_view last) {
  // Each edit as a range of the bytes between the two: what the first put in, what the second
  // takes out. Ranges that meet or touch become one edit, whose ends stand where neither edit
  // changed a byte, so that they map to the first bytes and the last by the shifts before them.
  struct Range {
    uint64_t start, end;
    int64_t firstShift, secondShift;  // what the edit adds to the length
  };
  std::vector<Range> ranges;
  int64_t shift = 0;
  for (const ByteEdit& edit : firstEdits) {
    auto start = static_cast<uint64_t>(static_cast<int64_t>(edit.offset) + shift);
    int64_t added = static_cast<int64_t>(edit.inserted.size() - edit.removed.size());
    ranges.push_back({start, start + edit.inserted.size(), added, 0});
    shift += added;
  }
  for (const ByteEdit& edit : secondEdits) {
    int64_t added = static_cast<int64_t>(edit.inserted.size() - edit.removed.size());
    ranges.push_back({edit.offset, endOf(edit), 0, added});
  }
  std::stable_sort(ranges.begin(), ranges.end(),
                   [](const Range& a, const Range& b) { return a.start < b.start; });
  std::vector<ByteEdit> edits;
  int64_t firstShift = 0, secondShift = 0;
  for (size_t i = 0; i < ranges.size();) {
    uint64_t start = ranges[i].start, end = ranges[i].end;
    int64_t firstBefore = firstShift, secondBefore = secondShift;
    for (; i < ranges.size() && ranges[i].start <= end; ++i) {
      end = std::max(end, ranges[i].end);
      firstShift += ranges[i].firstShift;
      secondShift += ranges[i].secondShift;
    }
    auto at = [](uint64_t place, int64_t by) {
      return static_cast<size_t>(static_cast<int64_t>(place) + by);
    };
    size_t from = at(start, -firstBefore), to = at(end, -firstShift);
    size_t lastFrom = at(start, secondBefore), lastTo = at(end, secondShift);
    edits.push_back({from, std::string(first.substr(from, to - from)),
                     std::string(last.substr(lastFrom, lastTo - lastFrom))});
  }
  return edits;
}

}  // namespace rowsplit
