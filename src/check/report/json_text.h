// Text in JSON documents: strings quoted and escaped, numbers, and the checker's own words for
// its enums.
#ifndef ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_
#define ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace rowsplit {

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD, so that the
// document stays UTF-8 whatever a file name holds.
std::string jsonString(std::string_view text);

std::string jsonNumber(int64_t value);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_
