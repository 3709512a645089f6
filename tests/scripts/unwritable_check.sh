#!/usr/bin/env bash
# A build folder that the user cannot write, as a run as root leaves it in a
# user's clone, makes scripts/run stop with one line and start no old
# program; the command that line gives clears the way. As root, the user is
# played by nobody, and the folder is root's.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
# The folder is made read-only on purpose: give the write bits back first,
# so that any user can remove it.
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
cp -r "$source_dir/scripts" "$work/"
mkdir -p "$work/build/app" "$work/marks"
chmod 777 "$work/marks"
# The program a stale build left: it tells when it is started.
printf '#!/bin/sh\ntouch "%s/marks/started"\n' "$work" >"$work/build/app/numorika"
chmod 755 "$work/build/app/numorika"
if [ "$(id -u)" -eq 0 ]; then
  user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  expected="build/ is owned by root: run  (.+)  and then this command again"
else
  chmod 555 "$work/build"
  user=()
  expected="build/ cannot be written: run  (.+)  and then this command again"
fi
status=0
output=$(cd "$work" && "${user[@]}" env HOME="$work/marks" scripts/run 2>&1) || status=$?
failed=0
if [ "$status" -eq 0 ]; then
  echo "scripts/run succeeded over a build folder it cannot write" >&2
  failed=1
fi
if [ -e "$work/marks/started" ]; then
  echo "scripts/run started the old program" >&2
  failed=1
fi
if ! [[ "$output" =~ ^$expected$ ]]; then
  printf 'scripts/run said:\n%s\nnot one line like: %s\n' "$output" "$expected" >&2
  exit 1
fi
# The advice, followed by the one it was given to (root, where it says su).
advice=${BASH_REMATCH[1]}
if ! (cd "$work" && bash -c "$advice") >/dev/null 2>&1; then
  echo "the advice failed: $advice" >&2
  failed=1
fi
if [ -e "$work/build" ] && [ -n "$(find "$work/build" ! -writable -print -quit)" ]; then
  echo "after '$advice', build/ still cannot be written" >&2
  failed=1
fi
exit "$failed"
