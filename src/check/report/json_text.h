// Text in JSON documents: strings quoted and escaped, numbers, and the checker's own words for
// its enums.
#ifndef ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_
#define ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rowsplit {

// `text` as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD, so that the
// document stays UTF-8 whatever a file name holds.
std::string jsonString(std::string_view text);

// Bytes that may not be UTF-8 (a file name, a text that holds one) as a JSON string that keeps
// them all: each UTF-8 character as jsonString writes it, and each byte that is not part of one
// as the lone surrogate "\udcNN" (U+DC80 to U+DCFF for the bytes 0x80 to 0xFF), as Python's
// surrogateescape reads such bytes. No UTF-8 text holds a surrogate, so no two names give the
// same string.
std::string jsonBytesString(std::string_view bytes);

std::string jsonNumber(int64_t value);

// An object of the members given, each a name and its JSON text, in that order.
using JsonMember = std::pair<std::string_view, std::string>;
std::string jsonObject(std::initializer_list<JsonMember> members);
std::string jsonObject(const std::vector<JsonMember>& members);

// An array of the JSON texts given.
std::string jsonArray(const std::vector<std::string>& items);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_JSON_TEXT_H_
