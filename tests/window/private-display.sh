#!/usr/bin/env bash
# Runs a command on an X server of its own: private-display.sh COMMAND...
# The server picks a free display number itself (-displayfd), so no other
# server can be on it, whether it runs beside this one, in another root
# that shares the abstract sockets, or starts at the same moment.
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
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" 2>"$dir/log" &
server=$!
if ! read -r number <"$dir/display"; then
  echo "no X server: $(cat "$dir/log")" >&2
  exit 1
fi
DISPLAY=:$number "$@"
