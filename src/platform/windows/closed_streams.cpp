// The Windows form of reserveClosedStandardStreams: a missing standard handle stays missing,
// since no file the program opens becomes one, and the streams' users already take it as closed.
#include "platform/closed_streams.h"

namespace rowsplit {

void reserveClosedStandardStreams() {}

}  // namespace rowsplit
