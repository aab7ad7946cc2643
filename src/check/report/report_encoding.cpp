/*
 * Matches an encoding name exactly, case included, so "UTF-8" or an empty name gives nullopt.
 */
#include "check/report/report_encoding.h"

namespace rowsplit {

std::optional<ReportEncoding> reportEncodingNamed(std::string_view name) {
  if (name == "utf-8") return ReportEncoding::utf8;
  if (name == "cp932") return ReportEncoding::cp932;
  return std::nullopt;
}

}  // namespace rowsplit
