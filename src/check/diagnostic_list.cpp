#include "check/diagnostic_list.h"

#include <algorithm>
#include <tuple>

namespace rowsplit {

bool DiagnosticList::before(const Entry& a, const Entry& b) {
  const Diagnostic& x = a.diagnostic;
  const Diagnostic& y = b.diagnostic;
  return std::tie(x.file, x.line, x.column, a.order) < std::tie(y.file, y.line, y.column, b.order);
}

void DiagnosticList::add(Diagnostic diagnostic) {
  ++counts_[static_cast<size_t>(diagnostic.severity())];
  Entry entry{std::move(diagnostic), added_++};
  if (heap_.size() < capacity_) {
    heap_.push_back(std::move(entry));
    std::push_heap(heap_.begin(), heap_.end(), before);
    return;
  }
  ++dropped_;
  if (heap_.empty() || !before(entry, heap_.front())) return;
  std::pop_heap(heap_.begin(), heap_.end(), before);
  heap_.back() = std::move(entry);
  std::push_heap(heap_.begin(), heap_.end(), before);
}

std::vector<Diagnostic> DiagnosticList::sorted() const {
  std::vector<Entry> entries = heap_;
  std::sort(entries.begin(), entries.end(), before);
  std::vector<Diagnostic> diagnostics;
  diagnostics.reserve(entries.size());
  for (Entry& entry : entries) diagnostics.push_back(std::move(entry.diagnostic));
  return diagnostics;
}

}  // namespace rowsplit
