#include "check/report/json_text.h"

#include <optional>

#include "text/utf16.h"
#include "text/utf8.h"

namespace rowsplit {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendCharacter(std::string& out, char32_t c) {
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c < 0x20 || c == 0x7F) {
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  } else {
    appendUtf8(out, c);
  }
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (size_t at = 0; at < text.size();) {
    char32_t c = nextUtf8CodePoint(text, at);
    // A surrogate is no character of a UTF-8 document.
    appendCharacter(out, isSurrogate(c) ? kReplacementCharacter : c);
  }
  out += '"';
  return out;
}

std::string jsonBytesString(std::string_view bytes) {
  std::string out = "\"";
  for (size_t at = 0; at < bytes.size();) {
    size_t start = at;
    std::optional<char32_t> c = nextUtf8Character(bytes, at);
    if (c) {
      appendCharacter(out, *c);
      continue;
    }
    // Only a byte of 0x80 or more is ever not a character's.
    auto byte = static_cast<unsigned char>(bytes[start]);
    out += "\\udc";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  out += '"';
  return out;
}

std::string jsonNumber(int64_t value) { return std::to_string(value); }

namespace {

template <typename Members>
std::string objectOf(const Members& members) {
  std::string text = "{";
  for (const auto& [name, value] : members) {
    if (text.size() > 1) text += ", ";
    text += jsonString(name);
    text += ": ";
    text += value;
  }
  return text + "}";
}

}  // namespace

std::string jsonObject(std::initializer_list<JsonMember> members) { return objectOf(members); }

std::string jsonObject(const std::vector<JsonMember>& members) { return objectOf(members); }

std::string jsonArray(const std::vector<std::string>& items) {
  std::string text = "[";
  for (const std::string& item : items) {
    if (text.size() > 1) text += ", ";
    text += item;
  }
  return text + "]";
}

}  // namespace rowsplit
