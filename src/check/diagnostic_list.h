// The findings of one check in file order, in bounded memory: the first kKept of them by place
// are kept, and the rest only counted, by severity, so that the exit status and the summary
// still tell them all.
#ifndef ROWSPLIT_CHECK_DIAGNOSTIC_LIST_H_
#define ROWSPLIT_CHECK_DIAGNOSTIC_LIST_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "check/check_options.h"
#include "check/diagnostic.h"

namespace rowsplit {

class DiagnosticList {
 public:
  static constexpr size_t kKept = 200;

  explicit DiagnosticList(size_t kept = kKept, const CheckOptions& options = {})
      : capacity_(kept), options_(options) {}

  // Silences `findings` on line `line` of the definition file from now on.
  // REQUIRES: the lines come in increasing order.
  void silenceOnLine(uint64_t line, const FindingSet& findings);

  // Adds `diagnostic`, unless its finding is silenced, for the whole check or on its line; a
  // note is taken as a warning when the options are strict. When more than the capacity have come,
  // keeps the first by place: definition file before data file, then line and column, then the
  // order they came in.
  void add(Diagnostic diagnostic);

  // The kept diagnostics, sorted in that order.
  std::vector<Diagnostic> sorted() const;

  // How many came of `severity`, kept or not, and how many were not kept.
  uint64_t count(Severity severity) const { return counts_[static_cast<size_t>(severity)]; }
  uint64_t dropped() const { return dropped_; }

 private:
  struct Entry {
    Diagnostic diagnostic;
    uint64_t order;
  };
  static bool before(const Entry& a, const Entry& b);

  size_t capacity_;
  CheckOptions options_;
  std::vector<std::pair<uint64_t, FindingSet>> silencedLines_;
  // A heap whose top is the latest kept.
  std::vector<Entry> heap_;
  uint64_t added_ = 0;
  uint64_t dropped_ = 0;
  std::array<uint64_t, 3> counts_{};
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_DIAGNOSTIC_LIST_H_
