#include "doc/doc_examples.h"

#include <cctype>
#include <optional>

namespace rowsplit::testing {

namespace {

constexpr std::string_view kPrompt = "$ ";
constexpr std::string_view kIconvStage = " | iconv -f CP932 -t UTF-8";
constexpr std::string_view kExampleOpen = "【例 ";
constexpr std::string_view kExampleOpenEnd = "】";
constexpr std::string_view kExampleClose = " ここまで】";

// The lines are views into `text`, which must outlive them. A final newline adds no empty line:
// "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

// Only spaces count; a tab ends the indentation.
size_t indentation(std::string_view line) {
  size_t spaces = 0;
  while (spaces < line.size() && line[spaces] == ' ') ++spaces;
  return spaces;
}

bool isBlank(std::string_view line) { return indentation(line) == line.size(); }

std::string where(std::string_view document, size_t index) {
  return std::string(document) + ":" + std::to_string(index + 1) + ": ";
}

// The number of a line "【例 N】..." (opening) or "【例 N ここまで】" (closing).
struct Marker {
  int number = 0;
  bool closing = false;
};

// After "【例 " and the digits, a closing line must hold exactly " ここまで】", while an opening may go
// on with a title after "】". So "【例 12】x" gives 12 as an opening, and a closing with text behind
// it is no marker at all.
std::optional<Marker> exampleMarker(std::string_view line) {
  line.remove_prefix(indentation(line));
  if (!line.starts_with(kExampleOpen)) return std::nullopt;
  line.remove_prefix(kExampleOpen.size());
  Marker marker;
  size_t digits = 0;
  // The cast matters because bytes of UTF-8 text can be negative as char, which isdigit does not
  // accept.
  while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) {
    marker.number = marker.number * 10 + (line[digits] - '0');
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  line.remove_prefix(digits);
  if (line == kExampleClose) {
    marker.closing = true;
    return marker;
  }
  if (line.starts_with(kExampleOpenEnd)) return marker;
  return std::nullopt;
}

constexpr std::string_view kShellBytes = "|<>;&'\"`$*?\\";

// The words of a command line (after its "$ "), or a problem when it is more than plain words
// with an optional iconv stage or "> FILE" at its end.
bool parseCommand(std::string_view text, ExampleCommand& command, std::string& problem) {
  command.text = std::string(text);
  if (text.ends_with(kIconvStage)) {
    command.throughIconv = true;
    text.remove_suffix(kIconvStage.size());
  }
  if (text == "echo $?") {
    command.words = {"echo", "$?"};
    return true;
  }
  if (size_t redirect = text.rfind(" > "); redirect != std::string_view::npos) {
    std::string_view file = text.substr(redirect + 3);
    if (!command.throughIconv && !file.empty() &&
        file.find_first_of(kShellBytes) == std::string_view::npos &&
        file.find(' ') == std::string_view::npos) {
      command.writes = std::string(file);
      text = text.substr(0, redirect);
    }
  }
  if (text.find_first_of(kShellBytes) != std::string_view::npos) {
    problem = "not a plain command: " + command.text;
    return false;
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) command.words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (command.words.empty()) {
    problem = "an empty command";
    return false;
  }
  return true;
}

// The lines of one example, already without the document's markup: the commands with "$ ",
// each followed by the lines it shows.
void readBody(const std::vector<std::string>& body, const std::vector<size_t>& indexes,
              std::string_view document, Example& example, std::vector<std::string>& problems) {
  for (size_t i = 0; i < body.size(); ++i) {
    std::string_view line = body[i];
    if (line.starts_with(kPrompt)) {
      ExampleCommand command;
      command.line = static_cast<int>(indexes[i] + 1);
      std::string problem;
      if (!parseCommand(line.substr(kPrompt.size()), command, problem)) {
        problems.push_back(where(document, indexes[i]) + problem);
      }
      example.commands.push_back(std::move(command));
    } else if (example.commands.empty()) {
      problems.push_back(where(document, indexes[i]) + "output before the first command");
      return;
    } else {
      example.commands.back().shown.emplace_back(line);
    }
  }
  if (example.commands.empty()) {
    problems.push_back(example.name + " shows no command");
  }
  for (const ExampleCommand& command : example.commands) {
    bool showsNothing = true;
    for (const std::string& line : command.shown) showsNothing = showsNothing && line.empty();
    if (!command.writes.empty() && !showsNothing) {
      problems.push_back(where(document, static_cast<size_t>(command.line - 1)) +
                         "a command whose output goes to a file shows none");
    }
  }
  for (size_t c = 0; c < example.commands.size(); ++c) {
    const ExampleCommand& command = example.commands[c];
    if (!showsExitCode(command)) continue;
    if (c == 0 || example.commands[c - 1].throughIconv || showsExitCode(example.commands[c - 1])) {
      problems.push_back(where(document, static_cast<size_t>(command.line - 1)) +
                         "echo $? must follow a command without a pipe");
    }
  }
}

// "\-" and the few other escapes an example's lines use, undone; a problem for any other.
std::optional<std::string> unescapeRoff(std::string_view line, std::string& problem) {
  static constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
      {"\\-", "-"}, {"\\e", "\\"}, {"\\&", ""}, {"\\(dq", "\""}, {"\\(aq", "'"}, {"\\ ", " "},
  };
  std::string text;
  while (!line.empty()) {
    if (line.front() != '\\') {
      text += line.front();
      line.remove_prefix(1);
      continue;
    }
    // A Unicode character by its code point, as \[u5B9A]: how the man pages write the Japanese
    // that an example's output shows.
    if (line.starts_with("\\[u")) {
      size_t close = line.find(']');
      unsigned long codePoint = 0;
      // "\[u" takes positions 0 to 2, so a bracket at 3 would mean no digits. In \[u5B9A] it
      // stands at 7.
      bool hex = close != std::string_view::npos && close > 3;
      for (size_t i = 3; hex && i < close; ++i) {
        char c = line[i];
        hex = std::isxdigit(static_cast<unsigned char>(c)) != 0;
        codePoint =
            codePoint * 16 + static_cast<unsigned long>(
                                 std::isdigit(static_cast<unsigned char>(c))
                                     ? c - '0'
                                     : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
      }
      // Code points up to 0xFFFF are written here as one to three UTF-8 bytes: 5B9A becomes E5 AE
      // 9A. Larger ones, or ones with a bad digit, fall through to the table below and are
      // reported as unknown.
      if (hex && codePoint < 0x10000) {
        if (codePoint < 0x80) {
          text += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
          text += static_cast<char>(0xC0 | codePoint >> 6);
          text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
          text += static_cast<char>(0xE0 | codePoint >> 12);
          text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
          text += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        line.remove_prefix(close + 1);
        continue;
      }
    }
    bool known = false;
    for (auto [escape, meaning] : kEscapes) {
      if (line.starts_with(escape)) {
        text += meaning;
        line.remove_prefix(escape.size());
        known = true;
        break;
      }
    }
    if (!known) {
      problem = "an escape the example reader does not know: " + std::string(line.substr(0, 4));
      return std::nullopt;
    }
  }
  return text;
}

// Whether a line of a document runs rowsplit or rowsplit-check: its first word, or the first word
// after a pipe, "&&" or ";", followed by an argument (prose that names a program goes on in
// Japanese).
bool runsProgram(std::string_view line) {
  line.remove_prefix(indentation(line));
  for (std::string_view program : {"rowsplit ", "rowsplit-check "}) {
    for (std::string_view before : {"", "| ", "&& ", "; "}) {
      std::string command = std::string(before) + std::string(program);
      size_t at = before.empty() ? (line.starts_with(command) ? 0 : std::string_view::npos)
                                 : line.find(command);
      if (at == std::string_view::npos) continue;
      size_t argument = at + command.size();
      if (argument < line.size() && static_cast<unsigned char>(line[argument]) < 0x80) {
        return true;
      }
    }
  }
  return false;
}

// Whether the line names a file that stands for the reader's own, or is a synopsis: a word in
// brackets, or in capitals alone (DATAFILE), or a shell variable ("$f" in a loop over the
// reader's files).
bool namesPlaceholder(std::string_view line) {
  static constexpr std::string_view kPlaceholders[] = {"a.dat", "a.cfg",   "a.lst",
                                                       "a.csv", "out.lst", "self.dat"};
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find_first_of(" ;()|<>", start);
    if (end == std::string_view::npos) end = line.size();
    std::string_view word = line.substr(start, end - start);
    word = word.substr(word.rfind('/') == std::string_view::npos ? 0 : word.rfind('/') + 1);
    for (std::string_view placeholder : kPlaceholders) {
      if (word == placeholder) return true;
    }
    bool capitals = word.size() >= 4;
    for (char c : word) capitals = capitals && c >= 'A' && c <= 'Z';
    if (capitals || word.starts_with("[") || word.starts_with("\"$")) return true;
    start = end + 1;
  }
  return false;
}

// A line outside the examples that shows a command: one with a prompt, or, among the lines set
// apart as a display (indented by `displayIndent` or more), one that runs a program on files
// other than the placeholders.
bool isCommandOutsideAnExample(std::string_view line, size_t displayIndent) {
  return line.substr(indentation(line)).starts_with(kPrompt) ||
         (indentation(line) >= displayIndent && runsProgram(line) && !namesPlaceholder(line));
}

}  // namespace

// Compares the words, which hold no iconv stage, so the answer does not depend on throughIconv.
bool showsExitCode(const ExampleCommand& command) {
  return command.words == std::vector<std::string>{"echo", "$?"};
}

DocumentExamples manualExamples(std::string_view text, std::string_view document) {
  DocumentExamples found;
  std::vector<std::string_view> lines = splitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::optional<Marker> opening = exampleMarker(lines[i]);
    if (!opening) {
      // The manual's prose is indented by two, its displays by four.
      if (isCommandOutsideAnExample(lines[i], 4)) {
        found.problems.push_back(where(document, i) + "a command outside an example");
      }
      continue;
    }
    int expected = static_cast<int>(found.examples.size()) + 1;
    if (opening->closing || opening->number != expected) {
      found.problems.push_back(where(document, i) + "expected the opening of example " +
                               std::to_string(expected));
      continue;
    }
    Example example;
    example.name = std::string(document) + " example " + std::to_string(expected);
    std::vector<std::string> body;
    std::vector<size_t> indexes;
    std::optional<size_t> indent;
    size_t j = i + 1;
    for (; j < lines.size(); ++j) {
      std::optional<Marker> marker = exampleMarker(lines[j]);
      if (marker) break;
      std::string_view line = lines[j];
      if (!indent && !isBlank(line)) indent = indentation(line);
      if (isBlank(line) && (!indent || line.size() <= *indent)) {
        body.emplace_back();
      } else if (indent && indentation(line) >= *indent) {
        body.emplace_back(line.substr(*indent));
      } else {
        found.problems.push_back(where(document, j) + "a line out of its example's indentation");
        continue;
      }
      indexes.push_back(j);
    }
    std::optional<Marker> closing = j < lines.size() ? exampleMarker(lines[j]) : std::nullopt;
    if (!closing || !closing->closing || closing->number != expected) {
      found.problems.push_back(where(document, i) + example.name + " is not closed");
      continue;
    }
    readBody(body, indexes, document, example, found.problems);
    found.examples.push_back(std::move(example));
    i = j;
  }
  return found;
}

DocumentExamples manPageExamples(std::string_view roff, std::string_view document) {
  DocumentExamples found;
  std::vector<std::string_view> lines = splitLines(roff);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != ".EX") {
      if (lines[i].starts_with(kPrompt)) {
        found.problems.push_back(where(document, i) + "a command outside an example");
      }
      continue;
    }
    Example example;
    example.name = std::string(document) + " example " + std::to_string(found.examples.size() + 1);
    std::vector<std::string> body;
    std::vector<size_t> indexes;
    size_t j = i + 1;
    for (; j < lines.size() && lines[j] != ".EE"; ++j) {
      std::string_view line = lines[j];
      std::string problem;
      // roff takes a line that starts with a dot or an apostrophe as a request, not as text to
      // show.
      if (line.starts_with(".") || line.starts_with("'")) {
        found.problems.push_back(where(document, j) + "a request inside an example");
        continue;
      }
      std::optional<std::string> text = unescapeRoff(line, problem);
      if (!text) {
        found.problems.push_back(where(document, j) + problem);
        continue;
      }
      body.push_back(std::move(*text));
      indexes.push_back(j);
    }
    if (j == lines.size()) {
      found.problems.push_back(where(document, i) + example.name + " is not closed");
      // The search for .EE has already run to the end of the page, so no closed example can
      // follow.
      break;
    }
    readBody(body, indexes, document, example, found.problems);
    found.examples.push_back(std::move(example));
    i = j;
  }
  return found;
}

DocumentExamples readmeExamples(std::string_view markdown, std::string_view document) {
  constexpr size_t kCodeIndent = 4;
  DocumentExamples found;
  std::vector<std::string_view> lines = splitLines(markdown);
  for (size_t i = 0; i < lines.size(); ++i) {
    // A code block opens after a blank line, and runs on over blank lines while lines stay
    // indented by four.
    bool opens = indentation(lines[i]) >= kCodeIndent && !isBlank(lines[i]) &&
                 (i == 0 || isBlank(lines[i - 1]));
    if (!opens) continue;
    std::vector<std::string> body;
    std::vector<size_t> indexes;
    bool prompted = false;
    size_t j = i;
    for (; j < lines.size(); ++j) {
      if (!isBlank(lines[j]) && indentation(lines[j]) < kCodeIndent) break;
      body.emplace_back(isBlank(lines[j]) ? std::string_view() : lines[j].substr(kCodeIndent));
      indexes.push_back(j);
      prompted = prompted || body.back().starts_with(kPrompt);
    }
    while (!body.empty() && body.back().empty()) {
      body.pop_back();
      indexes.pop_back();
    }
    if (prompted) {
      Example example;
      example.name =
          std::string(document) + " example " + std::to_string(found.examples.size() + 1);
      readBody(body, indexes, document, example, found.problems);
      found.examples.push_back(std::move(example));
    } else {
      for (size_t k = 0; k < body.size(); ++k) {
        if (isCommandOutsideAnExample(body[k], 0)) {
          found.problems.push_back(where(document, indexes[k]) + "a command outside an example");
        }
      }
    }
    i = j - 1;
  }
  return found;
}

}  // namespace rowsplit::testing
