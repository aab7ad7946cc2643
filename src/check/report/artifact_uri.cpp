#include "check/report/artifact_uri.h"

#include "platform/file_name_path.h"
#include "platform/input_file.h"

namespace rowsplit {

namespace {

bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// `bytes` with each byte that may not stand as it is written %XX.
void appendEncoded(std::string& out, std::string_view bytes, bool keepColon) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char byte : bytes) {
    auto c = static_cast<unsigned char>(byte);
    if (unreserved(c) || c == '/' || (keepColon && c == ':')) {
      out += byte;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

}  // namespace

ArtifactUri artifactUri(std::string_view name) {
  if (name == "-" || name == InputFile::kStandardInputName) return {"file:///dev/stdin", false};
  UriPath path = uriPathOf(name);
  ArtifactUri uri;
  if (path.absolute) {
    uri.uri = "file://";
    appendEncoded(uri.uri, path.host, false);
    appendEncoded(uri.uri, path.path, true);
    return uri;
  }
  appendEncoded(uri.uri, path.path, false);
  uri.underSourceRoot = true;
  return uri;
}

}  // namespace rowsplit
