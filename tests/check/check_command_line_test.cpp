// The checker's command line, the language the locale asks for, and what the program says for
// a wrong command line, for --help and for --version.
#include "check/program/check_command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/byte_sink.h"
#include "check/common/exit_status.h"
#include "check/common/language.h"
#include "check/program/check_program.h"
#include "support/string_sink.h"
#include "text/line_columns.h"

namespace rowsplit {
namespace {

using Action = CheckCommandLine::Action;

CheckCommandLine read(std::vector<const char*> arguments) {
  // `arguments` is this call's own copy, so the program name put in front as argv[0] does not
  // reach the caller's table. The pointers lead to string literals, which outlast the vector.
  arguments.insert(arguments.begin(), "rowsplit-check");
  return readCheckCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CheckCommandLine, TakesDefinitionFilesAndOptions) {
  struct Case {
    std::vector<const char*> arguments;
    Action action;
    std::vector<std::string> definitions;
    std::optional<std::string> data;
    std::string wrong;
  };
  const Case cases[] = {
      {{"a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"a.cfg", "b.cfg", "c.cfg"}, Action::check, {"a.cfg", "b.cfg", "c.cfg"}, {}, ""},
      {{"--data=a.dat", "a.cfg"}, Action::check, {"a.cfg"}, "a.dat", ""},
      {{"a.cfg", "--data="}, Action::check, {"a.cfg"}, "", ""},
      {{}, Action::wrong, {}, {}, ""},
      {{"--strict", "-q"}, Action::wrong, {}, {}, ""},
      {{"--help"}, Action::help, {}, {}, ""},
      {{"a.cfg", "--version"}, Action::version, {}, {}, ""},
      {{"-x", "a.cfg"}, Action::wrong, {}, {}, "-x"},
      {{"--format=xml", "a.cfg"}, Action::wrong, {}, {}, "--format=xml"},
      {{"--ignore=RC302,RC999", "a.cfg"}, Action::wrong, {}, {}, "--ignore=RC302,RC999"},
      {{"--ignore=", "a.cfg"}, Action::wrong, {}, {}, "--ignore="},
      {{"--lang=fr", "a.cfg"}, Action::wrong, {}, {}, "--lang=fr"},
      {{"--encoding=cp932", "a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"--encoding=sjis", "a.cfg"}, Action::wrong, {}, {}, "--encoding=sjis"},
      {{"--column-unit=byte", "a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"--column-unit=cells", "a.cfg"}, Action::wrong, {}, {}, "--column-unit=cells"},
      {{"--column-unit", "a.cfg"}, Action::wrong, {}, {}, "--column-unit"},
      // A valued option takes its value from the next argument too, whatever it looks like.
      {{"--data", "a.dat", "a.cfg"}, Action::check, {"a.cfg"}, "a.dat", ""},
      {{"--data", "-", "a.cfg"}, Action::check, {"a.cfg"}, "-", ""},
      {{"a.cfg", "--data", "--strict"}, Action::check, {"a.cfg"}, "--strict", ""},
      {{"--format", "gcc", "--lang", "en", "a.cfg"}, Action::check, {"a.cfg"}, {}, ""},
      {{"--format", "xml", "a.cfg"}, Action::wrong, {}, {}, "--format"},
      {{"a.cfg", "--data"}, Action::wrong, {}, {}, "--data"},
      {{"--", "--data", "x"}, Action::check, {"--data", "x"}, {}, ""},
      {{"--list-codes"}, Action::listCodes, {}, {}, ""},
      {{"a.cfg", "--list-codes"}, Action::listCodes, {}, {}, ""},
      {{"--explain", "RC609"}, Action::explain, {}, {}, ""},
      {{"--list-codes", "--explain=RC101", "a.cfg"}, Action::explain, {}, {}, ""},
      {{"--explain", "rc609"}, Action::wrong, {}, {}, "--explain"},
      {{"--explain"}, Action::wrong, {}, {}, "--explain"},
      {{"--", "-x"}, Action::check, {"-x"}, {}, ""},
      {{"--", "--help"}, Action::check, {"--help"}, {}, ""},
      {{"-"}, Action::check, {"-"}, {}, ""},
      {{"/CSV"}, Action::check, {"/CSV"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(
        ::testing::PrintToString(std::vector<std::string>(c.arguments.begin(), c.arguments.end())));
    CheckCommandLine command = read(c.arguments);
    EXPECT_EQ(command.action, c.action);
    if (c.action == Action::check) {
      EXPECT_EQ(std::vector<std::string>(command.definitionFileNames.begin(),
                                         command.definitionFileNames.end()),
                c.definitions);
      EXPECT_EQ(command.dataFileName.has_value(), c.data.has_value());
      if (c.data) {
        EXPECT_EQ(*command.dataFileName, *c.data);
      }
    }
    EXPECT_EQ(command.wrongArgument, c.wrong);
  }
}

TEST(CheckCommandLine, ReadsTheOptionsValues) {
  CheckCommandLine command =
      read({"--format=gcc", "--ignore=RC302,RC708", "--strict", "--quiet", "--lang=en", "a.cfg"});
  ASSERT_EQ(command.action, Action::check);
  EXPECT_EQ(command.format, OutputFormat::gcc);
  EXPECT_TRUE(holds(command.options.ignored, Finding::hexadecimalNumber));
  EXPECT_TRUE(holds(command.options.ignored, Finding::overlap));
  EXPECT_EQ(command.options.ignored.count(), 2u);
  EXPECT_TRUE(command.options.strict);
  EXPECT_TRUE(command.quiet);
  EXPECT_EQ(command.language, Language::en);
  for (const char* format : {"--format=json", "--format=sarif"}) {
    EXPECT_NE(read({format, "a.cfg"}).format, OutputFormat::report) << format;
  }
  EXPECT_EQ(read({"--encoding=cp932", "--encoding=utf-8", "a.cfg"}).encoding, ReportEncoding::utf8);
  EXPECT_EQ(read({"a.cfg"}).encoding, std::nullopt);
  EXPECT_TRUE(read({"-q", "a.cfg"}).quiet);
  EXPECT_EQ(read({"a.cfg"}).language, std::nullopt);
  EXPECT_EQ(read({"a.cfg"}).columnUnit, ColumnUnit::display);
  EXPECT_EQ(read({"--column-unit=byte", "a.cfg"}).columnUnit, ColumnUnit::byte);
  EXPECT_EQ(read({"--column-unit=char", "a.cfg"}).columnUnit, ColumnUnit::character);
  EXPECT_EQ(read({"--column-unit=byte", "--column-unit=display", "a.cfg"}).columnUnit,
            ColumnUnit::display);
  EXPECT_EQ(read({"--column-unit", "char", "a.cfg"}).columnUnit, ColumnUnit::character);
  EXPECT_EQ(read({"--encoding", "cp932", "a.cfg"}).encoding, ReportEncoding::cp932);
  EXPECT_TRUE(holds(read({"--ignore", "RC708", "a.cfg"}).options.ignored, Finding::overlap));
  EXPECT_EQ(read({"--explain", "RC609"}).explained, Finding::hexWidthInDigits);
}

TEST(CheckLanguage, FollowsTheFirstLocaleVariableThatIsSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
    // Rows that leave this out run with no system language.
    const char* system = "";
  };
  // An empty string stands for a variable that is not set. The first one set decides alone:
  // `lcAll` "C" gives English though the two after it ask for Japanese. `system` counts only when
  // all three are empty, so `lang` "C" wins over a system "ja". The name need only begin with
  // "ja", as "jar" shows.
  const Case cases[] = {
      {"", "", "", Language::en},
      {"", "", "ja_JP.UTF-8", Language::ja},
      {"", "", "C", Language::en},
      {"", "", "en_US.UTF-8", Language::en},
      {"", "ja_JP.eucJP", "C", Language::ja},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::en},
      {"ja", "", "C", Language::ja},
      {"", "C.UTF-8", "ja_JP.UTF-8", Language::en},
      {"jar", "", "", Language::ja},
      {"", "", "", Language::ja, "ja"},
      {"", "", "C", Language::en, "ja"},
      {"", "", "", Language::en, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(
        std::vector<std::string>{c.lcAll, c.lcMessages, c.lang, c.system}));
    EXPECT_EQ(languageOfLocale(c.lcAll, c.lcMessages, c.lang, c.system), c.language);
  }
}

struct ProgramRun {
  int exitStatus;
  std::string out;
  std::string err;
};

// Runs the program with Japanese handed in as its language, so its texts are Japanese unless the
// arguments hold a --lang.
ProgramRun run(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "rowsplit-check");
  testing::StringSink out;
  testing::StringSink err;
  int exitStatus =
      runCheckProgram(static_cast<int>(arguments.size()), arguments.data(), Language::ja, out, err);
  return {exitStatus, out.bytes, err.bytes};
}

TEST(CheckProgram, AnswersHelpVersionAndAWrongCommandLine) {
  ProgramRun help = run({"--help"});
  EXPECT_EQ(help.exitStatus, kCheckClean);
  EXPECT_TRUE(help.out.starts_with("使い方: rowsplit-check [オプション] 定義ファイル...\n"));
  EXPECT_EQ(help.err, "");

  ProgramRun version = run({"--version"});
  EXPECT_EQ(version.exitStatus, kCheckClean);
  EXPECT_TRUE(version.out.starts_with("rowsplit-check ")) << version.out;
  EXPECT_EQ(version.out.back(), '\n');

  ProgramRun none = run({});
  EXPECT_EQ(none.exitStatus, kCheckError);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err,
            "使い方: rowsplit-check [オプション] 定義ファイル...\n"
            "詳しくは rowsplit-check --help を見てください。\n");

  ProgramRun option = run({"-v", "a.cfg"});
  EXPECT_EQ(option.exitStatus, kCheckError);
  EXPECT_TRUE(option.err.starts_with("rowsplit-check: -v というオプションはありません。\n"));

  ProgramRun english = run({"--lang=en", "--format=yaml", "a.cfg"});
  EXPECT_EQ(english.exitStatus, kCheckError);
  EXPECT_EQ(english.err,
            "rowsplit-check: --format=yaml: no such value; write one of gcc, json, sarif.\n"
            "Usage: rowsplit-check [OPTIONS] DEFINITIONFILE...\n"
            "See rowsplit-check --help for more.\n");
}

TEST(CheckProgram, HelpFitsATerminalOfEightyColumns) {
  for (const char* lang : {"--lang=ja", "--lang=en"}) {
    ProgramRun help = run({lang, "--help"});
    std::string_view text = help.out;
    size_t lines = 0;
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; ++lines) {
      std::string_view line = text.substr(0, end);
      // A wide character takes two columns, so that the Japanese lines count as shown.
      EXPECT_LT(displayColumns(line), 80u) << lang << ": " << line;
      text.remove_prefix(end + 1);
    }
    EXPECT_GT(lines, 20u) << lang;
  }
}

TEST(CheckProgram, SaysWhatAWrongValueShouldBe) {
  struct Case {
    std::vector<const char*> arguments;
    std::string firstLine;
  };
  const Case cases[] = {
      {{"--format", "yaml", "a.cfg"},
       "rowsplit-check: --format yaml の値は使えません。gcc, json, sarif のどれかを書いてくださ"
       "い。"},
      {{"--lang=en", "--column-unit=cells", "a.cfg"},
       "rowsplit-check: --column-unit=cells: no such value; write one of display, byte, char."},
      {{"--lang=en", "--lang=fr", "a.cfg"},
       "rowsplit-check: --lang=fr: no such value; write one of ja, en."},
      {{"--lang=en", "--encoding", "latin1", "a.cfg"},
       "rowsplit-check: --encoding latin1: no such value; write one of utf-8, cp932."},
      {{"--lang=en", "--ignore=RC302,RC999", "a.cfg"},
       "rowsplit-check: --ignore=RC302,RC999: no such code; rowsplit-check --list-codes lists "
       "them."},
      {{"--explain", "RC000"},
       "rowsplit-check: --explain RC000 にそのコードはありません。コードの一覧は rowsplit-check "
       "--list-codes で見られます。"},
      {{"--lang=en", "a.cfg", "--format"}, "rowsplit-check: --format needs a value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    ProgramRun wrong = run(c.arguments);
    EXPECT_EQ(wrong.exitStatus, kCheckError);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.substr(0, wrong.err.find('\n')), c.firstLine);
  }
}

TEST(CheckProgram, ExplainsACodeAndListsThemAll) {
  ProgramRun english = run({"--explain", "RC609", "--lang=en"});
  EXPECT_EQ(english.exitStatus, kCheckClean);
  EXPECT_EQ(english.out,
            "RC609 (HexWidthInDigits, warning)\n"
            "A hexadecimal width written as digits: the width counts bytes.\n"
            "Example: 1 A INT8 0 1 0 /X2, which shows 4 digits.\n"
            "Fix: For 2 digits, write /X1.\n");
  ProgramRun japanese = run({"--explain=RC103"});
  EXPECT_EQ(japanese.out,
            "RC103 (NoMemory、エラー)\n"
            "調べるメモリが足りない (読む途中なら、その行まで)。\n"
            "直し方: メモリを空けるか、小さいファイルを調べる。\n");

  ProgramRun list = run({"--list-codes"});
  EXPECT_EQ(list.exitStatus, kCheckClean);
  EXPECT_EQ(static_cast<size_t>(std::count(list.out.begin(), list.out.end(), '\n')), kFindingCount);
  EXPECT_TRUE(list.out.starts_with("RC101  エラー  ファイルを開けない。\n")) << list.out;
  EXPECT_NE(list.out.find("\nRC302  注意    16 進数の数 (0x10 は 16)。\n"), std::string::npos);
  EXPECT_TRUE(
      list.out.ends_with("\nRC710  警告    バイトのビット 0 を越えて後のフィールドまで"
                         "読む BIT。\n"));
  ProgramRun english_list = run({"--lang=en", "--list-codes"});
  EXPECT_TRUE(english_list.out.starts_with("RC101  error    The file cannot be opened.\n"));
}

}  // namespace
}  // namespace rowsplit
