#include "check/findings/diagnostic_list.h"

#include <algorithm>
#include <tuple>

#include "base/contract.h"
#include "check/common/fixable_findings.h"

namespace rowsplit {

bool DiagnosticList::before(const Entry& a, const Entry& b) {
  const Diagnostic& x = a.diagnostic;
  const Diagnostic& y = b.diagnostic;
  // Arrival order is unique, so no two entries tie and the unstable sort has one result.
  return std::tie(x.file, x.line, x.column, a.order) < std::tie(y.file, y.line, y.column, b.order);
}

bool DiagnosticList::keptBefore(const Entry& a, const Entry& b) {
  Severity x = a.diagnostic.severity();
  Severity y = b.diagnostic.severity();
  return x != y ? x < y : before(a, b);
}

void DiagnosticList::silenceOnLine(uint64_t line, const FindingSet& findings) {
  // Lines come in increasing order, so a repeat can only be last, and the list stays sorted for
  // the binary search in add.
  if (!silencedLines_.empty() && silencedLines_.back().first == line) {
    silencedLines_.back().second |= findings;
  } else {
    silencedLines_.emplace_back(line, findings);
  }
}

void DiagnosticList::silenceInFile(const FindingSet& findings) {
  silencedInFile_ |= findings;
  auto taken = [&](const Entry& entry) {
    const Diagnostic& diagnostic = entry.diagnostic;
    if (diagnostic.file != FileRole::definition || !holds(findings, diagnostic.finding)) {
      return false;
    }
    --counts_[static_cast<size_t>(diagnostic.severity())];
    if (diagnostic.stopsListing) ++silencedErrors_;
    return true;
  };
  auto end = std::remove_if(heap_.begin(), heap_.end(), taken);
  if (end == heap_.end()) return;
  heap_.erase(end, heap_.end());
  std::make_heap(heap_.begin(), heap_.end(), keptBefore);
}

bool DiagnosticList::silenced(const Diagnostic& diagnostic) const {
  if (holds(options_.ignored, diagnostic.finding)) return true;
  if (diagnostic.file != FileRole::definition) return false;
  if (holds(silencedInFile_, diagnostic.finding)) return true;
  if (diagnostic.line == 0) return false;
  auto at = std::lower_bound(silencedLines_.begin(), silencedLines_.end(), diagnostic.line,
                             [](const std::pair<uint64_t, FindingSet>& entry, uint64_t line) {
                               return entry.first < line;
                             });
  return at != silencedLines_.end() && at->first == diagnostic.line &&
         holds(at->second, diagnostic.finding);
}

void DiagnosticList::add(Diagnostic diagnostic) {
  ROWSPLIT_ASSERT(diagnostic.fix.empty() || canCarryFix(diagnostic.finding));
  if (silenced(diagnostic)) {
    if (diagnostic.stopsListing) ++silencedErrors_;
    return;
  }
  if (options_.strict && diagnostic.severity() == Severity::note) {
    diagnostic.raisedToWarning = true;
  }
  ++counts_[static_cast<size_t>(diagnostic.severity())];
  Entry entry{std::move(diagnostic), added_++};
  if (heap_.size() < capacity_) {
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), keptBefore);
    return;
  }
  ++dropped_;
  if (heap_.empty() || !keptBefore(entry, heap_.front())) {
    ++droppedCounts_[static_cast<size_t>(entry.diagnostic.severity())];
    return;
  }
  std::pop_heap(heap_.begin(), heap_.end(), keptBefore);
  ++droppedCounts_[static_cast<size_t>(heap_.back().diagnostic.severity())];
  heap_.back() = std::move(entry);
  std::push_heap(heap_.begin(), heap_.end(), keptBefore);
}

std::vector<Diagnostic> DiagnosticList::sorted() const {
  // A copy, since sorting heap_ itself would break the heap order add needs.
  std::vector<Entry> entries = heap_;
  std::sort(entries.begin(), entries.end(), dropped_ > 0 ? keptBefore : before);
  std::vector<Diagnostic> diagnostics;
  diagnostics.reserve(entries.size());
  for (Entry& entry : entries) diagnostics.push_back(std::move(entry.diagnostic));
  return diagnostics;
}

void DiagnosticList::dropFixesBut(Finding finding) {
  for (Entry& entry : heap_) {
    if (entry.diagnostic.finding != finding) entry.diagnostic.fix.clear();
  }
}

}  // namespace rowsplit
