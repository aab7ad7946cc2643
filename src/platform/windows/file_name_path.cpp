// The Windows form of uriPathOf: "\" and "/" both part names; drive and UNC paths are absolute,
// and a name on a drive or a root alone is made whole by GetFullPathNameW.
#include "platform/file_name_path.h"

#include <algorithm>

#include "platform/windows/file_path.h"
#include "platform/windows/wide_text.h"

namespace rowsplit {

namespace {

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Makes `uri` of `path`, with "/" between its names, when it leads from a root: a drive path
// "C:/..." or a UNC path "//server/share/...", in the \\?\ forms too; false when it is neither.
bool absoluteFrom(std::string path, UriPath& uri) {
  if (path.starts_with("//?/UNC/")) {
    path = "/" + path.substr(7);
  } else if (path.starts_with("//?/")) {
    path = path.substr(4);
  }
  if (path.size() >= 3 && isDriveLetter(path[0]) && path[1] == ':' && path[2] == '/') {
    uri = {.absolute = true, .host = {}, .path = "/" + path};
    return true;
  }
  if (path.starts_with("//") && path.size() > 2 && path[2] != '/') {
    size_t end = path.find('/', 2);
    if (end == std::string::npos) end = path.size();
    uri = {.absolute = true, .host = path.substr(2, end - 2), .path = path.substr(end)};
    if (uri.path.empty()) uri.path = "/";
    return true;
  }
  return false;
}

}  // namespace

UriPath uriPathOf(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  UriPath uri;
  if (absoluteFrom(path, uri)) return uri;
  bool onDrive = path.size() >= 2 && isDriveLetter(path[0]) && path[1] == ':';
  if (onDrive || path.starts_with('/')) {
    std::string full = windows::toUtf8(windows::fullPath(windows::toWide(name)));
    std::replace(full.begin(), full.end(), '\\', '/');
    if (absoluteFrom(full, uri)) return uri;
  }
  // What is still rooted (a device, \\.\NUL) keeps its slashes, from the root.
  return {.absolute = path.starts_with('/'), .host = {}, .path = path};
}

}  // namespace rowsplit
