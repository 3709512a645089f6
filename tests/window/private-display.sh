#!/usr/bin/env bash
# Runs a command on an X server of its own: private-display.sh COMMAND...
# The server picks a free display number itself (-displayfd), so no other
# server can be on it, whether it runs beside this one, in another root
# that shares the abstract sockets, or starts at the same moment. The
# command gets a runtime folder of its own too: the accessibility bus puts
# its socket there under the display's number, which a run of another
# root, or an earlier one, may have used as well.
set -euo pipefail
dir=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -z "$server" ] || wait "$server" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
mkdir -m 700 "$dir/runtime"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/log" &
server=$!
if ! read -r number <"$dir/display"; then
  echo "no X server: $(cat "$dir/log")" >&2
  exit 1
fi
unset AT_SPI_BUS_ADDRESS
DISPLAY=:$number XDG_RUNTIME_DIR="$dir/runtime" "$@"
