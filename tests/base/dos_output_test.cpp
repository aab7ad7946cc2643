#include "base/dos_output.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_sink.h"
#include "support/recording_sink.h"
#include "support/string_sink.h"

namespace rowsplit {
namespace {

using namespace std::string_literals;
using ::rowsplit::testing::StringSink;

// `text` with every line feed as CR LF, the one translation the output makes.
std::string withCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Looks at the line feed alone, so a text that already has CR LF gains a second CR.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Copies `bytes` into the room the output reserves for them.
char* place(DosOutput& out, std::string_view bytes, size_t room) {
  // `room` must be at least bytes.size(), and for a commit that translates line feeds also large
  // enough for the CR each one gains.
  char* at = out.reserve(room);
  std::memcpy(at, bytes.data(), bytes.size());
  // The commit calls take the end of the bytes placed, so room left over is not taken.
  return at + bytes.size();
}

TEST(DosOutput, TurnsEveryLineFeedIntoCrLfAndNothingElse) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // The s suffix in the last row keeps the bytes after the embedded zero, where a plain literal
  // would end the std::string.
  const Case cases[] = {
      {"abc", "abc\r\n"},     {"", "\r\n"},
      {"a\nb", "a\r\nb\r\n"}, {"\n\n", "\r\n\r\n\r\n"},
      {"\r", "\r\r\n"},  // a carriage return alone passes unchanged
      {"\r\n", "\r\r\n\r\n"}, {"\x1A\0\xFF\x81\x40"s, "\x1A\0\xFF\x81\x40\r\n"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.written));
    StringSink sink;
    DosOutput out(sink);
    out.write(c.written);
    EXPECT_TRUE(out.endLine());
    EXPECT_EQ(sink.bytes, c.expected);
  }
}

TEST(DosOutput, EveryByteValuePassesUnchangedButLineFeed) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  StringSink sink;
  DosOutput out(sink);
  out.write(all);
  out.endLine();
  EXPECT_EQ(sink.bytes, withCrLf(all) + "\r\n");
}

TEST(DosOutput, HandsEachLineToTheSinkWithOneWriteAtItsEnd) {
  StringSink sink;
  DosOutput out(sink);
  out.write("SAMPLE(");
  out.write("186");
  out.write(")recordsize:8");
  EXPECT_EQ(sink.writeCount, 0u);  // nothing before the line end
  EXPECT_TRUE(out.endLine());
  EXPECT_EQ(sink.writeCount, 1u);
  EXPECT_EQ(sink.bytes, "SAMPLE(186)recordsize:8\r\n");
  EXPECT_TRUE(out.endLine());  // an empty line is a write of its own
  out.write("a\nb");           // a line feed inside a text does not hand anything over
  EXPECT_EQ(sink.writeCount, 2u);
  EXPECT_TRUE(out.endLine());
  EXPECT_EQ(sink.writeCount, 3u);
  EXPECT_EQ(sink.bytes, "SAMPLE(186)recordsize:8\r\n\r\na\r\nb\r\n");
  EXPECT_FALSE(out.failed());
}

TEST(DosOutput, CommitTranslatesLineFeedsInPlace) {
  struct Case {
    std::string before;  // written before the reservation
    std::string placed;
    std::string expected;
  };
  const Case cases[] = {
      {"", "1234", "1234\r\n"},
      {"", "\n", "\r\n\r\n"},
      {"x", "\n1\n2", "x\r\n1\r\n2\r\n"},
      {"rec", "A\nB\n\nC\r\x1A", "recA\r\nB\r\n\r\nC\r\x1A\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.placed));
    StringSink sink;
    DosOutput out(sink);
    out.write(c.before);
    // Twice the size covers the worst case, a text of nothing but line feeds: the second row
    // places 1 byte and needs 2.
    out.commit(place(out, c.placed, 2 * c.placed.size()));
    out.endLine();
    EXPECT_EQ(sink.bytes, c.expected);
  }
}

TEST(DosOutput, CommitVerbatimTakesTheBytesAsPlaced) {
  StringSink sink;
  DosOutput out(sink);
  out.write("a\n");
  // Reserves 16 bytes and places 11, so the "b" written next has to follow the eleventh byte
  // directly.
  out.commitVerbatim(place(out, "  42,\"FF\"\r\x1A", 16));
  out.write("b");
  out.endLine();
  // The literal is split before the b, which would otherwise be read as a further digit of the hex
  // escape.
  EXPECT_EQ(sink.bytes,
            "a\r\n  42,\"FF\"\r\x1A"
            "b\r\n");
  EXPECT_EQ(sink.writeCount, 1u);
}

TEST(DosOutput, ALineLongerThanTheBufferReachesTheSinkInPiecesIntact) {
  const std::string line = "ab\ncd\n\nefghij\nklmnopqrstuvwxyz\n\n0123456789";
  // The line has 42 bytes, 6 of them line feeds, so 50 go out with its CR LF, more than the
  // largest capacity holds.
  for (size_t capacity = 2; capacity <= 12; ++capacity) {
    SCOPED_TRACE(capacity);
    StringSink sink;
    DosOutput out(sink, capacity);
    // Splits the text just before a line feed, so that the second write starts with one.
    out.write(line.substr(0, 5));
    out.write(line.substr(5));
    EXPECT_TRUE(out.endLine());
    EXPECT_EQ(sink.bytes, withCrLf(line) + "\r\n");
    EXPECT_GT(sink.writeCount, 1u);
  }
}

// A terminal tells a line's own CR LF from one in its data by where the write ends: only a
// write that ends a line is handed over as a line.
TEST(DosOutput, TheFirstBytesOfAnOverlongLineAreHandedOverAsPartsOfIt) {
  testing::RecordingSink sink;
  DosOutput out(sink, 8);
  out.write("short");
  out.endLine();
  out.write("0123\n5678\n9abcdef");  // a line feed from the data ends the first part
  out.endLine();
  out.write("1234567");
  out.endLine();  // its line end does not fit: the line goes first, the CR LF after it
  EXPECT_EQ(sink.writes, (std::vector<std::string>{"short\r\n", "0123\r\n56", "78\r\n9abc",
                                                   "def\r\n", "1234567", "\r\n"}));
  EXPECT_EQ(sink.lineParts, (std::vector<bool>{false, true, true, false, true, false}));
}

TEST(DosOutput, PutGoesOutAsAOneByteWriteWould) {
  // Also where the buffer is full and the line so far has to go ahead.
  for (size_t capacity = 2; capacity <= 7; ++capacity) {
    SCOPED_TRACE(capacity);
    StringSink written;
    StringSink put;
    DosOutput byWrite(written, capacity);
    DosOutput byPut(put, capacity);
    for (std::string_view name : {"ab", "c", "defg"}) {
      byWrite.write(name);
      byWrite.write(" ");
      byPut.write(name);
      byPut.put(' ');
    }
    byWrite.endLine();
    byPut.endLine();
    EXPECT_EQ(put.bytes, "ab c defg \r\n");
    EXPECT_EQ(put.bytes, written.bytes);
    // Equal counts show that put and write hand the full buffer over equally often.
    EXPECT_EQ(put.writeCount, written.writeCount);
  }
}

TEST(DosOutput, ReservingNoMoreThanTheSpareBytesHandsNothingOver) {
  StringSink sink;
  DosOutput out(sink, 16);
  EXPECT_EQ(out.spare(), 16u);
  out.write("abc");
  out.keepLine();  // kept lines stay in the buffer until room is needed
  out.write("de");
  // The kept line takes 3 + 2 bytes and the current one 2, which leaves 9, the length of the text
  // placed next.
  EXPECT_EQ(out.spare(), 16u - 5u - 2u);
  char* at = out.reserve(out.spare());
  EXPECT_EQ(sink.writeCount, 0u);
  std::memcpy(at, "fghijklmn", 9);
  out.commitVerbatim(at + 9);
  EXPECT_EQ(out.spare(), 0u);
  EXPECT_EQ(sink.writeCount, 0u);
  // One byte more than is spare: the kept line goes ahead, and the current one moves up.
  at = out.reserve(1);
  EXPECT_EQ(sink.bytes, "abc\r\n");
  // With the kept 5 bytes gone, the current line's 2 + 9 bytes remain and 5 are spare.
  EXPECT_EQ(out.spare(), 16u - 11u);
  *at = 'o';
  out.commitVerbatim(at + 1);
  out.endLine();
  EXPECT_EQ(sink.bytes, "abc\r\ndefghijklmno\r\n");
}

TEST(DosOutput, ReserveHandsTheCollectedPartOfAnOverlongLineOver) {
  StringSink sink;
  DosOutput out(sink, 8);
  out.commitVerbatim(place(out, "1234", 4));
  out.commitVerbatim(place(out, "5678", 4));
  EXPECT_EQ(sink.writeCount, 0u);
  out.commit(place(out, "9\nA", 4));  // no room left: the first 8 bytes go first
  EXPECT_EQ(sink.bytes, "12345678");
  // The buffer now holds 4 bytes (9, CR, LF, A), so the 4 reserved here just fit. With "BC" and
  // the line end it holds 8, and the rest of the line goes out as one write.
  out.commitVerbatim(place(out, "BC", 4));
  out.endLine();
  EXPECT_EQ(sink.bytes, "123456789\r\nABC\r\n");
  EXPECT_EQ(sink.writeCount, 2u);
}

TEST(DosOutput, EnsureCapacityGrowsTheBufferAndKeepsWhatIsCollected) {
  StringSink sink;
  DosOutput out(sink, 8);
  out.write("abc\n");
  // Grows with 5 bytes already collected; the whole line of 5 + 80 + 2 = 87 bytes then fits, hence
  // the single write.
  out.ensureCapacity(100);
  EXPECT_GE(out.capacity(), 100u);
  out.write(std::string(80, 'x'));
  out.ensureCapacity(10);  // never shrinks
  EXPECT_GE(out.capacity(), 100u);
  out.endLine();
  EXPECT_EQ(sink.bytes, "abc\r\n" + std::string(80, 'x') + "\r\n");
  EXPECT_EQ(sink.writeCount, 1u);
}

TEST(DosOutput, TheBufferHoldsAtLeastTwoBytes) {
  StringSink sink;
  DosOutput out(sink, 0);
  EXPECT_EQ(out.capacity(), 2u);
  out.write("a\nb");
  out.endLine();
  EXPECT_EQ(sink.bytes, "a\r\nb\r\n");
}

TEST(DosOutput, KeptLinesGoOutOneWriteEachWhenHandedOver) {
  testing::RecordingSink sink;
  DosOutput out(sink);
  out.write("one");
  out.keepLine();
  // The line feed inside becomes CR LF without ending the kept line, so the ends of kept lines
  // cannot be found by searching the buffer for CR LF.
  out.write("two\nlines");
  out.keepLine();
  out.keepLine();  // an empty line
  EXPECT_TRUE(sink.writes.empty());
  out.write("still being written");
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.writes, (std::vector<std::string>{"one\r\n", "two\r\nlines\r\n", "\r\n"}));
  // The line being written stays and ends up whole.
  EXPECT_TRUE(out.endLine());
  EXPECT_EQ(sink.writes.back(), "still being written\r\n");
  // With no line kept, this succeeds without a write.
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.writes.size(), 4u);
}

TEST(DosOutput, EndLineHandsTheKeptLinesOverFirst) {
  testing::RecordingSink sink;
  DosOutput out(sink);
  out.write("kept");
  out.keepLine();
  out.write("message");
  EXPECT_TRUE(out.endLine());
  EXPECT_EQ(sink.writes, (std::vector<std::string>{"kept\r\n", "message\r\n"}));
}

TEST(DosOutput, KeptLinesGoOutWhenTheBufferRunsShort) {
  testing::RecordingSink sink;
  DosOutput out(sink, 16);
  std::vector<std::string> expected;
  // Each line takes 6 + 2 = 8 bytes, so two fill the 16 and later ones need earlier ones to go.
  for (int i = 0; i < 10; ++i) {
    std::string line = "line " + std::to_string(i);
    out.commitVerbatim(place(out, line, line.size()));
    out.keepLine();
    expected.push_back(line + "\r\n");
  }
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.writes, expected);  // still one write per line, in order
}

TEST(DosOutput, AThousandKeptLinesAtMost) {
  testing::RecordingSink sink;
  // 2500 empty lines take 5000 bytes, far below this capacity, so their number and not the space
  // forces the handovers.
  DosOutput out(sink, 1 << 20);
  for (int i = 0; i < 2500; ++i) out.keepLine();
  EXPECT_EQ(sink.writes.size(), 2048u);  // two full sets of 1024 went out by themselves
  EXPECT_TRUE(out.handOverLines());
  EXPECT_EQ(sink.writes.size(), 2500u);
}

TEST(DosOutput, ARefusedKeptLineFailsTheOutput) {
  StringSink sink(1);
  DosOutput out(sink);
  for (const char* line : {"taken", "refused", "dropped"}) {
    out.write(line);
    out.keepLine();
  }
  // The kept lines are still in the buffer, so the sink has refused nothing yet.
  EXPECT_FALSE(out.failed());
  EXPECT_FALSE(out.handOverLines());
  EXPECT_TRUE(out.failed());
  EXPECT_EQ(sink.bytes, "taken\r\n");
  EXPECT_EQ(sink.writeCount, 2u);  // nothing more is tried after the refusal
}

TEST(DosOutput, ARefusedWriteFailsTheLineAndDropsAllLaterOutput) {
  struct Case {
    size_t writesTaken;
    std::string delivered;
    size_t attempts;
  };
  // The sink counts the refused write too, so `attempts` is one more than `writesTaken`.
  const Case cases[] = {
      {0, "", 1},
      {1, "one\r\n", 2},
      {2, "one\r\ntwo\r\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writesTaken);
    StringSink sink(c.writesTaken);
    DosOutput out(sink);
    bool results[4];
    int i = 0;
    for (std::string_view line : {"one", "two", "three", "four"}) {
      out.write(line);
      results[i++] = out.endLine();
    }
    for (size_t line = 0; line < 4; ++line) EXPECT_EQ(results[line], line < c.writesTaken);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(sink.bytes, c.delivered);
    EXPECT_EQ(sink.writeCount, c.attempts);  // no write is tried after the refused one
  }
}

TEST(DosOutput, ARefusedWriteInsideAnOverlongLineFailsThatLine) {
  StringSink sink(0);
  DosOutput out(sink, 4);
  // Ten bytes do not fit in 4, so a piece is offered and refused before the line ends.
  out.write("abcdefghij");
  EXPECT_TRUE(out.failed());
  EXPECT_FALSE(out.endLine());
  // reserve must still give writable room after a failure, because place copies into it without
  // asking.
  out.commitVerbatim(place(out, "xy", 2));
  EXPECT_FALSE(out.endLine());
  EXPECT_EQ(sink.writeCount, 1u);
  EXPECT_EQ(sink.bytes, "");
}

TEST(DosOutput, NotFailedWhileTheSinkTakesEveryWrite) {
  StringSink sink;
  DosOutput out(sink, 4);
  EXPECT_FALSE(out.failed());
  out.write("a long line in many pieces");
  EXPECT_TRUE(out.endLine());
  EXPECT_FALSE(out.failed());
}

}  // namespace
}  // namespace rowsplit
