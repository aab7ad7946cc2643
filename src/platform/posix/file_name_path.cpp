// The POSIX form of uriPathOf: a name is bytes parted by "/", absolute when it begins with one.
#include "platform/file_name_path.h"

namespace rowsplit {

UriPath uriPathOf(std::string_view name) {
  return {.absolute = name.starts_with('/'), .host = {}, .path = std::string(name)};
}

}  // namespace rowsplit
