#include "check/reading/ignore_comment.h"

namespace rowsplit {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Skips blanks at `at`; returns how many there were.
size_t skipBlanks(std::string_view line, size_t& at) {
  size_t from = at;
  while (at < line.size() && isBlank(line[at])) ++at;
  return at - from;
}

bool take(std::string_view line, size_t& at, std::string_view word) {
  if (line.substr(at, word.size()) != word) return false;
  at += word.size();
  return true;
}

}  // namespace

std::optional<IgnoreComment> ignoreComment(std::string_view line) {
  size_t at = 0;
  skipBlanks(line, at);
  if (!take(line, at, "//")) return std::nullopt;
  skipBlanks(line, at);
  if (!take(line, at, "rowsplit-check:") || skipBlanks(line, at) == 0) return std::nullopt;
  if (!take(line, at, "ignore")) return std::nullopt;
  IgnoreComment comment;
  if (take(line, at, "-file")) comment.scope = IgnoreScope::wholeFile;
  if (skipBlanks(line, at) == 0) return std::nullopt;
  std::vector<IgnoredCode>& codes = comment.codes;
  while (at < line.size()) {
    size_t start = at;
    while (at < line.size() && line[at] != ',' && !isBlank(line[at])) ++at;
    if (at > start) codes.push_back({line.substr(start, at - start), start});
    skipBlanks(line, at);
    if (at < line.size() && line[at] == ',') ++at;
    skipBlanks(line, at);
  }
  if (codes.empty()) return std::nullopt;
  return comment;
}

}  // namespace rowsplit
