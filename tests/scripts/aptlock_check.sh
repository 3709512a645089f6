#!/usr/bin/env bash
# scripts/setup waits while another apt holds apt's lock, says so once, and
# installs when the lock is free; a lock held past the wait fails with apt's
# own message. apt, dpkg and sudo are played by stand-ins on PATH, so the
# check installs nothing and runs as any user.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$source_dir/scripts" "$work/"
mkdir "$work/bin"
# Nothing is installed; sudo runs the command as it is.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# apt-get fails with apt's lock message until $work/busy counts down to 0.
cat >"$work/bin/apt-get" <<EOS
#!/bin/sh
busy=\$(cat "$work/busy")
if [ "\$busy" -gt 0 ]; then
  echo \$((busy - 1)) >"$work/busy"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
echo "\$*" >>"$work/installed"
EOS
chmod +x "$work/bin/"*
failed=0
fail() { echo "$*" >&2; failed=1; }
setup() { (cd "$work" && PATH="$work/bin:$PATH" NUMORIKA_APT_LOCK_WAIT=$1 scripts/setup run 2>&1); }

echo 2 >"$work/busy"
status=0
output=$(setup 60) || status=$?
[ "$status" -eq 0 ] || fail "setup failed ($status) although the lock was freed: $output"
[ "$(grep -c 'waiting for it to finish' <<<"$output")" -eq 1 ] || fail "the wait was not said once: $output"
grep -q 'install -y .*qt6-base-dev' "$work/installed" 2>/dev/null || fail "nothing was installed after the wait"

echo 1000 >"$work/busy"
rm -f "$work/installed"
status=0
output=$(setup 3) || status=$?
[ "$status" -ne 0 ] || fail "setup succeeded while the lock stayed held"
grep -q 'Could not get lock' <<<"$output" || fail "the failure did not give apt's message: $output"
[ -e "$work/installed" ] && fail "setup installed while the lock stayed held"

# Any other failure of apt is not waited on.
printf '#!/bin/sh\necho "E: Unable to locate package nonesuch" >&2\nexit 100\n' >"$work/bin/apt-get"
status=0
output=$(setup 60) || status=$?
[ "$status" -ne 0 ] || fail "setup succeeded although apt failed"
grep -q 'waiting' <<<"$output" && fail "setup waited on a failure that is no lock: $output"
exit "$failed"
