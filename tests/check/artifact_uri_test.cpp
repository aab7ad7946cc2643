// The URIs by which the SARIF log names files: relative ones percent-encoded under SRCROOT,
// absolute ones as file: URIs, standard input by the name rowsplit reads it by.
#include "check/report/artifact_uri.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_name_text.h"

namespace rowsplit {
namespace {

struct Case {
  std::string name;
  std::string uri;
  bool underSourceRoot;
};

void expectUris(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ArtifactUri uri = artifactUri(c.name);
    EXPECT_EQ(uri.uri, c.uri);
    EXPECT_EQ(uri.underSourceRoot, c.underSourceRoot);
  }
}

TEST(ArtifactUri, EncodesEveryByteButTheUnreservedOnes) {
  expectUris({
      {"a.cfg", "a.cfg", true},
      {"dir/A-b_c~1.cfg", "dir/A-b_c~1.cfg", true},
      {"a b.cfg", "a%20b.cfg", true},
      {"\xE8\xA6\x8B.cfg", "%E8%A6%8B.cfg", true},
      {"\x8C\xA9.cfg", "%8C%A9.cfg", true},
      {"a:b#c?d%e.cfg", "a%3Ab%23c%3Fd%25e.cfg", true},
      {"../up.cfg", "../up.cfg", true},
      {"-", "file:///dev/stdin", false},
      {"/dev/stdin", "file:///dev/stdin", false},
  });
}

TEST(ArtifactUri, TakesThePathsOfPosixSystems) {
  if (backslashSeparatesNames()) GTEST_SKIP() << "a backslash parts names here";
  expectUris({
      {"a\\b.cfg", "a%5Cb.cfg", true},
      {"/tmp/a b/\xE8\xA6\x8B.cfg", "file:///tmp/a%20b/%E8%A6%8B.cfg", false},
      {"/a:b.cfg", "file:///a:b.cfg", false},
  });
}

// Where a backslash parts names (Windows), drive and UNC paths are absolute, and a name on a
// drive or a root alone is made whole as the system makes it.
TEST(ArtifactUri, TakesThePathsOfWindows) {
  if (!backslashSeparatesNames()) GTEST_SKIP() << "a backslash parts no names here";
  expectUris({
      {"dir\\a b.cfg", "dir/a%20b.cfg", true},
      {"C:\\data\\a b.cfg", "file:///C:/data/a%20b.cfg", false},
      {"c:/data/a.cfg", "file:///c:/data/a.cfg", false},
      {"\\\\server\\share\\a.cfg", "file://server/share/a.cfg", false},
      {"\\\\?\\C:\\data\\a.cfg", "file:///C:/data/a.cfg", false},
      {"\\\\?\\UNC\\server\\share\\a.cfg", "file://server/share/a.cfg", false},
  });
  ArtifactUri rooted = artifactUri("\\data\\a.cfg");
  EXPECT_FALSE(rooted.underSourceRoot);
  EXPECT_TRUE(rooted.uri.starts_with("file:///")) << rooted.uri;
  EXPECT_TRUE(rooted.uri.ends_with(":/data/a.cfg")) << rooted.uri;
}

}  // namespace
}  // namespace rowsplit
