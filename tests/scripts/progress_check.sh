#!/usr/bin/env bash
# The Windows build's progress lines: a log whose end holds no step line (one
# long compiler warning) keeps the build going with the last step seen; a
# failed build shows the command that failed and its error, not the warnings
# after it.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
source "$source_dir/scripts/helpers.sh"
failed=0
fail() { echo "$*" >&2; failed=1; }
# Runs with_progress as scripts/windows does: in a shell of its own with
# errexit and pipefail, which a caller's `||` would switch off.
progress() {
  bash -euo pipefail -c 'source "$1/scripts/helpers.sh"; source "$1/scripts/progress.sh"
    log=$2 progress_seconds=1; shift 2; with_progress "$@"' progress "$source_dir" "$log" "$@"
}

# A fake ninja: a step, then a warning longer than the 4 KB that are read.
warning=$(printf 'warning: %05000d' 0)
cat >build-ok <<EOS
#!/bin/sh
echo '[1/3] Building CXX object a.obj'
sleep 1.5
echo '$warning'
sleep 2.5
echo '[3/3] Linking'
EOS
cat >build-fails <<EOS
#!/bin/sh
echo '[1/3] Building CXX object a.obj'
echo '$warning'
echo 'FAILED: b.obj'
echo 'x86_64-w64-mingw32-g++ -c b.cpp -o b.obj'
echo 'b.cpp:7:3: error: the first error'
echo '[2/3] Building CXX object c.obj'
for i in \$(seq 40); do echo "c.cpp:\$i: warning: a later warning"; done
exit 1
EOS
chmod +x build-ok build-fails

log=$work/ok.log
: >"$log"
status=0
output=$(progress ./build-ok 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "a build whose log ends in a long warning was reported failed ($status): $output"
grep -q 'step \[1/3\]' <<<"$output" || fail "no progress line named the last step seen: $output"
grep -q 'failed' <<<"$output" && fail "a build that succeeded said it failed: $output"

log=$work/fails.log
: >"$log"
status=0
output=$(progress ./build-fails 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "a failed build gave $status, not 1"
for expected in 'failed: ./build-fails' 'FAILED: b.obj' 'mingw32-g++ -c b.cpp' 'error: the first error'; do
  grep -qF "$expected" <<<"$output" || fail "the failure did not show '$expected': $output"
done
grep -q 'a later warning' <<<"$output" && fail "the failure showed the warnings after the failed command: $output"

# A log without ninja's mark shows its first compiler error, else its end.
printf 'w\nw\nw\nw\nw\nx.cpp:1:1: error: plain make\nmore\n' >make.log
grep -q 'error: plain make' <(show_failure make.log) || fail "a make log's first error was not shown"
seq 100 >plain.log
[ "$(show_failure plain.log | tail -n 1)" = 100 ] || fail "a log with no error mark did not end with its last line"
exit "$failed"
