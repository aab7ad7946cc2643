/*
 * Numbers are formatted in a local buffer of 24 bytes; the longest int64_t takes 20.
 */
#include "listing/listing_text.h"

#include "fieldtext/number_text.h"

namespace rowsplit {

void writeNumber(DosOutput& out, int64_t value) {
  char text[24];
  out.write(std::string_view(text, static_cast<size_t>(writeDecimal(text, value) - text)));
}

}  // namespace rowsplit
