// The bounded list of findings: the first by place are kept, whatever order they come in, and
// every one is counted.
#include "check/diagnostic_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace rowsplit {
namespace {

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

}  // namespace
}  // namespace rowsplit
