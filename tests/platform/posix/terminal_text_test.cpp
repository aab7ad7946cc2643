// A POSIX terminal in a UTF-8 locale: which locales read as UTF-8, and how the program's
// Shift-JIS reaches such a terminal.
#include "platform/posix/terminal_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rowsplit::posix {
namespace {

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

TEST(Utf8Terminal, WritesEachLineAsUtf8WithOneWrite) {
  Packets packets;
  Utf8Terminal terminal(packets.writeEnd());
  // 警告, ｱ: a line, then one whose last character is cut between two writes.
  EXPECT_TRUE(terminal.write("\x8C\x78\x8D\x90 \xB1\r\n", 8));
  EXPECT_TRUE(terminal.write("ab\x83", 3));
  EXPECT_TRUE(terminal.write("\x41\r\n", 3));
  EXPECT_EQ(packets.next(), "警告 ｱ\r\n");
  EXPECT_EQ(packets.next(), "ab");
  EXPECT_EQ(packets.next(), "ア\r\n");
  EXPECT_EQ(packets.next(), "");
}

TEST(Utf8Terminal, TurnsAWriteLongerThanItsPieceWhole) {
  // A lead byte at the end of the first piece, so that the cut falls inside a character.
  std::string bytes = "x";
  std::string text = "x";
  while (bytes.size() < 3 * Utf8Terminal::kPieceBytes) {
    bytes += "\x83\x41";
    text += "ア";
  }
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  Utf8Terminal terminal(::fileno(file));
  EXPECT_TRUE(terminal.write(bytes.data(), bytes.size()));
  std::string back(text.size() + 1, '\0');
  ASSERT_EQ(::pread(::fileno(file), back.data(), back.size(), 0),
            static_cast<ssize_t>(text.size()));
  back.resize(text.size());
  EXPECT_TRUE(back == text);
  std::fclose(file);
}

TEST(Utf8Terminal, ReportsATextTheSystemRefuses) {
  int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) GTEST_SKIP() << "this system has no /dev/full";
  Utf8Terminal terminal(full);
  EXPECT_FALSE(terminal.write("\x83\x41\r\n", 4));
  ::close(full);
}

}  // namespace
}  // namespace rowsplit::posix
