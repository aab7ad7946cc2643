// A /CSV listing opened by LibreOffice Calc as the manual and the README say to: its hexadecimal
// columns are quoted, and Calc's default import reads "18E1" as 180 and "01" as 1; with the
// option "Format quoted field as text", or the columns' type set to Text, every such value stays
// the listing's text. One headless conversion per way back to CSV, every text cell quoted, shows
// which cells are text. Skipped where LibreOffice (soffice) is not installed; CI does not
// install it.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"
#include "support/program_case.h"

namespace rowsplit::testing {
namespace {

// Two records of an INT16 and an INT8 field in hexadecimal: "18E1" reads as a number in
// exponent form, "0001" and "01" lose their zeros, "80" is a decimal number.
const char kDefinition[] =
    "1 SPREAD 3 0 2\n"
    "1 MASK INT16 0 2 0 /X\n"
    "2 FLG  INT8  2 1 0 /X\n";
const char kData[] = "\xE1\x18\x01\x01\x00\x80";

// Opens the listing in Calc with the CSV import options `import` (comma, double quote, code
// page 932 (LibreOffice's encoding 60), from line 1, then the options of the way tried) and
// writes it back as UTF-8 CSV with every text cell quoted, into the directory `name`.
std::string throughCalc(const std::string& soffice, const std::string& directory,
                        const std::string& import, const std::string& name) {
  std::string output = directory + "/" + name;
  ProcessOptions options;
  options.workingDirectory = directory;
  options.timeLimit = std::chrono::milliseconds(120000);
  ProcessResult converted = runProcess(
      soffice,
      {"-env:UserInstallation=file://" + directory + "/profile", "--headless",
       "--infilter=CSV:44,34,60,1," + import, "--convert-to",
       "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true", "--outdir", output, "listing.csv"},
      options);
  EXPECT_EQ(converted.exitCode, 0) << converted.out << converted.err;
  ProcessResult read = runProcess("/bin/cat", {output + "/listing.csv"});
  return read.out;
}

TEST(SpreadsheetImport, LibreOfficeKeepsTheHexadecimalTextTheWaysTheDocumentsSay) {
  std::string soffice = programOnPath("soffice");
  if (soffice.empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  makeFile(directory.path(), {"s.cfg", kDefinition});
  makeFile(directory.path(), {"s.dat", std::string(kData, sizeof kData - 1)});
  makeFile(directory.path(), {"listing.csv", ""});
  ProcessOptions options;
  options.workingDirectory = directory.path();
  options.stdoutPath = directory.path() + "/listing.csv";
  ASSERT_EQ(runProcess(ROWSPLIT_BINARY, {"s.dat", "s.cfg", "/CSV"}, options).exitCode, 0);

  const std::string kAsText =
      "\"SPREAD\",\"1\",\"rec_size=\",3\n"
      "\"field:\",\"MASK\",\"FLG\",\n"
      "1,\"18E1\",\"01\",\n"
      "2,\"0001\",\"80\",\n";
  struct Case {
    const char* way;
    const char* import;  // the tokens after "from line 1"
    std::string read;
  };
  const Case cases[] = {
      // The default, which the documents warn of: the values turn into numbers.
      {"the default import", "",
       "\"SPREAD\",1,\"rec_size=\",3\n"
       "\"field:\",\"MASK\",\"FLG\",\n"
       "1,1.80E+02,1,\n"
       "2,1,80,\n"},
      {"Format quoted field as text", ",0,true", kAsText},
      {"the columns of the fields as Text", "2/2/3/2", kAsText},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].way);
    EXPECT_EQ(throughCalc(soffice, directory.path(), cases[i].import, "read" + std::to_string(i)),
              cases[i].read);
  }
}

}  // namespace
}  // namespace rowsplit::testing
