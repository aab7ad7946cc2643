// A POSIX terminal in a UTF-8 locale: which locales read as UTF-8, and how the program's
// Shift-JIS reaches such a terminal.
#include "platform/posix/terminal_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/failing_allocation.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rowsplit::posix {
namespace {

using namespace std::string_literals;

TEST(TerminalLocale, IsUtf8WhenTheFirstLocaleSetSaysSo) {
  struct Case {
    const char* name;
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    bool utf8;
  };
  const Case cases[] = {
      {"LANG alone", nullptr, nullptr, "C.UTF-8", true},
      {"another spelling, in another case", nullptr, nullptr, "ja_JP.utf8", true},
      {"in capitals, with a modifier", nullptr, nullptr, "de_DE.UTF8@euro", true},
      {"mixed case", nullptr, nullptr, "en_US.Utf-8", true},
      {"LC_CTYPE before LANG", nullptr, "ja_JP.eucJP", "C.UTF-8", false},
      {"LC_ALL before both", "C", "C.UTF-8", "C.UTF-8", false},
      {"LC_ALL says UTF-8", "C.UTF-8", "C", "C", true},
      {"an empty LC_ALL and LC_CTYPE count as not set", "", "", "C.UTF-8", true},
      {"no locale at all", nullptr, nullptr, nullptr, false},
      {"no codeset", nullptr, nullptr, "ja_JP", false},
      {"another codeset", nullptr, nullptr, "ja_JP.SJIS", false},
      {"a codeset that only begins with UTF-8", nullptr, nullptr, "C.UTF-80", false},
      {"UTF-8 only as the modifier", nullptr, nullptr, "ja_JP@UTF-8", false},
      {"the POSIX locale", nullptr, nullptr, "POSIX", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(localeIsUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8);
  }
}

// A socket pair that keeps the bounds of each write: every read returns one write.
class Packets {
 public:
  Packets() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_), 0); }
  ~Packets() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  int writeEnd() const { return fds_[1]; }

  // What one write sent; empty when there is none.
  std::string next() {
    std::string bytes(64 * 1024, '\0');
    ssize_t got = ::recv(fds_[0], bytes.data(), bytes.size(), MSG_DONTWAIT);
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(Terminal, WritesEachLineAsUtf8WithOneWrite) {
  Packets packets;
  Terminal terminal(packets.writeEnd(), TerminalText::utf8);
  // 警告, ｱ: a line, then one whose last character is cut between two writes.
  EXPECT_TRUE(terminal.write("\x8C\x78\x8D\x90 \xB1\r\n", 8));
  EXPECT_TRUE(terminal.writeLinePart("ab\x83", 3));
  EXPECT_TRUE(terminal.write("\x41\r\n", 3));
  EXPECT_EQ(packets.next(), "警告 ｱ\r\n");
  EXPECT_EQ(packets.next(), "ab");
  EXPECT_EQ(packets.next(), "ア\r\n");
  EXPECT_EQ(packets.next(), "");
}

// A terminal acts on control bytes: those of the data are shown as "?", one column each, in a
// UTF-8 locale and in any other, and only the CR LF that ends a line is one.
TEST(Terminal, ShowsTheDatasControlBytesAsQuestionMarks) {
  struct Case {
    const char* name;
    std::string bytes;
    bool endsLine;
    std::string utf8;
    std::string shiftJis;
  };
  const Case cases[] = {
      {"every C0 control and DEL", "\x01\x07\x08\t\n\x0B\x0C\r\x1A\x1B\x1F\x7F"s + '\0' + " \r\n",
       true, "????????????? \r\n", "????????????? \r\n"},
      {"an escape sequence, and a CR LF of the data before the line's own",
       "\x1B]0;\x8A\xBF\x07\r\nx\x1B[2J\r\n", true, "?]0;漢???x?[2J\r\n",
       "?]0;\x8A\xBF???x?[2J\r\n"},
      {"a line of nothing but its end", "\r\n", true, "\r\n", "\r\n"},
      {"the first part of a long line: its CR LF is the data's", "ab\r\n", false, "ab??", "ab??"},
      {"a lone line feed ends no line", "ab\n", true, "ab?", "ab?"},
      {"a lead byte before a control", "\x83\x1B\r\n", true, "??\r\n", "\x83?\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (TerminalText text : {TerminalText::utf8, TerminalText::shiftJis}) {
      Packets packets;
      Terminal terminal(packets.writeEnd(), text);
      EXPECT_TRUE(c.endsLine ? terminal.write(c.bytes.data(), c.bytes.size())
                             : terminal.writeLinePart(c.bytes.data(), c.bytes.size()));
      EXPECT_EQ(packets.next(), text == TerminalText::utf8 ? c.utf8 : c.shiftJis);
    }
  }
}

// What a terminal was given of `bytes` in one write, read back from a file.
std::string shownInFile(const std::string& bytes, bool endsLine) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return "";
  Terminal terminal(::fileno(file), TerminalText::utf8);
  EXPECT_TRUE(endsLine ? terminal.write(bytes.data(), bytes.size())
                       : terminal.writeLinePart(bytes.data(), bytes.size()));
  std::string back(4 * bytes.size() + 8, '\0');
  ssize_t got = ::pread(::fileno(file), back.data(), back.size(), 0);
  back.resize(got > 0 ? static_cast<size_t>(got) : 0);
  std::fclose(file);
  return back;
}

TEST(Terminal, TurnsAWriteLongerThanItsPieceWhole) {
  // A lead byte at the end of the first piece, so that the cut falls inside a character; a
  // control from the data in each piece, and the line end at the end of the last.
  std::string bytes = "x";
  std::string text = "x";
  while (bytes.size() < 3 * Terminal::kPieceBytes) {
    bytes += "\x83\x41\x1B";
    text += "ア?";
  }
  EXPECT_TRUE(shownInFile(bytes + "\r\n", true) == text + "\r\n");
  // A CR LF cut in two by the end of a piece is the line's end all the same.
  bytes.resize(Terminal::kPieceBytes);
  bytes.back() = '\r';
  std::string shown = shownInFile(bytes + "\n", true);
  EXPECT_TRUE(shown.ends_with("\r\n")) << shown.substr(shown.size() - 8);
}

// Without the memory for its pieces, a terminal is given the same text, in more writes.
TEST(Terminal, WithoutItsMemoryShowsTheSameTextInSmallerPieces) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "\x8A\xBF\x1B";
  bytes += "\r\n";
  Packets withMemory;
  Terminal terminal(withMemory.writeEnd(), TerminalText::utf8);
  ASSERT_TRUE(terminal.write(bytes.data(), bytes.size()));
  std::string text = withMemory.next();
  EXPECT_EQ(withMemory.next(), "");

  Packets without;
  testing::failAllocation(1);
  Terminal lacking(without.writeEnd(), TerminalText::utf8);
  EXPECT_TRUE(testing::allocationFailed());
  testing::failAllocation(0);
  ASSERT_TRUE(lacking.write(bytes.data(), bytes.size()));
  std::string pieces;
  size_t writes = 0;
  for (std::string piece; !(piece = without.next()).empty(); ++writes) pieces += piece;
  EXPECT_EQ(pieces, text);
  EXPECT_GT(writes, 1u);
}

TEST(Terminal, ReportsATextTheSystemRefuses) {
  int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "this system has no /dev/full";
  Terminal terminal(full, TerminalText::utf8);
  EXPECT_FALSE(terminal.write("\x83\x41\r\n", 4));
  ::close(full);
}

}  // namespace
}  // namespace rowsplit::posix
