/*
 * Checks how checkCommandLine turns an argument vector into a CommandLine or refuses it. The
 * helper check() builds the vector in the form main receives, and the tests go through it with
 * refused argument counts, refused third arguments and accepted command lines. For the accepted
 * ones both file names and the CSV choice are compared.
 */
#include "driver/command_line.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace rowsplit {
namespace {

// The command line `arguments` after the program's own name, as main receives it.
std::optional<CommandLine> check(const std::vector<std::string>& arguments) {
  // The vector holds pointers into the caller's strings, which therefore have to live until
  // checkCommandLine returns.
  std::vector<const char*> argv = {"rowsplit"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  // The closing null pointer is not counted, as with main's argc: two arguments make four entries
  // and a count of 3.
  return checkCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

TEST(CommandLine, RefusesEveryCountButTwoAndThree) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"a.dat"},
      {"a.dat", "a.cfg", "/CSV", "x"},
      {"a.dat", "a.cfg", "/CSV", "/CSV", "/CSV"},
  };
  for (const std::vector<std::string>& arguments : refused) {
    SCOPED_TRACE(arguments.size());
    EXPECT_FALSE(check(arguments));
  }
}

TEST(CommandLine, ThirdArgumentMustBeExactlyUpperCaseCsv) {
  // The empty string is still a third argument, so it is refused and not treated as if it had been
  // left out.
  for (std::string third : {"/csv", "/Csv", "/CSVX", " /CSV", "/CSV ", "CSV", "/CS", ""}) {
    SCOPED_TRACE("third argument \"" + third + "\"");
    EXPECT_FALSE(check({"a.dat", "a.cfg", third}));
  }
}

TEST(CommandLine, TakesBothNamesAndTheCsvChoice) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string dataFileName;
    std::string definitionFileName;
    bool csv;
  };
  const std::string longName(300, 'n');
  // The two names are treated differently. The second argument loses its leading blanks and tabs
  // and ends at the next one, so " \t a.cfg\tb" gives "a.cfg"; the first is kept byte for byte. A
  // second argument with no word in it is still accepted and gives an empty name.
  const Case cases[] = {
      {"two arguments list in text columns", {"a.dat", "a.cfg"}, "a.dat", "a.cfg", false},
      {"a third /CSV lists in CSV form", {"a.dat", "a.cfg", "/CSV"}, "a.dat", "a.cfg", true},
      {"/CSV first is a data file name", {"/CSV", "b.cfg"}, "/CSV", "b.cfg", false},
      {"/CSV second is a definition file name", {"a.dat", "/CSV"}, "a.dat", "/CSV", false},
      {"/CSV second and third", {"a.dat", "/CSV", "/CSV"}, "a.dat", "/CSV", true},
      {"the definition file name is the second's first word",
       {"a.dat", "a.cfg b"},
       "a.dat",
       "a.cfg",
       false},
      {"leading blanks and a tab before the next word",
       {"a.dat", " \t a.cfg\tb"},
       "a.dat",
       "a.cfg",
       false},
      {"an empty second argument gives no name", {"a.dat", ""}, "a.dat", "", false},
      {"a blank second argument gives no name", {"a.dat", "  \t "}, "a.dat", "", false},
      {"the data file name is taken whole, blanks and all",
       {" a b.dat ", "a.cfg"},
       " a b.dat ",
       "a.cfg",
       false},
      {"long names are kept whole",
       {longName + ".dat", longName + ".cfg"},
       longName + ".dat",
       longName + ".cfg",
       false},
      {"Shift-JIS bytes pass unchanged",
       {"\x83\x66.dat", "\x92\xE8\x8B\x60.cfg"},
       "\x83\x66.dat",
       "\x92\xE8\x8B\x60.cfg",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<CommandLine> command = check(c.arguments);
    // Ends the test on a refusal, because the lines below dereference the result.
    ASSERT_TRUE(command);
    EXPECT_EQ(command->dataFileName, c.dataFileName);
    EXPECT_EQ(command->definitionFileName, c.definitionFileName);
    EXPECT_EQ(command->csv, c.csv);
  }
}

}  // namespace
}  // namespace rowsplit
