// rowsplit-check and rowsplit over generated definitions and over definitions fuzzed from them
// byte by byte: the header, the refusal and the table the checker prints are what rowsplit
// reads and lists (see check/check_equivalence.h).
#include "check/check_equivalence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace rowsplit::testing {
namespace {

template <typename Items>
auto pick(std::mt19937& random, const Items& items) {
  return items[random() % std::size(items)];
}

// A definition made of what steers the reader: header lines of every shape, field numbers in
// every form, every kind and display, widths that wrap, parts that run on, long lines,
// comments, and bytes that are no text.
std::string generatedDefinition(std::mt19937& random) {
  static const char* const kHeaders[] = {"186 SAMPLE 8 0 ",
                                         "1 T 16 0 ",
                                         "0x10 HEX 010 0 ",
                                         "7 INTS\n12 0 ",
                                         "\n5 BLANK 8 0 ",
                                         "1 T 08 0 ",
                                         "1 T 0 0 ",
                                         "1 T 30000 0 ",
                                         "\xEF\xBB\xBF"
                                         "1 T 8 0 ",
                                         "1 \x8C\xA9\x8F\x6F 24 0 ",
                                         "1 TITLE-WELL-PAST-THIRTY-EIGHT-BYTES-LONG 6 0 "};
  static const char* const kCounts[] = {"0", "1", "3", "5", "8", "-1", "2621", "x"};
  static const char* const kNumbers[] = {"1",  "2",   "3",  "4", "5",  "6",     "7",  "8", "0x3",
                                         "03", "010", "08", "0", "-2", "65539", "+4", "5x"};
  static const char* const kNames[] = {"A",     "NAME", "LONGNAME", "\x83\x41\x83\x42\x83\x43",
                                       "N\x81", "3",    "//"};
  static const char* const kKinds[] = {"CHAR",   "INT8", "INT16", "INT32", "BIT",    "FLOAT",
                                       "DOUBLE", "BCD",  "int8",  "WORD",  "LDOUBLE"};
  static const char* const kOptions[] = {"",         " /X",  " /U3",     " /S /C", " /x",
                                         " /X4 /U2", " /C2", " /U300",   " /U-1",  " /X2 /X7",
                                         " \x81/X",  "/X1",  " comment", " /C0"};
  std::string text = pick(random, kHeaders);
  text += pick(random, kCounts);
  text += random() % 6 == 0 ? "\r\n" : "\n";
  int lines = static_cast<int>(random() % 10);
  for (int line = 0; line < lines; ++line) {
    switch (random() % 10) {
      case 0:
        text += "// a comment\n";
        break;
      case 1:
        text.append(240 + random() % 30, '-')
            .append(pick(random, kNumbers))
            .append(" L CHAR 0 1 0\n");
        break;
      case 2:
        text += pick(random, kNumbers);
        text += "\n";  // the parts run on
        break;
      default: {
        text.append(pick(random, kNumbers)).append(" ").append(pick(random, kNames)).append(" ");
        text.append(pick(random, kKinds));
        int numbers = 2 + static_cast<int>(random() % 3);  // two of them run on to the next line
        for (int n = 0; n < numbers; ++n) {
          text.append(" ").append(std::to_string(random() % 2 ? random() % 10 : random() % 30));
        }
        if (random() % 8 == 0) text.append(std::string(45, '.'));
        text.append(pick(random, kOptions));
        text.append(random() % 10 == 0 ? "\r" : "\n");
      }
    }
  }
  if (random() % 12 == 0)
    text +=
        "\x1A"
        "9 AFTER INT8 0 1 0\n";
  return text;
}

// `text` with a few bytes changed, taken out or put in, some of them those that matter most.
std::string fuzzed(std::mt19937& random, std::string text) {
  static const char kBytes[] = {'\n', '\r', ' ', '0',    '1',  '8',    'x',
                                '/',  'X',  '-', '\x1A', '\0', '\x81', '\xFF'};
  int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    size_t at = random() % text.size();
    char byte = random() % 3 == 0 ? static_cast<char>(random()) : pick(random, kBytes);
    switch (random() % 3) {
      case 0:
        text[at] = byte;
        break;
      case 1:
        text.erase(at, 1);
        break;
      default:
        text.insert(at, 1, byte);
    }
  }
  return text;
}

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnTheExamplesOfTheManual) {
  const char* const examples[] = {
      "186 SAMPLE 8 0 4\n1 CODE CHAR  0 4 0 /C   product code\n2 QTY  INT16 4 2 0      quantity\n"
      "//3 NOTE CHAR 0 8 0 /C  left out of the listing\n4 FLG  INT8  6 1 0 /X   flags\n",
      "9 BITS 3 0 10\n1  B7    BIT   0 1 7\n2  B0    BIT   0 1 0\n3  B5L4  BIT   0 4 5\n"
      "4  B3L3  BIT   0 3 3\n5  B2L6  BIT   0 6 2\n6  B1L12 BIT   0 12 1\n7  W16   BIT   0 16 7\n"
      "8  W16X  BIT   0 16 7 /X\n9  I16X  INT16 0 2 0 /X\n10 B5X   BIT   0 4 5 /X\n",
      "8 CHARS 10 0 8\n1 S   CHAR  0 5 0 /C\n2 SX  CHAR  0 5 0\n3 S2  CHAR  0 5 0 /C2\n"
      "4 F   FLOAT 5 4 0\n5 F6  FLOAT 5 4 0 /S6\n6 FX  FLOAT 5 4 0 /X\n7 C   CHAR  9 1 0\n"
      "8 D   DOUBLE 0 8 0\n",
  };
  for (const char* example : examples) {
    SCOPED_TRACE(example);
    EXPECT_EQ(equivalenceFailure(example), "");
  }
}

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnGeneratedDefinitions) {
  std::mt19937 random(13);
  for (int i = 0; i < 2000; ++i) {
    std::string definition = generatedDefinition(random);
    EquivalenceOptions options;
    options.pieceSize = i % 3 == 0 ? 1 + random() % 40 : SIZE_MAX;
    options.seed = static_cast<uint32_t>(i);
    std::string failure = equivalenceFailure(definition, options);
    ASSERT_EQ(failure, "") << ::testing::PrintToString(definition);
  }
}

TEST(CheckEquivalence, TheTableIsWhatRowsplitUsesOnFuzzedDefinitions) {
  std::mt19937 random(14);
  for (int i = 0; i < 6000; ++i) {
    std::string definition = fuzzed(random, generatedDefinition(random));
    EquivalenceOptions options;
    options.pieceSize = i % 4 == 0 ? 1 + random() % 40 : SIZE_MAX;
    options.seed = static_cast<uint32_t>(i);
    std::string failure = equivalenceFailure(definition, options);
    ASSERT_EQ(failure, "") << ::testing::PrintToString(definition);
  }
}

}  // namespace
}  // namespace rowsplit::testing
