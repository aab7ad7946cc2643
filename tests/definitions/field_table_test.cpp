/*
 * Checks which element counts FieldTable::create accepts and that an element has one address
 * however it is reached. Tables of 0, 1, 40 and 2621 elements must be made and larger ones
 * refused. first(), indexing and elementAt are then compared by pointer, so a wrong step between
 * elements shows even where the contents are equal.
 */
#include "definitions/field_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "definitions/field_definition.h"

namespace rowsplit {
namespace {

TEST(FieldTable, HoldsUpTo2621ElementsAsConstructed) {
  std::optional<FieldTable> table = FieldTable::create(2621);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), 2621);
  // The loop stops at the first element that differs, so a table left unset gives one failure and
  // not 2621.
  for (uint16_t i = 0; i < table->size(); ++i) {
    const FieldEntry& entry = (*table)[i];
    if (entry.number != 0 || entry.display != Display::none || entry.width != 0 || entry.csv != 0 ||
        entry.kind != FieldKind::none) {
      ADD_FAILURE() << "element " << i << " is not as constructed";
      break;
    }
  }
}

TEST(FieldTable, RefusesMoreThan2621Elements) {
  // 2622 is the first count past the limit and 65535 the largest a uint16_t holds.
  for (uint16_t elements : {2622, 3000, 65535}) {
    SCOPED_TRACE(elements);
    EXPECT_FALSE(FieldTable::create(elements).has_value());
  }
}

TEST(FieldTable, ATableOfNoElementsHasNoFirstElement) {
  std::optional<FieldTable> table = FieldTable::create(0);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), 0);
  EXPECT_EQ(table->first(), nullptr);
}

TEST(FieldTable, FirstIsElementZero) {
  std::optional<FieldTable> table = FieldTable::create(1);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->first(), &(*table)[0]);
}

TEST(ElementAt, ThroughAFieldDefinitionReachesTheSameElementAsIndexingTheTable) {
  std::optional<FieldTable> table = FieldTable::create(40);
  ASSERT_TRUE(table.has_value());
  FieldDefinition* fields = table->first();
  for (int16_t i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fields->elementAt(i), &(*table)[static_cast<uint16_t>(i)]);
  }
  // And the element reached is the one that holds that field.
  (*table)[39].number = 39;
  EXPECT_EQ(fields->elementAt(39)->number, 39);
}

TEST(ElementAt, OfAPlainFieldDefinitionStepsByItsOwnSize) {
  FieldDefinition plain[3];
  // The index counts from the object it is called on, not from the array's start:
  // plain[1].elementAt(1) is plain[2].
  EXPECT_EQ(plain[0].elementAt(0), &plain[0]);
  EXPECT_EQ(plain[0].elementAt(2), &plain[2]);
  EXPECT_EQ(plain[1].elementAt(1), &plain[2]);
}

}  // namespace
}  // namespace rowsplit
