// The examples that the manual (rowsplit.doc), the man pages and the README show: each command
// a reader types and the lines the document shows under it, found so that a test can run the
// command and compare.
//
// In the manual an example stands between a line "【例 N】title" and a line "【例 N ここまで】",
// numbered from 1 in order; its lines are indented alike, a command starts with "$ ". In a man
// page every .EX/.EE block is an example, its lines in roff (escapes such as \- undone here). In
// the README an example is a code block (lines indented by four) whose commands start with "$ ".
//
// A command of rowsplit or rowsplit-check that a manual or README shows on a line of its own
// must stand in an example, unless it names one of the files that stand for the reader's own
// (a.dat, a.cfg, a.lst, a.csv, out.lst, self.dat): such a line shows a form, not a command to
// type as it is.
#ifndef ROWSPLIT_TESTS_DOC_DOC_EXAMPLES_H_
#define ROWSPLIT_TESTS_DOC_DOC_EXAMPLES_H_

#include <string>
#include <string_view>
#include <vector>

namespace rowsplit::testing {

struct ExampleCommand {
  // The command's line in its document, from 1.
  int line = 0;
  // The command as written, without the "$ ".
  std::string text;
  // Its words, split at blanks; the iconv stage below is not among them.
  std::vector<std::string> words;
  // The command ends in "| iconv -f CP932 -t UTF-8": its output is shown as UTF-8.
  bool throughIconv = false;
  // The file a final "> FILE" writes the output to, as written; empty when there is none.
  std::string writes;
  // The lines shown under the command up to the next command or the example's end, in UTF-8.
  std::vector<std::string> shown;
};

struct Example {
  // For test messages: "rowsplit.doc.txt example 4", "rowsplit.1 example 2".
  std::string name;
  std::vector<ExampleCommand> commands;
};

struct DocumentExamples {
  std::vector<Example> examples;
  // What the reader could not take as a checkable example: a command outside an example, an
  // example left open or misnumbered, a line out of its indentation, a roff escape or request
  // it does not know, a command that is not plain words. Each names its line.
  std::vector<std::string> problems;
};

// The examples of the manual's source text (UTF-8); `document` names it in messages.
DocumentExamples manualExamples(std::string_view text, std::string_view document);

// The examples of the man page's roff source; `document` names it in messages.
DocumentExamples manPageExamples(std::string_view roff, std::string_view document);

// The examples of the README's Markdown; `document` names it in messages.
DocumentExamples readmeExamples(std::string_view markdown, std::string_view document);

// Whether `command` is "echo $?", which shows the exit code of the command before it.
bool showsExitCode(const ExampleCommand& command);

}  // namespace rowsplit::testing

#endif  // ROWSPLIT_TESTS_DOC_DOC_EXAMPLES_H_
