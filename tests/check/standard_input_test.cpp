// Standard input as the checker reads it: a stream that holds the definition and the data, read
// once, is read as rowsplit reads it, the definition up to its first Ctrl-Z and the data from the
// byte after it, whatever the pieces; and a file that a check before read is not read again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/common/exit_status.h"
#include "check/findings/definition_check.h"
#include "check/program/check_program.h"
#include "support/check_support.h"
#include "support/expected_texts.h"
#include "support/memory_source.h"
#include "support/string_sink.h"

namespace rowsplit::testing {
namespace {

// The check of `definition` and `data`, one source for both when `stream` is given.
CheckRun runOn(const std::string& definition, const std::string* data, const std::string* stream,
               size_t pieceSize, OutputFormat format) {
  CheckSettings settings{Language::en, format};
  StringSink out;
  StringSink err;
  CheckRun run;
  if (stream != nullptr) {
    MemorySource both(*stream, pieceSize);
    run.exitStatus = runCheck("-", both, "-", &both, settings, out, err);
  } else {
    MemorySource definitionSource(definition, pieceSize);
    MemorySource dataSource(data != nullptr ? std::string_view(*data) : std::string_view(),
                            pieceSize);
    run.exitStatus = runCheck("-", definitionSource, "-", &dataSource, settings, out, err);
  }
  run.out = std::move(out.bytes);
  run.err = std::move(err.bytes);
  return run;
}

TEST(StandardInput, OneStreamIsTheDefinitionUpToItsCtrlZAndTheDataAfterIt) {
  // Longer than the pieces the definition is read in, so that its reader reads ahead.
  std::string longDefinition(kSampleDefinition);
  while (longDefinition.size() < 40000) longDefinition += "// a comment after the field lines\n";
  const std::string data = std::string("\x1A\0\x1A", 3) + std::string(40000, 'd');
  struct Case {
    const char* name;
    std::string definition;
    std::string data;
    bool ctrlZ = true;
  };
  const Case cases[] = {
      {"the worked example", std::string(kSampleDefinition), std::string(kSampleData)},
      {"a definition longer than a piece, data with Ctrl-Z and zero bytes", longDefinition, data},
      {"CR LF line ends and no data after the Ctrl-Z", "1 T 4 0 1\r\n1 A CHAR 0 4 0 /c\r\n", ""},
      {"a header rowsplit refuses", "1 T 0 0 1\n1 A CHAR 0 4 0\n", "abc"},
      // The header reader meets the end of the text, and asks for more, before it is whole.
      {"a header that the Ctrl-Z cuts short", "1802 T", "0 0 1\n"},
      // Without a Ctrl-Z the definition runs to the end, and the data is empty.
      {"no Ctrl-Z", std::string(kSampleDefinition), "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string stream = c.definition + (c.ctrlZ ? "\x1A" : "") + c.data;
    for (OutputFormat format : {OutputFormat::report, OutputFormat::json}) {
      CheckRun apart = runOn(c.definition, &c.data, nullptr, SIZE_MAX, format);
      for (size_t pieceSize : {size_t{SIZE_MAX}, size_t{1}, size_t{7}, size_t{4096}}) {
        SCOPED_TRACE(pieceSize);
        CheckRun together = runOn("", nullptr, &stream, pieceSize, format);
        EXPECT_EQ(together.out, apart.out);
        EXPECT_EQ(together.exitStatus, apart.exitStatus);
      }
    }
  }
}

TEST(StandardInput, AFileThatACheckBeforeReadIsNotReadAgain) {
  CheckResult definition = definitionReadBefore();
  EXPECT_EQ(exitStatusOf(definition), kCheckError);
  MemorySource source(kSampleDefinition);
  CheckResult data = checkDefinition(source, nullptr);
  addDataReadBefore(data);
  EXPECT_EQ(exitStatusOf(data), kCheckError);
  const std::string finding =
      ": error: The file cannot be checked: standard input was already read, as an earlier file "
      "of this run. [RC106]\n";
  const std::string readBefore =
      "  Standard input was already read, as an earlier file of this run: it is not read again.\n";
  StringSink out;
  TextOutput text(out, ReportEncoding::utf8);
  CheckWriter writer(CheckSettings{Language::en}, text);
  writer.add(definition, {"-", ""});
  writer.add(data, {"a.cfg", "-"});
  writer.finish(kCheckError);
  ASSERT_TRUE(text.flush());
  EXPECT_TRUE(out.bytes.starts_with("Definition file -\n" + readBefore + "\n-" + finding +
                                    "errors 1, warnings 0, notes 0\n\nDefinition file a.cfg\n"))
      << out.bytes;
  EXPECT_NE(out.bytes.find("\nData file -\n" + readBefore), std::string::npos) << out.bytes;
  EXPECT_NE(out.bytes.find("\n-" + finding), std::string::npos) << out.bytes;
}

}  // namespace
}  // namespace rowsplit::testing
