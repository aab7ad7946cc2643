#!/bin/sh
# Runs a Windows program under Wine:
#   wine-run.sh [--prefix DIRECTORY] PROGRAM.exe [ARGUMENT...]
#   wine-run.sh [--prefix DIRECTORY] --stop     (ends the Wine server of the prefix)
#   wine-run.sh [--prefix DIRECTORY] --available  (exit status 0 when Wine is there to run one)
#
# The Wine prefix is DIRECTORY, or $WINEPREFIX without it; it is made on first use. The
# program's standard streams, arguments and exit code are its own. The Wine server is kept up
# between runs, and Wine's own services are started before the program with their standard
# streams on /dev/null: they outlive the program, and a caller waiting for the end of the
# program's output must not wait for them too.
# ROWSPLIT_WINE names the Wine loader when it is not found by itself.
set -eu

# The first of its arguments that names an executable file.
first_executable() {
  for candidate in "$@"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

find_loader() {
  first_executable "${ROWSPLIT_WINE:-}" "$(command -v wine64 || true)" /usr/lib/wine/wine64 \
    /usr/lib64/wine/wine64 /usr/local/lib/wine/wine64 /opt/wine-stable/bin/wine64 \
    "$(command -v wine || true)" ||
    { echo "wine-run.sh: no Wine loader (install wine64, or set ROWSPLIT_WINE)" >&2; return 1; }
}

find_server() {
  first_executable "$(dirname "$1")/wineserver" "$(command -v wineserver || true)" ||
    { echo "wine-run.sh: no wineserver beside $1" >&2; return 1; }
}

if [ "${1:-}" = --prefix ] && [ $# -ge 2 ]; then
  WINEPREFIX=$2
  shift 2
fi
if [ "${1:-}" = --available ]; then
  loader=$(find_loader 2>/dev/null) && find_server "$loader" >/dev/null 2>&1
  exit
fi
if [ $# -lt 1 ] || [ -z "${WINEPREFIX:-}" ]; then
  echo "usage: wine-run.sh [--prefix DIRECTORY] PROGRAM.exe [ARGUMENT...]" >&2
  echo "       (without --prefix, WINEPREFIX names the prefix)" >&2
  exit 2
fi
case $WINEPREFIX in
  /*) ;;
  *) WINEPREFIX=$PWD/$WINEPREFIX ;;
esac
loader=$(find_loader)
server=$(find_server "$loader")
export WINEPREFIX WINEDEBUG=-all WINELOADER="$loader"
# No Mono or Gecko installer, no window of any kind.
export WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=

if [ "$1" = --stop ]; then
  # None running is as good; one that is stopping is waited for.
  "$server" -k 2>/dev/null || true
  "$server" -w
  exit 0
fi

mkdir -p "$WINEPREFIX"
# One run at a time makes the prefix and starts the server; the others wait for it.
(
  flock 9
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$loader" wineboot --init </dev/null >/dev/null 2>&1 9>&- || true
    "$server" -w 9>&- || true
  fi
  # A server that stays up for a minute after the last program ends. When this run starts it,
  # Wine's services start too, here; a second server for the same prefix refuses to start.
  # Nothing started here may hold the lock.
  # The program's run says whether Wine works; these only prepare it.
  if "$server" -p60 </dev/null >/dev/null 2>&1 9>&-; then
    "$loader" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&- || true
  fi
) 9>"$WINEPREFIX/.wine-run.lock"
exec "$loader" "$@"
