// The standard streams a program may be started without. A file opened while descriptor 0, 1 or
// 2 is closed would take that descriptor's number and be read or written as the stream.
#ifndef ROWSPLIT_PLATFORM_CLOSED_STREAMS_H_
#define ROWSPLIT_PLATFORM_CLOSED_STREAMS_H_

namespace rowsplit {

// Gives every closed standard stream a stand-in that fails as the closed stream would: on POSIX
// systems /dev/null opened the other way round (standard input for writing, standard output and
// error for reading), so that every read or write of it is refused. Call it before any file is
// opened. Windows opens no file as a standard handle, and there it does nothing.
void reserveClosedStandardStreams();

}  // namespace rowsplit

#endif  // ROWSPLIT_PLATFORM_CLOSED_STREAMS_H_
