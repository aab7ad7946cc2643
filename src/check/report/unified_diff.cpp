#include "check/report/unified_diff.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rowsplit {

namespace {

constexpr size_t kContext = 3;

// The name as diff's header lines give it: as GNU diff does, in quotes when a blank would end
// it for patch, or a control, a quote or a backslash would be read as something else.
std::string headerName(std::string_view name) {
  bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F && c != '"' && c != '\\';
  });
  if (plain) return std::string(name);
  std::string out = "\"";
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += '\\';
          out += static_cast<char>('0' + (byte >> 6));
          out += static_cast<char>('0' + (byte >> 3 & 7));
          out += static_cast<char>('0' + (byte & 7));
        } else {
          out += c;
        }
    }
  }
  return out + '"';
}

// The lines of `text`, each with its line feed; the last without one when the text does not
// end in one.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    end = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

void addLine(std::string& out, char mark, std::string_view line) {
  out += mark;
  out.append(line);
  if (!line.ends_with('\n')) out += "\n\\ No newline at end of file\n";
}

// The start of a hunk's range as the header gives it: the line before, for a range of none.
std::string rangeOf(size_t start, size_t count) {
  return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

}  // namespace

std::string unifiedDiff(std::string_view name, std::string_view bytes,
                        std::span<const ByteEdit> edits) {
  if (edits.empty()) return {};
  std::vector<std::string_view> lines = linesOf(bytes);
  // Where each line starts, and one past the last.
  std::vector<uint64_t> starts;
  uint64_t offset = 0;
  for (std::string_view line : lines) {
    starts.push_back(offset);
    offset += line.size();
  }
  starts.push_back(offset);
  // The line that holds `at`; an insertion at the very end belongs to the last line.
  auto lineOf = [&](uint64_t at) {
    auto after = std::upper_bound(starts.begin(), starts.end() - 1, at);
    size_t line = static_cast<size_t>(after - starts.begin());
    return line == 0 ? 0 : line - 1;
  };
  struct Change {
    size_t first, last;  // lines touched
    size_t firstEdit, endEdit;
  };
  std::vector<Change> changes;
  for (size_t i = 0; i < edits.size(); ++i) {
    const ByteEdit& edit = edits[i];
    uint64_t last = edit.removed.empty() ? edit.offset : edit.offset + edit.removed.size() - 1;
    size_t first = lineOf(edit.offset);
    size_t lastLine = std::max(first, lineOf(last));
    if (!changes.empty() && first <= changes.back().last) {
      changes.back().last = std::max(changes.back().last, lastLine);
      changes.back().endEdit = i + 1;
    } else {
      changes.push_back({first, lastLine, i, i + 1});
    }
  }
  std::string out = "--- " + headerName(name) + "\n+++ " + headerName(name) + "\n";
  // Lines the hunks before have added (or taken away).
  int64_t shift = 0;
  for (size_t c = 0; c < changes.size();) {
    // Changes whose contexts meet make one hunk.
    size_t end = c + 1;
    while (end < changes.size() && changes[end].first - changes[end - 1].last <= 2 * kContext + 1) {
      ++end;
    }
    size_t from = changes[c].first - std::min(changes[c].first, kContext);
    size_t to = std::min(lines.empty() ? 0 : lines.size() - 1, changes[end - 1].last + kContext);
    std::string body;
    size_t newCount = 0;
    size_t line = from;
    for (size_t k = c; k < end; ++k) {
      const Change& change = changes[k];
      for (; line < change.first; ++line, ++newCount) addLine(body, ' ', lines[line]);
      uint64_t start = starts[change.first];
      uint64_t stop = starts[change.last + 1];
      std::string fixed;
      uint64_t at = start;
      for (size_t e = change.firstEdit; e < change.endEdit; ++e) {
        fixed.append(bytes.substr(at, edits[e].offset - at));
        fixed.append(edits[e].inserted);
        at = edits[e].offset + edits[e].removed.size();
      }
      fixed.append(bytes.substr(at, stop - at));
      for (; line <= change.last; ++line) addLine(body, '-', lines[line]);
      for (std::string_view added : linesOf(fixed)) {
        addLine(body, '+', added);
        ++newCount;
      }
    }
    for (; line <= to && line < lines.size(); ++line, ++newCount) addLine(body, ' ', lines[line]);
    size_t oldCount = to - from + 1;
    out += "@@ -" + rangeOf(from, oldCount) + " +" +
           rangeOf(static_cast<size_t>(static_cast<int64_t>(from) + shift), newCount) + " @@\n";
    out += body;
    shift += static_cast<int64_t>(newCount) - static_cast<int64_t>(oldCount);
    c = end;
  }
  return out;
}

}  // namespace rowsplit
