#include "definitions/definition_reader.h"

#include <gtest/gtest.h>

namespace rowsplit {
namespace {

TEST(DefinitionReader, Placeholder) { SUCCEED(); }

}  // namespace
}  // namespace rowsplit
