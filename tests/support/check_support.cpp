/*
 * Runs the checker on in-memory sources and takes its report apart. runCheckOn() gathers both
 * output streams and the exit status, linesOf() splits a text at its line feeds, and
 * findingLines() filters what linesOf() gives.
 */
#include "support/check_support.h"

#include "base/byte_sink.h"
#include "check/program/check_program.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {

CheckRun runCheckOn(std::string_view definition, const std::optional<std::string>& data,
                    size_t pieceSize, const CheckSettings& settings) {
  MemorySource definitionSource(definition, pieceSize);
  std::optional<MemorySource> dataSource;
  // The source only views the bytes of `data`, which the caller's string keeps alive through
  // runCheck().
  if (data) dataSource.emplace(*data, pieceSize);
  testing::StringSink out;
  testing::StringSink err;
  CheckRun run;
  run.exitStatus = runCheck(kDefinitionName, definitionSource, data ? kDataName : "",
                            dataSource ? &*dataSource : nullptr, settings, out, err);
  run.out = std::move(out.bytes);
  run.err = std::move(err.bytes);
  return run;
}

// A closing line feed adds no empty line, but an empty line inside stays: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string> findingLines(std::string_view report) {
  std::vector<std::string> findings;
  for (std::string& line : linesOf(report)) {
    for (std::string_view name : {kDefinitionName, kDataName}) {
      // The colon must follow the name directly.
      if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
        findings.push_back(line);
        break;
      }
    }
  }
  return findings;
}

}  // namespace rowsplit::testing
