// The bounded list of findings: the most severe, and of one severity the first by place, are
// kept, whatever order they come in, and every one is counted.
#include "check/findings/diagnostic_list.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace rowsplit {
namespace {

// These tests fill a DiagnosticList with bare findings and check which it keeps, how it orders
// them and what it counts. This helper sets only the place, the file and the finding, because the
// severity follows from the finding; the default one is a warning. Findings go in through add() in
// varied orders, and sorted() then gives those kept. The totals from count() and dropped() must
// still cover what was left out.
Diagnostic at(uint64_t line, uint64_t column, Finding finding = Finding::longLine,
              bool dataFile = false) {
  Diagnostic diagnostic;
  diagnostic.finding = finding;
  diagnostic.line = line;
  diagnostic.column = column;
  diagnostic.file = dataFile ? FileRole::data : FileRole::definition;
  return diagnostic;
}

TEST(DiagnosticList, KeepsTheFirstByPlaceWhateverOrderTheyComeIn) {
  // The fixed seed makes the generator give the same numbers in every run, so a failure can be
  // repeated.
  std::mt19937 random(7);
  std::vector<uint64_t> lines;
  for (uint64_t line = 1; line <= 500; ++line) lines.push_back(line);
  std::shuffle(lines.begin(), lines.end(), random);
  DiagnosticList list(50);
  for (uint64_t line : lines) list.add(at(line, 1));
  std::vector<Diagnostic> kept = list.sorted();
  ASSERT_EQ(kept.size(), 50u);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].line, i + 1);
  EXPECT_EQ(list.dropped(), 450u);
  EXPECT_EQ(list.count(Severity::warning), 500u);
}

TEST(DiagnosticList, OrdersByFileThenLineThenColumnThenArrival) {
  DiagnosticList list;
  list.add(at(0, 0, Finding::shortLastRecord, true));
  list.add(at(2, 5, Finding::overlap));
  list.add(at(2, 5, Finding::nameCut));
  list.add(at(2, 1, Finding::unknownKind));
  list.add(at(0, 0, Finding::cannotOpen));
  std::vector<Diagnostic> kept = list.sorted();
  ASSERT_EQ(kept.size(), 5u);
  EXPECT_EQ(kept[0].finding, Finding::cannotOpen);
  EXPECT_EQ(kept[1].finding, Finding::unknownKind);
  EXPECT_EQ(kept[2].finding, Finding::overlap);
  EXPECT_EQ(kept[3].finding, Finding::nameCut);
  EXPECT_EQ(kept[4].finding, Finding::shortLastRecord);
  EXPECT_EQ(list.count(Severity::error), 1u);
  EXPECT_EQ(list.count(Severity::note), 1u);
  EXPECT_EQ(list.count(Severity::warning), 3u);
  EXPECT_EQ(list.dropped(), 0u);
}

// Findings by line, one of each severity: an error, a warning, a note.
constexpr Finding kError = Finding::fieldCountRefused;
constexpr Finding kWarning = Finding::longLine;
constexpr Finding kNote = Finding::overlap;

// Severity groups the result only when the list overflows. While everything fits, sorted() keeps
// plain file order.
TEST(DiagnosticList, KeepsErrorsThenWarningsThenNotesWhenItMustLeaveSomeOut) {
  struct Added {
    uint64_t line;
    Finding finding;
  };
  struct Case {
    const char* name;
    size_t capacity;
    std::vector<Added> added;
    // The kept, in the order sorted() gives them.
    std::vector<Added> kept;
    std::array<uint64_t, 3> dropped;  // errors, warnings, notes
  };
  const Case cases[] = {
      {"one warning after many notes",
       3,
       {{1, kNote}, {2, kNote}, {3, kNote}, {4, kNote}, {9, kWarning}},
       {{9, kWarning}, {1, kNote}, {2, kNote}},
       {0, 0, 2}},
      {"an error last of all",
       2,
       {{1, kWarning}, {2, kNote}, {3, kWarning}, {8, kError}},
       {{8, kError}, {1, kWarning}},
       {0, 1, 1}},
      {"groups each in file order, arriving out of it",
       4,
       {{7, kNote}, {5, kWarning}, {6, kError}, {2, kNote}, {1, kWarning}, {3, kError}},
       {{3, kError}, {6, kError}, {1, kWarning}, {5, kWarning}},
       {0, 0, 2}},
      {"nothing left out: file order, severities mixed",
       4,
       {{3, kNote}, {2, kError}, {1, kWarning}},
       {{1, kWarning}, {2, kError}, {3, kNote}},
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagnosticList list(c.capacity);
    for (const Added& added : c.added) list.add(at(added.line, 1, added.finding));
    std::vector<Diagnostic> kept = list.sorted();
    ASSERT_EQ(kept.size(), c.kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
      EXPECT_EQ(kept[i].line, c.kept[i].line) << i;
      EXPECT_EQ(kept[i].finding, c.kept[i].finding) << i;
    }
    uint64_t dropped = 0;
    for (Severity severity : {Severity::error, Severity::warning, Severity::note}) {
      // The severity serves as an index into the expected counts, which relies on the enumeration
      // running error, warning, note from 0.
      auto s = static_cast<size_t>(severity);
      EXPECT_EQ(list.dropped(severity), c.dropped[s]);
      dropped += c.dropped[s];
      // The expected count is taken from the input and not from what was kept, so findings pushed
      // out must still be included.
      uint64_t came = 0;
      for (const Added& added : c.added) came += severityOf(added.finding) == severity;
      EXPECT_EQ(list.count(severity), came) << "every one is counted";
    }
    EXPECT_EQ(list.dropped(), dropped);
  }
}

}  // namespace
}  // namespace rowsplit
