// Where a SARIF log says a file is: a relative name as a URI reference (RFC 3986) under the base
// SRCROOT, the directory the checker ran in; an absolute one as a file: URI; standard input as
// file:///dev/stdin, the name by which rowsplit reads it on every system.
#ifndef ROWSPLIT_CHECK_REPORT_ARTIFACT_URI_H_
#define ROWSPLIT_CHECK_REPORT_ARTIFACT_URI_H_

#include <string>
#include <string_view>

namespace rowsplit {

// The base of relative references, as code-scanning services name the checkout they scan.
inline constexpr std::string_view kSourceRootBase = "SRCROOT";

struct ArtifactUri {
  std::string uri;
  // The reference is relative to kSourceRootBase.
  bool underSourceRoot = false;
};

// The URI of `name`, spelled as the program keeps names (see InputFile): every byte but the
// unreserved characters and "/" percent-encoded, and ":" too in a relative reference, whose
// first name could otherwise be taken for a scheme. "-" is standard input.
ArtifactUri artifactUri(std::string_view name);

}  // namespace rowsplit

#endif  // ROWSPLIT_CHECK_REPORT_ARTIFACT_URI_H_
