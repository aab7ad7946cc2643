#include "check/common/check_version.h"

namespace rowsplit {

std::span<const std::string_view> versionLines() {
  static constexpr std::string_view kLines[] = {
      "rowsplit-check " ROWSPLIT_VERSION,
      "Copyright (C) " ROWSPLIT_COPYRIGHT,
      "License MIT: the MIT License <https://opensource.org/licenses/MIT>.",
      "This is free software: you are free to change and redistribute it.",
      "There is NO WARRANTY, to the extent permitted by law.",
  };
  return kLines;
}

std::string_view versionNumber() { return ROWSPLIT_VERSION; }

}  // namespace rowsplit
