// The findings of one check, in bounded memory: when more come than are kept, the errors are
// kept first, then the warnings, then the notes, each by place; the rest are only counted, by
// severity, so that the exit status and the summary still tell them all.
#ifndef ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_LIST_H_
#define ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_LIST_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "check/common/check_options.h"
#include "check/findings/diagnostic.h"

namespace rowsplit {

class DiagnosticList {
 public:
  static constexpr size_t kKept = 200;

  explicit DiagnosticList(size_t kept = kKept, const CheckOptions& options = {})
      : capacity_(kept), options_(options) {}

  // Silences `findings` on line `line` of the definition file from now on.
  // REQUIRES: the lines come in increasing order.
  void silenceOnLine(uint64_t line, const FindingSet& findings);

  // Silences `findings` on every line of the definition file, those before it too: the ones
  // kept so far are taken back, and their counts with them (those already left out as beyond
  // the capacity stay counted, as their findings are no longer known).
  void silenceInFile(const FindingSet& findings);

  // Adds `diagnostic`, unless its finding is silenced, for the whole check or on its line; a
  // note is taken as a warning when the options are strict. When more than the capacity have come,
  // keeps the most severe, and of one severity the first by place: definition file before data
  // file, then line and column, then the order they came in. A silenced diagnostic that stops
  // the listing is counted still (silencedErrors).
  void add(Diagnostic diagnostic);

  // Takes the fix away from every kept diagnostic but those of `finding`.
  void dropFixesBut(Finding finding);

  // The kept diagnostics: in the order of their places when none was left out; else errors,
  // then warnings, then notes, each in the order of their places.
  std::vector<Diagnostic> sorted() const;

  // How many came of `severity`, kept or not; how many were kept; how many were not kept, in all
  // and of `severity`.
  uint64_t count(Severity severity) const { return counts_[static_cast<size_t>(severity)]; }
  uint64_t kept() const { return heap_.size(); }
  uint64_t dropped() const { return dropped_; }
  uint64_t dropped(Severity severity) const {
    return droppedCounts_[static_cast<size_t>(severity)];
  }
  // How many errors that mean rowsplit cannot list were silenced: not kept, and not counted
  // above, but the check's status is an error all the same.
  uint64_t silencedErrors() const { return silencedErrors_; }

 private:
  struct Entry {
    Diagnostic diagnostic;
    uint64_t order;
  };
  static bool before(const Entry& a, const Entry& b);
  static bool keptBefore(const Entry& a, const Entry& b);
  bool silenced(const Diagnostic& diagnostic) const;

  size_t capacity_;
  CheckOptions options_;
  std::vector<std::pair<uint64_t, FindingSet>> silencedLines_;
  FindingSet silencedInFile_{};
  // A heap whose top is the one that would be given up first.
  std::vector<Entry> heap_;
  uint64_t added_ = 0;
  uint64_t dropped_ = 0;
  uint64_t silencedErrors_ = 0;
  std::array<uint64_t, 3> counts_{};
  std::array<uint64_t, 3> droppedCounts_{};
};

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_FINDINGS_DIAGNOSTIC_LIST_H_
