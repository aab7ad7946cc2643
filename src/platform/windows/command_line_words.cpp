#include "platform/windows/command_line_words.h"

namespace rowsplit::windows {

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The program's name, taken without any backslash rule, from `at` on.
std::wstring programName(std::wstring_view line, size_t& at) {
  if (at < line.size() && line[at] == L'"') {
    size_t end = line.find(L'"', at + 1);
    if (end == std::wstring_view::npos) end = line.size();
    std::wstring name(line.substr(at + 1, end - at - 1));
    at = end < line.size() ? end + 1 : end;
    return name;
  }
  size_t end = at;
  while (end < line.size() && !isBlank(line[end])) ++end;
  std::wstring name(line.substr(at, end - at));
  at = end;
  return name;
}

// The word that starts at `at`, moving `at` past it.
std::wstring nextWord(std::wstring_view line, size_t& at) {
  std::wstring word;
  // The double quotes of the current run: 1 inside a quoted part, 0 outside; 2 and 3 only
  // while a run of them is read.
  int quotes = 0;
  while (at < line.size() && (quotes != 0 || !isBlank(line[at]))) {
    wchar_t c = line[at];
    if (c == L'\\') {
      size_t backslashes = 0;
      while (at < line.size() && line[at] == L'\\') {
        ++backslashes;
        ++at;
      }
      if (at == line.size() || line[at] != L'"') {
        word.append(backslashes, L'\\');
        continue;
      }
      word.append(backslashes / 2, L'\\');
      if (backslashes % 2 == 1) {
        word += L'"';
        ++at;
        continue;
      }
      c = L'"';
    }
    if (c != L'"') {
      word += c;
      ++at;
      continue;
    }
    // A run of double quotes: each one counts; the third of a count is kept as a double quote.
    ++quotes;
    ++at;
    while (at < line.size() && line[at] == L'"') {
      if (++quotes == 3) {
        word += L'"';
        quotes = 0;
      }
      ++at;
    }
    if (quotes == 2) quotes = 0;
  }
  return word;
}

}  // namespace

std::vector<std::wstring> commandLineWords(std::wstring_view line) {
  std::vector<std::wstring> words;
  size_t at = 0;
  words.push_back(programName(line, at));
  for (;;) {
    while (at < line.size() && isBlank(line[at])) ++at;
    if (at == line.size()) break;
    words.push_back(nextWord(line, at));
  }
  return words;
}

}  // namespace rowsplit::windows
