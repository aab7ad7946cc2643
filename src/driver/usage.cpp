/*
 * Writes the usage lines in order, stopping as soon as endLine() returns false.
 */
#include "driver/usage.h"

#include "messages/messages.h"

namespace rowsplit {

void printUsage(DosOutput& out) {
  for (std::string_view line : messages::kUsageScreen) {
    out.write(line);
    if (!out.endLine()) return;
  }
}

}  // namespace rowsplit
